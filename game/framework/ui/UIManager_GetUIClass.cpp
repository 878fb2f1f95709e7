/*
 * Maps screen names to functions that make screen objects, on top of a fixed table of the game's
 * screens. Add checks a name against that table before Put stores its maker, while AddUnlisted
 * reaches Put without that check; GetUIClass later finds the name and runs its maker. The
 * registrations form one process-wide list behind Makers(), so they do not belong to a single
 * factory object, and a screen must be registered before it is asked for.
 */
#include "game/framework/ui/UIManager_GetUIClass.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

const std::array<UIManager_GetUIClass::ScreenInfo, UIManager_GetUIClass::ScreenCount>&
UIManager_GetUIClass::KnownScreens() {
    using C = EUICanvas;
    // The row count and ScreenCount must change together: a row too many does not compile, and a
    // row too few leaves an entry with a null Name, which FindKnown cannot compare.
    static const std::array<ScreenInfo, ScreenCount> screens = {{
        // Home, battle flow and tutorial.
        {"BottomBarUI", C::Bottom, false},
        {"CardSelectUI", C::Middle, false},
        {"ChapterAwardUI", C::Middle, false},
        {"ChapterMsgUI", C::Middle, false},
        {"CoinFlyUI", C::Top, true},
        {"CommonBtnUI", C::Middle, false},
        {"DialogueUI", C::Middle, true},
        {"ExitUI", C::Top, false},
        {"FarLevelUI", C::Bottom, true},
        {"GameOverUI", C::Middle, false},
        {"GameUI", C::Bottom, false},
        {"GroupMsgUI", C::Bottom, false},
        {"GuideUI", C::Top, true},
        {"HPUI", C::Bottom, false},
        {"HintUI", C::Top, true},
        {"LevelMsgUI", C::Middle, false},
        {"LoadingPVPUI", C::Top, false},
        {"LoadingUI", C::Top, false},
        {"PVPUI", C::Bottom, false},
        {"PropMsgUI", C::Middle, true},
        {"ResourceUI", C::Middle, false},
        {"ScenarioUI", C::Middle, false},
        {"SettingPopupUI", C::Middle, false},
        {"SettingUI", C::Middle, false},
        {"WorldMapUI", C::Bottom, false},
        // Progression.
        {"AttributeUpUI", C::Top, true},
        {"BagUI", C::Bottom, false},
        {"DegreeOneKeyUI", C::Middle, false},
        {"DegreeResultUI", C::Middle, false},
        {"EquipMsgUI", C::Middle, false},
        {"EquipTipsUI", C::Middle, false},
        {"EquipUI", C::Middle, false},
        {"GradeLevelUpUI", C::Top, true},
        {"GroupSkillUI", C::Bottom, false},
        {"HelpChooseHeroUI", C::Middle, false},
        {"HeroUI", C::Bottom, false},
        {"PromoteUI", C::Middle, false},
        {"RankLevelUPUI", C::Middle, false},
        {"SaleOneKeyUI", C::Middle, false},
        {"SkillTipsUI", C::Middle, false},
        {"SoldierUI", C::Bottom, false},
        // Economy and rewards.
        {"GotoMarketUI", C::Middle, false},
        {"LigeanceRevenueUI", C::Middle, false},
        {"MultipReplenishUI", C::Middle, false},
        {"OnHookAwardUI", C::Middle, false},
        {"OnHookQuickUI", C::Middle, false},
        {"PrayAwardUI", C::Middle, false},
        {"PrayHeroUI", C::Middle, false},
        {"QuickGetUI", C::Middle, false},
        {"ReplenishUI", C::Middle, false},
        {"StoreGiftBagUI", C::Middle, false},
        {"StoreUI", C::Bottom, false},
        {"TaskUI", C::Middle, false},
        {"TreasureBoxUI", C::Middle, false},
        {"WelfareAwardUI", C::Middle, false},
        {"WelfareUI", C::Middle, false},
        // Developer.
        {"TestUI", C::Bottom, false},
    }};
    return screens;
}

// The result points into the static table, so callers may keep it. Registration plays no part: a
// known screen without a maker is still found.
const UIManager_GetUIClass::ScreenInfo* UIManager_GetUIClass::FindKnown(std::string_view name) {
    for (const ScreenInfo& s : KnownScreens())
        if (name == s.Name) return &s;
    return nullptr;
}

// Built on the first call, so registrations work however early they run. No lock guards the list.
std::vector<std::pair<std::string, UIManager_GetUIClass::Maker>>& UIManager_GetUIClass::Makers() {
    static std::vector<std::pair<std::string, Maker>> makers;
    return makers;
}

// An empty maker is refused with the same error as an unknown name, so GetUIClass never calls an
// empty function.
bool UIManager_GetUIClass::Add(std::string_view name, Maker maker) {
    if (!FindKnown(name) || !maker) {
        wh::Log::Error("UIManager_GetUIClass: \"" + std::string(name) + "\" is not a screen of the game");
        return false;
    }
    return Put(name, std::move(maker));
}

bool UIManager_GetUIClass::AddUnlisted(std::string_view name, Maker maker) {
    if (name.empty() || !maker) return false;
    return Put(name, std::move(maker));
}

void UIManager_GetUIClass::Remove(std::string_view name) {
    auto& makers = Makers();
    std::erase_if(makers, [&](const auto& m) { return m.first == name; });
}

// Replacing keeps the entry's place: after registering A, B and A again, RegisteredNames still
// gives A, B.
bool UIManager_GetUIClass::Put(std::string_view name, Maker maker) {
    auto& makers = Makers();
    auto it = std::find_if(makers.begin(), makers.end(), [&](const auto& m) { return m.first == name; });
    if (it != makers.end())
        it->second = std::move(maker);
    else
        makers.emplace_back(std::string(name), std::move(maker));
    return true;
}

// Only makers are forgotten; KnownScreens and FindKnown answer as before.
void UIManager_GetUIClass::Clear() {
    Makers().clear();
}

std::vector<std::string> UIManager_GetUIClass::RegisteredNames() {
    std::vector<std::string> out;
    for (const auto& m : Makers())
        out.push_back(m.first);
    return out;
}

bool UIManager_GetUIClass::IsRegistered(std::string_view name) {
    const auto& makers = Makers();
    return std::any_of(makers.begin(), makers.end(), [&](const auto& m) { return m.first == name; });
}

std::unique_ptr<UIBase> UIManager_GetUIClass::GetUIClass(std::string_view name) const {
    for (const auto& m : Makers()) {
        if (m.first != name) continue;
        // The maker runs while the list is being walked, so a screen's constructor must not add or
        // remove registrations. A maker that returns null makes the whole call return null.
        std::unique_ptr<UIBase> ui = m.second();
        if (ui) ui->SetScreenName(m.first);
        return ui;
    }
    return nullptr;
}

} // namespace game
