/*
 * Runs the battle's skill buttons from binding their child widgets to casting and cooldown
 * display. SetValue loads the table rows for a skill, a press sets isUsing and sends the request
 * to GroupControl, and the answer comes back through a callback that clears isUsing and shows
 * either the overlay or a refusal tip. Group skills read their cooldown from the registry on every
 * update, while the hero skill runs its own countdown once a cast is accepted. SetValue has to
 * come before a press can succeed, because a cast without its level row is refused.
 */
#include "game/ui/battle/GameSkillItems.h"

#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/battle/GroupControl.h"
#include "game/battle/PlayerGroup.h"
#include "game/battle/PlayerUnit.h"
#include "game/data/PlayerData.h"
#include "game/ui/battle/BattleScreenCommon.h"
#include "game/ui/home/GuideManager.h"

namespace game {

namespace {

// Gives an empty reference when the child or its component is missing, so a button laid out
// without some part still works and the users of that part test Get() first.
template <class T> wh::Ref<T> ChildOf(wh::SceneObject& root, const char* name) {
    wh::Transform* t = root.GetTransform().Find(name);
    return wh::Ref<T>(t ? t->GetObject().GetComponent<T>() : nullptr);
}

/// The registry when it would act on a button's cast: while the match plays
/// (an arena match or a chapter level in play; any other battle while the
/// registry plays).
GroupControl* PlayingRegistry() {
    // A null result means the press must be refused at once. Pausing is not tested here, only the
    // play state.
    GroupControl* registry = GroupControl::Instance();
    if (!registry || !registry->IsOnPlay()) return nullptr;
    const EGameType type = battleui::GameType();
    if ((type == EGameType::PVP || type == EGameType::Level) && battleui::PlayState() != EGamePlayState::OnPlay)
        return nullptr;
    return registry;
}

} // namespace

// ---- shared ------------------------------------------------------------------------

void GameSkillButton::Bind() {
    // Awake, Start and both SetValue methods call this, so the widgets are ready whichever runs
    // first. References that are already set are kept, and only the empty ones are looked up by
    // name.
    if (Bound_) return;
    Bound_ = true;
    wh::SceneObject& self = GetObject();
    if (!Icon.Get()) Icon = ChildOf<wh::Image>(self, "Icon");
    if (!CD.Get()) CD = ChildOf<wh::Image>(self, "CD");
    if (!TextSkillName.Get()) TextSkillName = ChildOf<wh::Text>(self, "TextSkillName");
    if (!TextCD.Get()) TextCD = ChildOf<wh::Text>(self, "TextCD");
    if (!SkillErrorTip.Get()) SkillErrorTip = ChildOf<wh::Text>(self, "SkillErrorTip");
    if (!Btn.Get()) Btn = wh::Ref<wh::Button>(self.GetComponent<wh::Button>());
    if (wh::Text* tip = SkillErrorTip.Get()) tip->SetAlpha(0);
}

void GameSkillButton::Start() {
    Bind();
    // A second subscription would make one press call OnClicked twice.
    if (Started_) return;
    Started_ = true;
    if (wh::Button* b = Btn.Get()) b->OnClick += wh::Delegate(this, &GameSkillButton::Click);
}

std::string GameSkillButton::CDText(float seconds) {
    // Written as a negated comparison so that NaN also gives the empty text. For example, 2.37
    // gives "2.4", while 0 and negative values give "".
    if (!(seconds > 0)) return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", double(seconds));
    return buf;
}

void GameSkillButton::ShowOverlay(bool on) {
    battleui::SetActive(CD, on);
}

void GameSkillButton::SetIcon(const std::string& sprite) {
    battleui::SetSprite(Icon.Get(), sprite);
    // The overlay takes the same sprite as the icon, so it covers it with the same shape.
    battleui::SetSprite(CD.Get(), sprite);
}

void GameSkillButton::ShowError(std::uint32_t textId) {
    wh::Text* tip = SkillErrorTip.Get();
    if (!tip) return;
    tip->SetText(battleui::Text(textId));
    wh::Tweens::Kill(tip);
    wh::Sequence s = wh::Tweens::NewSequence();
    s.Append(wh::UiTweens::DoFade(*tip, 1.0f, TipFadeIn))
        .AppendInterval(TipHold)
        .Append(wh::UiTweens::DoFade(*tip, 0.0f, TipFadeOut));
}

wh::Routine GameSkillButton::CountDown(float seconds) {
    float t = seconds;
    while (t > 0) {
        const EGameType type = battleui::GameType();
        // Only arena matches and chapter levels have a pause state to ask about; in other battles
        // the countdown follows the frame time alone.
        const bool paused = (type == EGameType::PVP || type == EGameType::Level) && battleui::MatchPaused();
        // While paused, the loop still waits frame by frame but t does not shrink, so the
        // countdown resumes where it stopped. With t at 1.0 and frames of 0.5 seconds it shows
        // "1.0", then "0.5", then ends.
        if (!paused) {
            if (wh::Text* text = TextCD.Get()) text->SetText(CDText(t));
            t -= float(wh::Time::DeltaTime());
        }
        co_await wh::NextFrame();
    }
    ShowOverlay(false);
    if (wh::Text* text = TextCD.Get()) text->SetText("");
}

void GameSkillButton::StartCountDown(float seconds) {
    // The earlier countdown goes first; two running together would both write TextCD, and the
    // shorter one would hide the overlay too early.
    StopCountDown();
    CountDown_ = StartRoutine(CountDown(seconds));
}

void GameSkillButton::StopCountDown() {
    // Stops every routine of this button, not just the one in CountDown_, so a routine added to a
    // button later would be stopped here as well.
    StopAllRoutines();
    CountDown_ = {};
}

// ---- group skills ----------------------------------------------------------------------

void GameGroupSkillItem::SetValue(std::uint32_t id, int level) {
    Bind();
    if (!RTGuidePos.Get())
        if (wh::Transform* t = GetObject().GetTransform().Find("RTGuidePos")) RTGuidePos = wh::Ref<wh::Transform>(t);
    isUsing = false;
    ShowOverlay(false);
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    groupSkillData = tables.GroupSkillData ? tables.GroupSkillData->GetData(id) : nullptr;
    curData = wh::GroupSkillUpgradeDataConfig::GetSkillUpgradeData(id, level);
    if (groupSkillData) {
        SetIcon(groupSkillData->Icon());
        if (wh::Text* name = TextSkillName.Get()) name->SetText(groupSkillData->Name());
    }
    // Comes after the overlay was hidden above, so a skill with an upgrade row starts covered by
    // its initial cooldown.
    if (curData) InitCD();
}

void GameGroupSkillItem::InitCD() {
    if (!curData) return;
    ShowOverlay(true);
    StartCountDown(curData->InitCD);
}

void GameGroupSkillItem::Update() {
    if (!curData) return;
    GroupControl* registry = GroupControl::Instance();
    if (!registry || !registry->GetLocalPlayer()) return;
    // The registry owns the cooldown after a cast, so this button keeps no timer of its own for
    // it. A value below 0 empties the text but leaves the overlay as it is.
    CurCD = registry->GetPlayerCD(curData->ID, 0);
    if (wh::Text* text = TextCD.Get()) text->SetText(CDText(CurCD));
    if (CurCD == 0) ShowOverlay(false);
    else if (CurCD > 0) ShowOverlay(true);
}

void GameGroupSkillItem::OnClickedGroupSkill() {
    if (isUsing) return;
    // Set before the request goes out, because an answer given during the call clears it again;
    // setting it afterwards would leave the button locked.
    isUsing = true;
    // The battle answers only while the match plays; any other time the
    // request is refused here, so the button is never left waiting.
    GroupControl* registry = PlayingRegistry();
    if (!registry || !curData) {
        UseGroupSkillCallback(false);
    } else {
        // The callback holds a reference and tests it, so an answer that arrives after the button
        // is destroyed does nothing.
        wh::Ref<GameGroupSkillItem> self(this);
        registry->UI_UseGroupSkill(registry->LocalPlayerLayer, curData, [self](bool ok) {
            if (GameGroupSkillItem* item = self.Get()) item->UseGroupSkillCallback(ok);
        });
    }
    // Both guides close on the press itself, whether or not the cast is accepted.
    GuideManager::Instance().CloseGuide(0);
    GuideManager::Instance().CloseGuide(2);
}

void GameGroupSkillItem::UseGroupSkillCallback(bool ok) {
    isUsing = false;
    // Starts no countdown, since Update fetches the remaining seconds from the registry.
    if (ok) ShowOverlay(true);
    else ShowError(ErrorText);
}

// ---- hero skill ------------------------------------------------------------------------

void GameHeroSkillItem::SetValue(std::uint32_t skillid, int herolv) {
    Bind();
    StopCountDown();
    isUsing = false;
    const wh::ConfigManager& tables = wh::ConfigManager::Instance();
    mSkillData = tables.SkillData ? tables.SkillData->GetData(skillid) : nullptr;
    // Cleared before the early return, so a locked skill keeps no level row from an earlier call.
    // With UnlockLV 5, a hero of level 4 hides the button and one of level 5 shows it.
    mSkillLevelData = nullptr;
    if (!mSkillData || herolv < mSkillData->UnlockLV) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    ShowOverlay(false);
    if (wh::Text* text = TextCD.Get()) text->SetText("");
    // Level 1 stands when there is no player data; otherwise the level is that of the hero
    // currently in use.
    int level = 1;
    if (const PlayerData* player = PlayerData::Existing())
        level = player->GetHeroSkillLevel(player->CurUseHeroUID(), skillid);
    if (wh::Text* name = TextSkillName.Get()) name->SetText(mSkillData->SkillName());
    SetIcon(mSkillData->Icon);
    mSkillLevelData = tables.SkillLevelData ? tables.SkillLevelData->GetSkillLevel(skillid, level) : nullptr;
}

void GameHeroSkillItem::OnClicked() {
    if (isUsing) return;
    isUsing = true;
    GroupControl* registry = PlayingRegistry();
    PlayerGroup* army = registry ? registry->GetLocalPlayer() : nullptr;
    PlayerUnit* chief = army ? army->Chief() : nullptr;
    // Covers a match not in play, an army without a chief and a skill without a level row. All end
    // in the refusal tip, which also releases isUsing.
    if (!chief || !mSkillLevelData) {
        HeroSkillUserCallBack(false);
        return;
    }
    wh::Ref<GameHeroSkillItem> self(this);
    registry->UI_UseHeroSkill(*chief, *mSkillLevelData, [self](bool ok) {
        if (GameHeroSkillItem* item = self.Get()) item->HeroSkillUserCallBack(ok);
    });
}

void GameHeroSkillItem::HeroSkillUserCallBack(bool ok) {
    isUsing = false;
    if (ok) {
        ShowOverlay(true);
        // The hero button has no Update to poll the registry, so its cooldown is counted here from
        // the level row, beginning when the cast is accepted.
        if (mSkillLevelData) StartCountDown(mSkillLevelData->CDTime);
    } else {
        ShowError(ErrorText);
    }
}

void GameHeroSkillItem::SetHeroDie() {
    // The countdown has to stop first, or its next frame would overwrite the dead text and its end
    // would hide the overlay.
    StopCountDown();
    ShowOverlay(true);
    if (wh::Text* text = TextCD.Get()) text->SetText(battleui::Text(DeadText));
}

} // namespace game
