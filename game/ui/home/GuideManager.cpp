/*
 * Decides whether a call about the tutorial may act, and turns it into a show of the overlay or a
 * message. The guide id is read from the player data at each question, while InGuide lives only in
 * memory. A guide runs from OpenGuide or Guide_0, which set InGuide, until FinishGuide clears it,
 * stores the next id and raises eventUpdateGuide. In between, calls that name a guide pass through
 * Acts.
 */
#include "game/ui/home/GuideManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/data/PlayerData.h"
#include "game/framework/GameState.h"
#include "game/framework/Main.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/MessageID.h"
#include "game/framework/StartupSequence.h"
#include "game/framework/ui/UIManager.h"
#include "game/framework/ui/UIManager_GetUIClass.h"
#include "game/ui/home/GuideUI.h"

namespace game {

void GuideManager::RegisterEntryPoints() {
    StartupSequence::Bind(StartupEntry::GuideManager, [] { GuideManager::Instance().Initialize(); });
}

int GuideManager::curGuideID() {
    const PlayerData* player = PlayerData::Existing();
    // 0 is also the first battle's id, so Initialize treats a start without player data as a first
    // run.
    return player ? player->CurGuideID() : 0;
}

bool GuideManager::InFirstGuide() {
    // HasInstance is asked first, so the answer is false while there is no manager.
    return HasInstance() && Instance().InGuide && curGuideID() == FirstBattleGuide;
}

bool GuideManager::CanPlayFirstBattle() {
    // The first battle is an arena match played on the battle screen, which
    // its guide steps point at: both must be there.
    return FirstBattleAtStart && GameState::ControllerFor(int(EGameType::PVP)) != nullptr &&
           UIManager_GetUIClass::IsRegistered("GameUI");
}

bool GuideManager::Acts(int idx) const {
    return InGuide && idx == curGuideID();
}

void GuideManager::Initialize() {
    if (curGuideID() != FirstBattleGuide) return;
    if (!CanPlayFirstBattle()) {
        // Nothing is lost: the guide id stays 0 and the first battle waits
        // for a build that has the arena; the home opens meanwhile.
        std::string line = "GuideManager: the first battle is not started (";
        line.append(FirstBattleAtStart ? "no arena or battle screen in this build" : "switched off for this run");
        line.append("); the home opens and the tutorial's first battle stays ahead");
        wh::Log::Warning(line);
        return;
    }
    UIManager::Instance().ShowGameUI("ResourceUI");
    if (PlayerData* player = PlayerData::Existing()) player->GetGroupSkillByID(1);
    Guide_0();
}

void GuideManager::Guide_0() {
    InGuide = true;
    // Set ahead of the state change, so the type is already PVP when the battle state starts.
    if (PlayerData* player = PlayerData::Existing()) player->GameType = EGameType::PVP;
    if (Main* main = Main::Instance())
        main->ChangeState("GameState");
    else
        wh::Log::Error("GuideManager: there is no Main to start the first battle with");
}

void GuideManager::OpenGuide() {
    OpenGuide(curGuideID());
}

void GuideManager::OpenGuide(int idx) {
    // With guide 3 current, a request for guide 2 is logged and dropped, and InGuide keeps its
    // value.
    if (idx != curGuideID()) {
        wh::Log::Debug("GuideManager: guide " + std::to_string(idx) + " is not the current guide " +
                       std::to_string(curGuideID()) + "; not opened");
        return;
    }
    InGuide = true;
    UIManager::Instance().ShowGameUI(GuideUI::NAME, wh::Args::Of(idx, GuideShow::Open));
}

void GuideManager::NextGuideIdx(int idx) {
    if (!Acts(idx)) return;
    UIManager::Instance().ShowGameUI(GuideUI::NAME, wh::Args::Of(curGuideID(), GuideShow::Next));
}

void GuideManager::NextGuide() {
    if (!Acts(FirstBattleGuide)) return;
    UIManager::Instance().ShowGameUI(GuideUI::NAME, wh::Args::Of(FirstBattleGuide, GuideShow::Next));
}

void GuideManager::CloseGuide(int idx) {
    if (!Acts(idx)) return;
    MessageCenter::Instance().SendNotification(MessageID::GUIDE_CLOSEGUIDE);
}

void GuideManager::ClearGuide(int idx) {
    if (!Acts(idx)) return;
    MessageCenter::Instance().SendNotification(MessageID::GUIDE_CLEARGUIDE);
}

void GuideManager::RestartGuide(int idx) {
    if (!Acts(idx) || !UIManager::HasInstance()) return;
    if (auto* overlay = UIManager::Instance().GetGameUIBase<GuideUI>(GuideUI::NAME)) overlay->RestartGuide();
}

void GuideManager::FinishGuide(int idx) {
    if (!Acts(idx)) return;
    FinishGuide();
}

void GuideManager::FinishGuide() {
    if (!InGuide) return;
    // Cleared before OpenGuide below, which sets it again for guide 2; clearing it afterwards
    // would leave guide 2 shown but deaf to every call.
    InGuide = false;
    PlayerData* player = PlayerData::Existing();
    const int next = curGuideID() + 1;
    if (player) {
        player->SetCurGuideID(next);
        // The tutorial's progress must survive a forced stop.
        player->SaveBaseData();
    }
    // The new id has to be stored by now, because OpenGuide compares its argument with it. Without
    // player data the id stays 0, next is 1 and the overlay closes.
    if (next == 2)
        OpenGuide(2);
    else
        UIManager::Instance().CloseGameUI(GuideUI::NAME);
    // Listeners run last: after guide 1 they find id 2 stored and InGuide true again.
    eventUpdateGuide.Invoke();
}

} // namespace game
