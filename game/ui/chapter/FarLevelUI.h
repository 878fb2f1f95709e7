#pragma once
// The map of one chapter: a background with one point per level, the
// player's grade and its progress, the territory income per minute, the
// level tip, the stamina cost of the next level and the buttons for income
// collection, quick collection, the world map, the army page and the
// rate-the-app offer. Re-openable: [chapter id] (any argument whose text is
// an unsigned number) shows that chapter, no argument the current one.
//
// A chapter without its row falls back to the one before it (logged); a
// map with fewer points than levels fills the points it has.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/ui/chapter/FarLevelUIBase.h"

namespace wh {
class ChapterData;
class LevelData;
class UnlockData;
} // namespace wh

namespace game {

class LevelPointItem;

class FarLevelUI : public FarLevelUIBase {
public:
    static constexpr const char* NAME = "FarLevelUI";
    static constexpr const char* LevelModelPath = "Prefabs/LevelBG/LevelBG_{0}";
    static constexpr std::uint32_t RevenueText = 15, VitCostText = 68, NoLevelText = 35;
    static constexpr int HomeBattleGuide = 2, OfflineGuide = 6, QuickGetGuide = 7;
    static constexpr float GuideDelay = 0.2f; ///< seconds from Play to the guide's next step

    ~FarLevelUI() override;

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const wh::Args& content) override;

    /// The chapter's map and points for the chapter `chapterID`.
    void ShowChapter(std::uint32_t chapterID);
    /// The level the map's Play button plays (the developer's test level when set).
    static std::uint32_t PlayLevelID();

    const wh::ChapterData* ShownChapter() const { return curChapterData; }
    std::uint32_t CurLevelID() const { return curLevelID; }
    const std::vector<wh::Ref<LevelPointItem>>& Points() const { return pointList; }

    void BtnEvnt_BtnPlay();

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void InitLevelModel();
    void UpdateLevelModel();
    void UpdateGradeMsg();
    void UpdateRevenueTip();
    void UpdatetOccupyRate();
    void UpdateRevenueBox();
    void UpdateUnlockFuncGuide();
    void RedPointQuickGet();
    void UpdateGotoMarket();
    void GuideAfterPlay();
    void Subscribe(bool on);

    void BtnEvnt_BtnQuickGet();
    void BtnEvnt_BtnRevenue();
    void BtnEvnt_BtnMap();
    void BtnEvnt_BtnGroupMsg();
    void BtnEvnt_BtnGotoMarket();

    const wh::ChapterData* curChapterData = nullptr;
    std::uint32_t curLevelID = 0;
    wh::Ref<wh::SceneObject> curLevelModel;
    std::vector<wh::Ref<LevelPointItem>> pointList;
    float CurAllRevenue = 0; ///< gold per minute
    const wh::UnlockData* RevenueUnlockData = nullptr;
    bool RevenueIsUnlock = false, QuickGetIsUnlock = false;
    glm::vec2 MinSizeOccupyRate{0.0f}, MinSizeRevenueTip{0.0f};
    bool Subscribed_ = false;
};

} // namespace game
