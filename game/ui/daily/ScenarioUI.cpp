/*
 * Plays the current chapter's story and holds the player until it ends. OnShow locks the close
 * button and instantiates the layout, the layout's ScenarioItem calls back into OnAnimEnd, and
 * that unlocks the button. The button's interactable flag is the only record of whether the story
 * may be closed.
 */
#include "game/ui/daily/ScenarioUI.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/formats/TextFormat.h"
#include "game/data/PlayerData.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/ResourceManager.h"
#include "game/battle/PVELevel.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

void ScenarioUI::OnInitialize(wh::Transform& uiRoot) {
    ScenarioUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BGClose, wh::Delegate(this, &ScenarioUI::BtnEvnt_BGClose));
}

bool ScenarioUI::Closable() const {
    return Btn_BGClose.Get() && Btn_BGClose->Interactable();
}

void ScenarioUI::DropStory() {
    if (ScenarioItem* item = curItem.Get()) {
        // The callback captures this screen, so it is cleared before the object goes and cannot
        // fire during the teardown.
        item->OnAnimEndFunc = nullptr;
        item->GetObject().GetWorld().DestroyImmediate(item->GetObject());
    }
    curItem = nullptr;
}

void ScenarioUI::OnShow(const wh::Args&) {
    PlayerData* data = PlayerData::Existing();
    const std::uint32_t chapter = data ? data->GetCurChapterID() : 1;
    // Story indices start at 0: chapter 3 plays story 2. Chapter 0 is kept at 0, as the unsigned
    // subtraction would wrap.
    ScenarioIdx_ = chapter > 0 ? chapter - 1 : 0;
    if (data) data->SetShowScenario(ScenarioIdx_);
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->ShowScenario(ScenarioIdx_);
    if (wh::Button* close = Btn_BGClose.Get()) close->SetInteractable(false);
    daily::Show(Gobj_End, false);
    // Removes a story left from an earlier showing, so two never play on top of each other.
    DropStory();

    const std::string path = wh::Format(wh::GlobalConst::PATH_SCENARIO, ScenarioIdx_);
    ResourceManager* resources = ResourceManager::Instance();
    const auto tpl = resources ? resources->Load<wh::TemplateAsset>(path) : nullptr;
    wh::SceneObject* story = tpl && Gobj_Content.Get() ? wh::Instantiate(*tpl, &Gobj_Content->GetTransform()) : nullptr;
    if (!story) {
        // Nothing would ever end the story: let the player tap on at once.
        wh::Log::Error("ScenarioUI: no story layout \"" + path + "\"; it can be closed at once");
        OnAnimEnd();
        return;
    }
    wh::Transform& t = story->GetTransform();
    t.SetLocalPosition(glm::vec3(0.0f));
    // glm's constructor takes w first, so this is the identity rotation.
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    story->SetActive(true);
    curItem = story->GetOrAddComponent<ScenarioItem>();
    curItem->OnAnimEndFunc = [this] { OnAnimEnd(); };
}

void ScenarioUI::OnAnimEnd() {
    if (wh::Button* close = Btn_BGClose.Get()) close->SetInteractable(true);
    daily::Show(Gobj_End, true);
}

void ScenarioUI::BtnEvnt_BGClose() {
    if (!Closable()) return; // the story is still playing
    const PlayerData* data = PlayerData::Existing();
    // Chapter 1, or no player data, goes on to the opening dialogue; from chapter 2 on the chapter
    // reward opens.
    if (!data || data->GetCurChapterID() < 2) {
        PVELevel::Instance().CheckStartDialogue();
    } else {
        UIManager::Instance().ShowGameUI("ChapterAwardUI");
    }
    UIManager::Instance().CloseGameUI(NAME);
    // Still valid after closing, because OnClose drops the story but leaves the index alone.
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->FinishScenario(ScenarioIdx_);
}

void ScenarioUI::OnClose() {
    DropStory();
}

} // namespace game
