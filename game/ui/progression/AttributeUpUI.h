#pragma once
// The short pop-up that tells how a change moved a unit's numbers: the
// combat change on its own line and one row per attribute that changed (HP,
// HP rate, attack, attack rate, defence, defence rate, in that order). It
// closes itself one second after the last opening; opening it again while it
// shows refreshes it and restarts that second.
//
// Arguments: [0] float combat change, [1] wh::AttributeData change. With
// fewer, or of other types, it closes at once.
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/anim/Animator.h"
#include "game/ConfigScripts/AttributeData.h"
#include "game/ui/progression/AttributeItem.h"
#include "game/ui/progression/AttributeUpUIBase.h"

namespace game {

class AttributeUpUI : public AttributeUpUIBase {
public:
    static constexpr const char* NAME = "AttributeUpUI";
    static constexpr float ShowTime = 1.0f;         ///< seconds of game time after the last opening
    static constexpr int RowCount = 6;
    static constexpr std::uint32_t CombatText = 87; ///< "Power {0}"; rows use 88 to 93
    static constexpr float CombatBgMargin = 26;     ///< added to the combat text's preferred width

    ~AttributeUpUI() override;

    /// The rows in use after the last opening (the rest are hidden).
    int FilledRows() const { return Filled_; }
    const std::vector<wh::Ref<AttributeItem>>& Rows() const { return AllAttribute; }
    void CloseUI();

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;

private:
    void CloseNow();

    std::vector<wh::Ref<AttributeItem>> AllAttribute;
    glm::vec4 coloradd{0.3f, 1.0f, 0.3f, 1.0f};
    glm::vec4 colorsub{1.0f, 0.3f, 0.3f, 1.0f};
    glm::vec4 colorcombatadd{1.0f, 0.85f, 0.2f, 1.0f};
    wh::Ref<wh::Animator> CombatAnim_;
    int Filled_ = 0;
};

} // namespace game
