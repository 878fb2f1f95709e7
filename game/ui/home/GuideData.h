#pragma once
// One step of a tutorial guide, set in the overlay's layout: the scene
// object to highlight, the shape of the hole over it, which touches the
// overlay lets through, and the dialogue line. The step's object carries the
// step's own decorations, shown while the step is.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

enum class GuideHoleType : int { ROUND = 0, RECTANGLE = 1, NULL_ = 2 };

/// What the overlay does with a touch while a step is shown (the hole is
/// over the highlighted control):
///   LightValid: inside the hole reaches the control, the dimmed part swallows it;
///   OnlyBG:     every touch is the overlay's and ends the step; no finger;
///   AllValid:   inside the hole reaches the control, the dimmed part ends the step.
enum class GuideRaycastType : int { LightValid = 0, OnlyBG = 1, AllValid = 2 };

class GuideData : public wh::Behaviour {
public:
    std::string TargetName; ///< the active object to highlight (GuideUI::FindTarget); "" none
    GuideHoleType HoleType = GuideHoleType::ROUND;
    GuideRaycastType RaycastType = GuideRaycastType::LightValid;
    std::uint32_t DialogueID = 0; ///< constant text of the dialogue line; 0 none

    /// Fields "TargetName", "HoleType", "RaycastType", "DialogueID".
    void LoadFields(wh::FieldReader& fields) override;
    void CopyFieldsFrom(const wh::Component& source) override;

    static void Register();
};

} // namespace game
