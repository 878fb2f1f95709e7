#pragma once
// One row of the equipment chooser: a piece that fits the slot, its combat
// at the slot's level, the level needed to wear it (in colorFalse while the
// hero is below it), and Use for an unworn piece or Replace (with the
// wearer's head) for a piece another hero wears.
//
// Children: an item cell (PropItem) anywhere below, "TextName" (optional),
// "TextCombat", "TextWearLevel", "ImgHeroID", "BtnUse", "BtnReplace", and
// the hidden colour templates "ColorTrue" and "ColorFalse".
#include <cstdint>
#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/FEquipData.h"
#include "game/ui/home/PropItem.h"

namespace wh {
class EquipDegreeData;
}

namespace game {

class EquipItem : public wh::Behaviour {
public:
    static constexpr std::uint32_t WearLevelText = 97; ///< "Requires Lv.{0}"
    static constexpr std::uint32_t TooLowText = 95;

    std::shared_ptr<FEquipData> EquipData;
    const wh::EquipDegreeData* degreeData = nullptr;
    std::uint32_t HeroUID = 0;
    int HeroLv = 0;
    glm::vec4 colorTrue{1.0f}, colorFalse{1.0f, 0.26f, 0.26f, 1.0f};

    void SetValue(const std::shared_ptr<FEquipData>& fdata, std::uint32_t herouid, std::uint32_t slotlv, int herolv);
    void BtnEvent_Use();
    void BtnEvent_Replace();
    wh::Text* CombatText() { return Bind(), TextCombat.Get(); }
    wh::Text* WearText() { return Bind(), TextWearLevel.Get(); }
    bool UseShown() const;
    bool ReplaceShown() const;

    void Awake() override { Bind(); }
    void Start() override;
    static void Register();

private:
    EquipItem* Bind();
    bool Bound_ = false, Started_ = false;
    wh::Ref<PropItem> propitem;
    wh::Ref<wh::Text> TextName, TextCombat, TextWearLevel;
    wh::Ref<wh::Image> ImgHeroID;
    wh::Ref<wh::Button> BtnUse, BtnReplace;
};

} // namespace game
