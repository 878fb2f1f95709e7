#pragma once
// The group-skill tab of the home: every group skill in two tabs (active and
// passive), each row with its level, values and level-up; active skills are
// equipped with Use and Unload into at most three slots, and each equipped
// skill keeps the slot it has.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/TemplateAsset.h"
#include "game/ui/progression/GroupSkillItem.h"
#include "game/ui/progression/GroupSkillUIBase.h"
#include "game/ui/progression/SkillUseItem.h"

namespace wh {
class GroupSkillData;
}

namespace game {

class GroupSkillUI : public GroupSkillUIBase {
public:
    static constexpr const char* NAME = "GroupSkillUI";
    static constexpr const char* Placement = "groupSkilLvUp";
    static constexpr float OneItemSize = 200; ///< row height of the layout (rows are 200 high on our 1080-wide canvas)
    static constexpr float RedPointDelay = 0.2f;

    /// A group-skill level id whose skill's tab is selected at the next show.
    static inline std::uint32_t needShowGroupSkillID = 0;
    static void SetNeedShowGroupSkill(std::uint32_t lvid) { needShowGroupSkillID = lvid; }
    static inline wh::Ref<GroupSkillItem> CurSkillItem;
    static inline std::function<void()> AdCallBack;
    static inline std::shared_ptr<wh::TemplateAsset> EffLevelUP;
    /// Starts the rewarded video for `item`; `callback` runs when it rewards.
    static void GroupSkillLevelUpAD(GroupSkillItem* item, std::function<void()> callback);

    ~GroupSkillUI() override;

    /// Scrolls list `skilltype` (0 active, else passive) so that row `idx` is at the top.
    void MoveToIdx(int skilltype, int idx);
    const std::vector<wh::Ref<GroupSkillItem>>& Rows() const { return AllSkill; }
    GroupSkillItem* RowOf(std::uint32_t skillId) const;
    /// The skill shown in slot 0..2, or null.
    const wh::GroupSkillData* Using(int slot) const { return slot >= 0 && slot < 3 ? UsingSkill[std::size_t(slot)] : nullptr; }
    bool ActiveTabOn() const;

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const wh::Args& content) override;

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void InitData();
    void UpdateGroupSkillUsing();
    void UpdateTabRedPoints();
    void UpdateAwardBtnState();
    void UpdateAllValues();
    void UpdateAllPrices(double, bool);
    void OnToggle(bool);
    void SendRedPoint();
    void OnAwardVideo(std::string placement);

    std::vector<wh::Ref<GroupSkillItem>> AllSkill;
    bool Built_ = false;
    std::array<wh::Ref<SkillUseItem>, 3> useitems;
    std::array<const wh::GroupSkillData*, 3> UsingSkill{};
    bool haveAd = false;
    bool AdSubscribed_ = false, Lifetime_ = false;
};

} // namespace game
