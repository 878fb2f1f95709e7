#pragma once
// The home's bottom tab bar. It keeps exactly the page of its selected tab
// open ("FarLevelUI", "HeroUI", "PVPUI", "GroupSkillUI", "SoldierUI"), with
// the top buttons "CommonBtnUI" beside the PVE and PVP pages, gates tabs by
// grade, and each time it shows offers the pending pop-ups in this order:
// the rank-up reward, a chapter reward or its story, the rate-the-app
// offer, the guide of a newly unlocked function and, once per run, the
// sign-in page. While the rank-up pop-up is up, the last three wait for
// GUIDE_UPDATEGUIDE.
//
// Other screens pick a page with SetNeedOpen and UpdateToggle.
#include <string>

#include "engine/core/Object.h"
#include "game/ui/daily/WelfareAwardType.h"
#include "game/ui/home/BottomBarUIBase.h"

namespace game {

class BottomBarItem;
class LockItem;

class BottomBarUI : public BottomBarUIBase {
public:
    static constexpr const char* NAME = "BottomBarUI";
    static constexpr const char* unlock = "unlock"; ///< the PVE icon's animation parameter
    static constexpr float GuideDelay = 0.1f;       ///< seconds from the check to a guide's opening
    /// The tab "WelfareUI" opens on when the home offers the sign-in.
    static constexpr WelfareAwardType WelfareSignTab = WelfareAwardType::Sign;

    /// The page whose tab the next show or UpdateToggle selects; "" keeps the tab.
    static inline std::string needopen;
    /// Set by the result screen when the rate-the-app offer is due.
    static inline bool NeedOpenGotoMarket = false;
    /// The sign-in page may still open by itself in this run.
    static inline bool CanOpenSign = true;
    /// Back to the values of a new run.
    static void ResetStatics();

    static void SetNeedOpen(const std::string& uiname) { needopen = uiname; }
    /// Selects the tab of `needopen` on the bar when it exists ("EquipUI"
    /// selects the hero tab); else the bar's next show does.
    static void SwitchTo(const std::string& uiname);

    BottomBarUI() = default;
    ~BottomBarUI() override;

    /// Selects the tab named by needopen, clears it and opens that page.
    void UpdateToggle();
    /// Re-runs the five tab handlers with the toggles' states.
    void UpdateToggleState();
    void UpdateUnlockFuncGuide();

    // Tab handlers, each with the toggle's new state.
    void TogEvent_Pve(bool on);
    void TogEvent_Hero(bool on);
    void TogEvent_Pvp(bool on);
    void TogEvent_Skill(bool on);
    void TogEvent_Soldier(bool on);

    LockItem* Lock(const std::string& tab) const;

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const wh::Args& content) override;

private:
    void OnNeedTipRankUp();
    bool CheckScenario() const;
    void OpenGuideLater();
    void OpenSoldierGuideLater();
    void UpdateRedPointSoldier();
    void UpdateRedPointGroupSkill();
    void UpdateRedPointHero();
    void UpdatePveIcon();
    void Subscribe(bool on);

    wh::Ref<BottomBarItem> FarMapItem, HeroItem, PvpItem, SkillItem, SoldierItem;
    wh::Ref<LockItem> LockPVE, LockHero, LockPVP, LockGroupSkill, LockSoldier;
    bool Subscribed_ = false;
    bool MenuBattleShown_ = false;
};

} // namespace game
