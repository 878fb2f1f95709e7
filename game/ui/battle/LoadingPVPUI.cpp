/*
 * Runs the matching screen: a coroutine on Main follows the arena's scene load and turns its
 * percentage into army cards that appear one after the other. In a PVP game the screen registers
 * itself with PVPLevel as match entry, and Begin supplies the load and the start callback the
 * coroutine waits for. The scene is held back until the count reaches 100; then it is activated,
 * the screen closes and the callback runs. Timeout, stall and failure close the screen without
 * calling it.
 */
#include "game/ui/battle/LoadingPVPUI.h"

#include <cmath>

#include "engine/assets/SceneOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/formats/TextFormat.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/PVPLevel.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/Main.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/battle/BattleScreenCommon.h"
#include "game/ui/battle/LoadPVPItem.h"
#include "game/ui/battle/LoadingUI.h"

namespace game {

LoadingPVPUI::~LoadingPVPUI() {
    Stop();
    // HasInstance comes first so that destroying the screen doesn't ask for an arena that no
    // longer exists.
    if (Installed_ && PVPLevel::HasInstance()) PVPLevel::Instance().SetMatchEntry(nullptr);
}

void LoadingPVPUI::OnInitialize(wh::Transform& uiRoot) {
    LoadingPVPUIBase::OnInitialize(uiRoot);
    battleui::SetActive(Gobj_LoadPVPItem, false);
}

void LoadingPVPUI::OnShow(const wh::Args& /*paras*/) {
    Stop();
    Op_.reset();
    StartPlay_ = nullptr;
    curPlayerNum_ = 1;
    displayPro_ = 0;
    // Cards from an earlier showing are kept and only hidden; CreatePlayerItem fills and shows
    // them again.
    for (const auto& card : AllPlayer_)
        if (LoadPVPItem* item = card.Get()) item->GetObject().SetActive(false);
    if (wh::Text* text = Txt_Text_ProValue.Get()) text->SetText(wh::Format(strProValue, 0));
    if (battleui::GameType() == EGameType::PVP) {
        PVPLevel::Instance().SetMatchEntry(this);
        Installed_ = true;
    }
    if (Main* main = Main::Existing()) Routine_ = main->StartRoutine(Loading());
}

void LoadingPVPUI::OnClose() {
    Stop();
    if (Installed_) {
        Installed_ = false;
        PVPLevel::Instance().SetMatchEntry(nullptr);
    }
}

void LoadingPVPUI::Stop() {
    if (!Routine_) return;
    if (Main* main = Main::Existing()) main->StopRoutine(Routine_);
    Routine_ = {};
}

void LoadingPVPUI::Begin(std::shared_ptr<wh::SceneOperation> load, std::function<void()> startPlay) {
    Op_ = std::move(load);
    StartPlay_ = std::move(startPlay);
    // Held here so the new scene can't take over while cards are still being counted; Loading
    // releases it at 100.
    if (Op_ && !Op_->IsDone()) Op_->SetAllowSceneActivation(false);
}

void LoadingPVPUI::Cancel() {
    Op_.reset();
    StartPlay_ = nullptr;
    Stop();
    if (UIManager::IsShowing(NAME)) UIManager::Instance().CloseGameUI(NAME);
}

void LoadingPVPUI::UpdatePro(int /*showPro*/, float pro) {
    // The small addend keeps a product that float rounding left just under a whole number from
    // losing a player. With ten players, 0.29 gives 2 and 0.30 gives 3.
    const int n = int(std::floor(pro * float(PlayerCount) + 1e-4f));
    // The count starts at 1 on show, so it normally has to drop to 0 in the first steps before
    // reaching 1 counts as a change and shows the first card.
    if (n == curPlayerNum_) return;
    curPlayerNum_ = n;
    CreatePlayerItem();
    if (wh::Text* text = Txt_Text_ProValue.Get()) text->SetText(wh::Format(strProValue, n));
}

void LoadingPVPUI::CreatePlayerItem() {
    const int n = curPlayerNum_;
    if (n <= 0) return;
    // Grows the list up to n, so the index n - 1 below is valid; without a usable template it
    // gives up instead.
    while (int(AllPlayer_.size()) < n) {
        wh::SceneObject* tpl = Gobj_LoadPVPItem.Get();
        wh::SceneObject* made = tpl ? CommonFunction::InstantiateGameObject(tpl, tpl->GetTransform().Parent()) : nullptr;
        LoadPVPItem* card = made ? made->GetComponent<LoadPVPItem>() : nullptr;
        if (!card) return;
        AllPlayer_.emplace_back(card);
    }
    LoadPVPItem* card = AllPlayer_[std::size_t(n - 1)].Get();
    if (!card) return;
    card->GetObject().SetActive(true);
    const PVPLevel& arena = PVPLevel::Instance();
    // Card 1 is the player's own army and card n takes OtherGroupData[n - 2], so card 3 shows
    // index 1. An army not there yet leaves its card unfilled.
    if (n == 1) {
        if (arena.SelfGroupData) card->SetValue(*arena.SelfGroupData, true);
    } else if (std::size_t(n - 2) < arena.OtherGroupData.size()) {
        if (const auto& other = arena.OtherGroupData[std::size_t(n - 2)]) card->SetValue(*other, false);
    }
}

wh::detail::WaitAwaiter LoadingPVPUI::StepWait() {
    // Presentation only: drawn on the cosmetic stream, never the match's.
    if (BattleRandom::Cosmetic().Range(0, 5) != 0) return wh::WaitForEndOfFrame();
    return wh::WaitForSeconds(SlowStep);
}

wh::Routine LoadingPVPUI::Loading() {
    displayPro_ = 0;
    const float start = wh::Time::GameTime();
    // 1. Waiting for the arena's load.
    while (!Op_) {
        co_await wh::WaitForEndOfFrame();
        // Op_ is tested again after the wait, so a load that arrives in the very frame of the
        // timeout is still taken.
        if (!Op_ && wh::Time::GameTime() - start > LoadFollow::timeout) {
            // Cleared before closing, because OnClose calls Stop, which would otherwise stop this
            // coroutine from within and skip the lines after it. The other exits do the same.
            Routine_ = {};
            UIManager::Instance().CloseGameUI(NAME);
            battleui::LeaveStuckLoad(NAME, "no arena load came within 3 s");
            co_return;
        }
    }
    std::shared_ptr<wh::SceneOperation> op = Op_;
    // 2. Following it.
    LoadFollow::StallWatch stall;
    while (true) {
        const float p = op->IsDone() ? 1.0f : op->Progress();
        // With activation held, progress halts at HeldProgress and doesn't reach 1, so that value
        // ends the wait; the tolerance absorbs float error.
        if (p >= LoadFollow::HeldProgress - 1e-4f || op->Failed()) break;
        if (stall.Stalled(p)) {
            Routine_ = {};
            UIManager::Instance().CloseGameUI(NAME);
            battleui::LeaveStuckLoad(NAME, "the arena load stopped at " + std::to_string(int(p * 100)) + " %");
            co_return;
        }
        const int toPro = int(std::floor(p * 100));
        // Catches up one percent at a time: a jump from 20 to 45 gives 25 steps, each with its own
        // wait, so no card is skipped over in one go.
        while (toPro > displayPro_) {
            ++displayPro_;
            UpdatePro(displayPro_, float(displayPro_) / 100.0f);
            co_await StepWait();
        }
        co_await wh::NextFrame();
    }
    if (op->Failed()) {
        // The arena itself says why; nothing starts.
        wh::Log::Error("LoadingPVPUI: the arena did not load: " + op->Error());
        Routine_ = {};
        UIManager::Instance().CloseGameUI(NAME);
        battleui::LeaveStuckLoad(NAME, "the arena did not load");
        co_return;
    }
    // 3. Counting up to 100, one army after the other.
    while (displayPro_ < 100) {
        ++displayPro_;
        UpdatePro(displayPro_, float(displayPro_) / 100.0f);
        co_await StepWait();
    }
    op->SetAllowSceneActivation(true);
    co_await wh::WaitForSeconds(StartDelay);
    // Moved to a local so the members are already empty and the screen closed when the callback
    // runs; it therefore comes last.
    std::function<void()> play = std::move(StartPlay_);
    StartPlay_ = nullptr;
    Op_.reset();
    Routine_ = {};
    UIManager::Instance().CloseGameUI(NAME);
    if (play) play();
}

} // namespace game
