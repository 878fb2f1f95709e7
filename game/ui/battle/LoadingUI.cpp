/*
 * Drives the loading display from one routine run by Main. OnShow starts the routine and Stop ends
 * it, so a screen has at most one at a time. The routine waits for a scene operation, steps the
 * percentage after its progress, counts up to 100 and closes the screen itself; both ways of
 * giving up close it too and go through LeaveStuckLoad.
 */
#include "game/ui/battle/LoadingUI.h"

#include <cmath>

#include "engine/assets/SceneOperation.h"
#include "engine/core/Time.h"
#include "engine/formats/TextFormat.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/Main.h"
#include "game/framework/MySceneManager.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/battle/BattleScreenCommon.h"

namespace game {

LoadingUI::~LoadingUI() {
    Stop();
}

void LoadingUI::UpdatePro(int showPro, float pro) {
    if (wh::Text* text = Txt_Text_Pro.Get()) text->SetText(wh::Format("{0}%", showPro));
    if (wh::Slider* slider = Sld_Slider.Get()) slider->SetValue(pro);
}

void LoadingUI::OnShow(const wh::Args& /*paras*/) {
    // A second show without a close in between would otherwise leave the earlier routine counting
    // beside the new one.
    Stop();
    displayPro_ = 0;
    UpdatePro(0, 0);
    if (wh::Text* tips = Txt_Text_Tips.Get()) {
        const auto& table = wh::ConfigManager::Instance().LoadingTipsData;
        tips->SetText(table ? table->GetTips() : std::string());
    }
    if (Main* main = Main::Existing()) Routine_ = main->StartRoutine(Loading());
}

void LoadingUI::OnClose() {
    Stop();
}

void LoadingUI::Stop() {
    // The handle is empty when no routine was started or when it ended by itself.
    if (!Routine_) return;
    if (Main* main = Main::Existing()) main->StopRoutine(Routine_);
    Routine_ = {};
}

wh::Routine LoadingUI::Loading() {
    displayPro_ = 0;
    float toPro = 0;
    const float start = wh::Time::GameTime();
    std::shared_ptr<wh::SceneOperation> op;
    // 1. Waiting for a load.
    while (!op) {
        co_await wh::WaitForEndOfFrame();
        MySceneManager* scenes = MySceneManager::Instance();
        if (scenes && scenes->AsyncOp()) {
            op = scenes->AsyncOp();
            // The hold has to be set while the load still runs; a finished operation has nothing
            // left to hold back.
            if (!op->IsDone()) op->SetAllowSceneActivation(false);
        } else if (wh::Time::GameTime() - start > LoadFollow::timeout) {
            // The handle is cleared before the close, so that a Stop coming from OnClose does not
            // stop the routine that is executing this code. The other exits below keep the same
            // order.
            Routine_ = {};
            UIManager::Instance().CloseGameUI(NAME);
            battleui::LeaveStuckLoad(NAME, "no scene load came within 3 s");
            co_return;
        }
    }
    // 2. Following it; a load that stops moving below 0.9 is given up.
    LoadFollow::StallWatch stall;
    while (true) {
        const float p = op->IsDone() ? 1.0f : op->Progress();
        // A held load stops at 0.9 and never reports more, so that counts as loaded; the small
        // margin absorbs float rounding.
        if (p >= LoadFollow::HeldProgress - 1e-4f || op->Failed()) break;
        if (stall.Stalled(p)) {
            Routine_ = {};
            UIManager::Instance().CloseGameUI(NAME);
            battleui::LeaveStuckLoad(NAME, "the scene load stopped at " + std::to_string(int(p * 100)) + " %");
            co_return;
        }
        // Progress 0.456 gives a target of 45; a display at 30 then takes fifteen frames, one
        // percent each. The stall check runs again only after the display has caught up.
        toPro = std::floor(p * 100);
        while (toPro > float(displayPro_)) {
            ++displayPro_;
            UpdatePro(displayPro_, float(displayPro_) / 100.0f);
            co_await wh::WaitForEndOfFrame();
        }
        co_await wh::NextFrame();
    }
    // 3. Finishing: two big steps to 100, then the scene may come in.
    while (displayPro_ < 100) {
        // The minimum keeps the last step at 100: a display at 30 goes to 80 and then 100, one at
        // 89 straight to 100.
        displayPro_ = std::min(displayPro_ + 50, 100);
        UpdatePro(displayPro_, float(displayPro_) / 100.0f);
        co_await wh::WaitForEndOfFrame();
    }
    op->SetAllowSceneActivation(true);
    Routine_ = {};
    UIManager::Instance().CloseGameUI(NAME);
}

} // namespace game
