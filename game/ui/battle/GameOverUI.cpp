/*
 * Shows the result of a match and pays its drops. OnShow decides the outcome, fills the drop cells
 * and records the same entries in Entries_, and GetDrop later pays from that record, either from
 * the home button or from the reward video's callback. Arena drops are rolled here and paid on
 * leaving, while a chapter level has already paid one share, so only extra shares are added for
 * it. Paid_ limits payment to once per showing, and the video callback is subscribed only while
 * the screen is in use.
 */
#include "game/ui/battle/GameOverUI.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/PVPLevel.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveStep.h"
#include "game/data/TaskManager.h"
#include "game/data/TaskState.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/Main.h"
#include "game/framework/SoundManager.h"
#include "game/framework/ui/UIButton.h"
#include "game/framework/ui/UIManager.h"
#include "game/services/GameADManager.h"
#include "game/services/GameAnalyticManager.h"
#include "game/ui/battle/BattleScreenCommon.h"
#include "game/ui/battle/ChapterLevelLink.h"
#include "game/ui/economy/GotoMarketUI.h"
#include "game/ui/home/BottomBarUI.h"
#include "game/ui/home/DropItem.h"
#include "game/ui/home/GuideManager.h"

namespace game {

using battleui::ActiveSelf;
using battleui::SetActive;

namespace {

void SetSound(const wh::Ref<wh::Button>& button, const char* sound) {
    // The cast gives null for a missing button or one of another class, and the sound is then left
    // as it is.
    if (auto* b = dynamic_cast<UIButton*>(button.Get())) b->SetBtnSound(sound, true);
}

std::uint32_t Grade() {
    const PlayerData* player = PlayerData::Existing();
    // Without player data the lowest grade is assumed, so unlock levels above 1 count as locked.
    return player ? player->GradeLevel() : 1;
}

void CountTask(ETaskType type) {
    if (TaskManager* tasks = TaskManager::Instance()) tasks->UpdateTaskType(int(type), 1);
}

AwardAdType PlacementType() {
    return battleui::GameType() == EGameType::PVP ? AwardAdType::arena : AwardAdType::main;
}

bool ItemKind(wh::PropType type) {
    return type == wh::PropType::Prop || type == wh::PropType::Equip || type == wh::PropType::Hero;
}

} // namespace

GameOverUI::~GameOverUI() {
    Subscribe(false);
}

void GameOverUI::Subscribe(bool on) {
    // Keeps adding and removing the delegate in pairs: showing twice still gives one callback per
    // video, and the destructor may follow OnClose without removing it again.
    if (on == Subscribed_) return;
    Subscribed_ = on;
    if (on) GameADManager::eventAwardVideoCallBack += wh::Delegate(this, &GameOverUI::OnAwardVideo);
    else GameADManager::eventAwardVideoCallBack -= wh::Delegate(this, &GameOverUI::OnAwardVideo);
}

std::string GameOverUI::ResultText(int rank) {
    // The placing is an offset into the constant texts: rank 4 reads id ResultTextBase + 4.
    return battleui::Text(std::uint32_t(rank) + ResultTextBase);
}

std::string GameOverUI::Placement() const {
    return battleui::GameType() == EGameType::PVP ? "arena" : "main";
}

void GameOverUI::OnInitialize(wh::Transform& uiRoot) {
    GameOverUIBase::OnInitialize(uiRoot);
    BindingBtnEvent(Btn_BtnHome, wh::Delegate(this, &GameOverUI::BtnEvnt_BtnHome));
    BindingBtnEvent(Btn_BtnRewardAD, wh::Delegate(this, &GameOverUI::BtnEvnt_BtnRewardAD));
    BindingBtnEvent(Btn_BtnBetter, wh::Delegate(this, &GameOverUI::BtnEvnt_BtnBetter));
    BindingBtnEvent(Btn_BtnReplay, wh::Delegate(this, &GameOverUI::BtnEvnt_BtnReplay));
    SetSound(Btn_BtnRewardAD, "get");
    SetActive(Gobj_DropItem, false);
    const auto& unlocks = wh::ConfigManager::Instance().UnlockData;
    TripleUnlockData = unlocks ? unlocks->GetData(std::string_view("UNLOCK_TRIPLE")) : nullptr;
    StrengthenUnlockData = unlocks ? unlocks->GetData(std::string_view("UNLOCK_STRENGTHEN")) : nullptr;
}

void GameOverUI::OnShow(const wh::Args& paras) {
    // Cleared on each showing, since the same screen object can present several matches and each
    // must be able to pay.
    Paid_ = false;
    dropCount_ = 0;
    Entries_.clear();
    // With fewer than two arguments there is no result to present; the entries are already empty,
    // so nothing can be paid from them.
    if (paras.Size() < 2) return;
    isWin_ = paras.GetOr<bool>(0, false);
    const std::uint32_t second = paras.GetOr<std::uint32_t>(1, 0);
    // A missing unlock row counts as unlocked. With an unlock level of 5, grade 4 hides the button
    // and grade 5 shows it.
    const bool triple = !TripleUnlockData || Grade() >= TripleUnlockData->UnlockLevel;
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    switch (battleui::GameType()) {
    case EGameType::PVP: {
        isWin_ = true; // every arena placing is paid as a win
        SetActive(Gobj_Success, true);
        SetActive(Gobj_Fail, false);
        // The second argument is used as the placing in the arena only; a chapter level ignores
        // it.
        const int placing = int(second);
        CountTask(ETaskType::PVPNum);
        if (placing == 1) {
            CountTask(ETaskType::PVPNo1);
            CountTask(ETaskType::PVPNo1Num);
        }
        const PlayerData* player = PlayerData::Existing();
        const wh::RankData* rank = tables.RankData && player ? tables.RankData->GetData(player->RankLevel()) : nullptr;
        const wh::DropData* drop = rank && tables.DropData ? tables.DropData->GetData(rank->BattleDrop) : nullptr;
        const wh::RankDropRateData* rate =
            tables.RankDropRateData ? tables.RankDropRateData->GetData(std::uint32_t(placing)) : nullptr;
        if (!rank || !rate) wh::Log::Warning("GameOverUI: no rank or placing row for this result; no drops");
        // Without a placing row a null drop is passed, which empties the list and hides old cells
        // instead of paying at a guessed rate.
        ShowDrop(rate ? drop : nullptr, rate ? rate->DropRate : 0.0f);
        // Must come after ShowDrop, which sets the count.
        SetActive(Gobj_Reward, dropCount_ > 0);
        ShowCup(placing);
        SetSound(Btn_BtnHome, "get");
        SetActive(Btn_BtnRewardAD, triple);
        break;
    }
    case EGameType::Level: {
        SetActive(Gobj_Success, isWin_);
        SetActive(Gobj_Fail, !isWin_);
        SetActive(Gobj_Reward, isWin_);
        SetActive(Btn_BtnRewardAD, triple);
        // The level recorded what it paid when its result was decided.
        const ChapterLevelLink* level = ChapterLevelLink::Current();
        // A loss passes an empty list, which also hides the cells left from an earlier result.
        ShowEntries(isWin_ && level ? level->GrantedDrops() : std::vector<wh::DropPropData>{});
        ShowCup(isWin_ ? 1 : 0);
        SetSound(Btn_BtnHome, isWin_ ? "get" : "button");
        break;
    }
    default: break;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayerSound(isWin_ ? "win" : "fail");
    // The offer is counted as shown only when the reward panel is visible too, so an arena result
    // without drops is not counted.
    if (ActiveSelf(Btn_BtnRewardAD) && ActiveSelf(Gobj_Reward))
        if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
            analytics->ADBtnState(EADBtnState::Show, PlacementType());
    Subscribe(true);
}

void GameOverUI::OnClose() {
    Subscribe(false);
}

void GameOverUI::AddCell(const wh::DropPropData& entry) {
    const std::size_t index = std::size_t(dropCount_);
    // Cells are kept between showings and made only when the list outgrows them: with three cells
    // in place, the fourth entry makes one more.
    while (AllDrop.size() <= index) {
        wh::SceneObject* tpl = Gobj_DropItem.Get();
        wh::Transform* parent = Gobj_DropParent.Get() ? &Gobj_DropParent.Get()->GetTransform() : nullptr;
        wh::SceneObject* made = tpl ? CommonFunction::InstantiateGameObject(tpl, parent) : nullptr;
        DropItem* cell = made ? made->GetComponent<DropItem>() : nullptr;
        // Without this exit a missing template or component would keep the loop running forever,
        // because the list would never grow.
        if (!cell) break;
        AllDrop.emplace_back(cell);
    }
    if (index < AllDrop.size())
        if (DropItem* cell = AllDrop[index].Get()) {
            cell->GetObject().SetActive(true);
            cell->SetValue(entry);
        }
    // Recorded even when no cell could be made, so an entry that cannot be drawn is still paid.
    Entries_.push_back(entry);
    ++dropCount_;
}

void GameOverUI::ShowDrop(const wh::DropData* dropdata, float droprate) {
    dropCount_ = 0;
    Entries_.clear();
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    if (dropdata)
        for (const wh::DropPropData& source : dropdata->DropProp) {
            if (source.PropType == wh::PropType::None) continue;
            // The chance is in ten-thousandths: a PropRate of 2500 passes about one roll in four.
            // Each entry rolls on its own, so several or none may drop.
            if (wh::Random::Global().Range(0, 10000) >= source.PropRate) continue;
            // Rounded down: 5 pieces at a rate of 0.5 give 2, and 1 piece gives 0, which the next
            // line drops.
            const int n = int(std::floor(float(source.PropNum) * droprate));
            if (n < 1) continue;
            // Props, equipment and heroes are given only at the full rate or above; a reduced
            // placing leaves them out rather than scaling them.
            if (droprate < 1 && ItemKind(source.PropType)) continue;
            wh::DropPropData entry = source;
            entry.PropNum = n;
            // Resolved before the entry is recorded, so the item shown is the very one GetDrop
            // pays and no second draw takes place.
            if (entry.PropType == wh::PropType::Special && tables.SpecialDropData)
                entry = tables.SpecialDropData->GetSpecialDrop(entry.PropID, n);
            AddCell(entry);
        }
    // Hides cells beyond the new count: after a result with five drops, one with two must switch
    // off the last three.
    for (std::size_t i = std::size_t(dropCount_); i < AllDrop.size(); ++i)
        if (DropItem* cell = AllDrop[i].Get()) cell->GetObject().SetActive(false);
}

void GameOverUI::ShowEntries(const std::vector<wh::DropPropData>& entries) {
    dropCount_ = 0;
    Entries_.clear();
    for (const wh::DropPropData& entry : entries) AddCell(entry);
    for (std::size_t i = std::size_t(dropCount_); i < AllDrop.size(); ++i)
        if (DropItem* cell = AllDrop[i].Get()) cell->GetObject().SetActive(false);
}

void GameOverUI::ShowCup(int rank) {
    // Arena placings 1 to 3 have their own objects and later ones share one with a text. Other
    // matches know only won (above 0) or lost.
    if (battleui::GameType() == EGameType::PVP) {
        SetActive(Gobj_Succed_0, false);
        SetActive(Gobj_Succed_1, rank == 1);
        SetActive(Gobj_Succed_2, rank == 2);
        SetActive(Gobj_Succed_3, rank == 3);
        SetActive(Gobj_Succed_4, rank > 3);
        if (rank > 3)
            if (wh::Text* text = Txt_Text_result.Get()) text->SetText(ResultText(rank));
        SetActive(Gobj_Fail, false);
    } else {
        SetActive(Gobj_Succed_0, rank > 0);
        SetActive(Gobj_Succed_1, false);
        SetActive(Gobj_Succed_2, false);
        SetActive(Gobj_Succed_3, false);
        SetActive(Gobj_Succed_4, false);
        SetActive(Gobj_Fail, rank <= 0);
    }
}

void GameOverUI::GetDrop(int multip) {
    // The home button and the video callback both lead here; the first to arrive pays, with its
    // own multiplier, and a later one is ignored.
    if (Paid_) return;
    Paid_ = true;
    PlayerData* player = PlayerData::Existing();
    GuideManager& guides = GuideManager::Instance();
    if (battleui::GameType() == EGameType::Level) {
        const ChapterLevelLink* level = ChapterLevelLink::Current();
        // The level paid one share when it was decided; the video adds the rest.
        if (player && multip > 1) {
            // Stands outside the loop so that it covers all the added shares together.
            SaveStep step;
            for (const wh::DropPropData& entry : Entries_) player->AddDropProp(entry, multip - 1, true);
        }
        // Reached on wins only, since both callers check isWin_. A first clear finishes the
        // guides, while a repeated win is reported to analytics instead.
        if (level && level->IsFirst()) {
            guides.FinishGuide(2);
            guides.FinishGuide(0);
            if (level->LevelID() == GotoMarketLevel && GotoMarketUI::GetGotoMarket())
                BottomBarUI::NeedOpenGotoMarket = true;
        } else if (level) {
            if (GameAnalyticManager* analytics = GameAnalyticManager::Instance()) analytics->Trial(level->LevelID());
        }
        return;
    }
    if (player) {
        // The whole payment reaches the disk together.
        SaveStep step;
        // Pays the full multiplier, unlike the level branch: a multip of 3 gives three shares here
        // but adds only two there.
        for (const wh::DropPropData& entry : Entries_) player->AddDropProp(entry, multip, true);
    }
    if (battleui::GameType() == EGameType::PVP) {
        guides.FinishGuide(2);
        guides.FinishGuide(0);
    }
}

void GameOverUI::Leave() {
    if (Main* main = Main::Existing()) main->ChangeState("MenuState");
    UIManager::Instance().CloseGameUI("GameUI");
    UIManager::Instance().CloseGameUI(NAME);
}

void GameOverUI::BtnEvnt_BtnHome() {
    // A lost level skips GetDrop altogether, and with it the guide steps and the analytics report.
    if (isWin_) GetDrop(1);
    Leave();
}

void GameOverUI::BtnEvnt_BtnRewardAD() {
    // The same grade test as in OnShow, here answering a click with the unlock hint.
    if (TripleUnlockData && Grade() < TripleUnlockData->UnlockLevel) {
        CommonFunction::ShowHint(TripleUnlockData->LockTip());
        return;
    }
    if (GameAnalyticManager* analytics = GameAnalyticManager::Instance())
        analytics->ADBtnState(EADBtnState::Click, PlacementType());
    // Nothing is paid at this point. The reward follows when the video event arrives in
    // OnAwardVideo, so the screen has to stay open and subscribed until then.
    if (GameADManager* ads = GameADManager::instance()) ads->PlayAwardVideo(Placement());
}

void GameOverUI::OnAwardVideo(std::string placement) {
    // The event is shared by all reward videos, so only the two names Placement can return are
    // accepted here.
    if (placement == "arena" || placement == "main") RewardCallBack();
}

void GameOverUI::RewardCallBack() {
    // Payment comes before Leave, because closing the screen ends its part in the match. On a loss
    // the video only leads home.
    if (isWin_) GetDrop(VideoMultip);
    Leave();
}

void GameOverUI::BtnEvnt_BtnBetter() {
    if (StrengthenUnlockData && Grade() < StrengthenUnlockData->UnlockLevel) {
        CommonFunction::ShowHint(StrengthenUnlockData->LockTip());
        return;
    }
    // The result screen is not closed or paid here, so the reward can still be taken afterwards.
    UIManager::Instance().ShowGameUI("PromoteUI");
}

// Starts the chapter level again without calling GetDrop: the level's single share was granted
// when it was decided, so nothing is lost by skipping it.
void GameOverUI::BtnEvnt_BtnReplay() {
    ChapterLevelLink* level = ChapterLevelLink::Current();
    PlayerData* player = PlayerData::Existing();
    if (!level || !player) return;
    const std::int32_t vit = level->UseVit();
    // Having exactly the price is enough: 5 stamina against a price of 5 passes and leaves 0. A
    // shortage keeps the result screen open behind the refill offer.
    if (player->VitNum() < vit) {
        CommonFunction::TipNoEnough(wh::SpendTypeEnum::Vit);
        CommonFunction::ShowReplenishUI(wh::PropType::Vit);
        return;
    }
    // The price is taken before the level restarts, and both battle screens are closed first so
    // that the new run does not begin under the old result.
    player->UpdateVitNum(-vit, false);
    UIManager::Instance().CloseGameUI(NAME);
    UIManager::Instance().CloseGameUI("GameUI");
    level->OnReplay();
    GuideManager::Instance().NextGuideIdx(2);
}

} // namespace game
