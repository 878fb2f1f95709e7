#pragma once
// A speech bubble over a unit: a background sized to its text a little
// after the text changes, placed each frame over the unit's "HP" part
// through the battle camera. Created and reused by BubbleManager.
//
// Layout children: "RTBubbleBG" (the background rect) and "TextBubble".
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/battle/LifeHandle.h"

namespace wh {
class RectTransform;
class Text;
class Transform;
} // namespace wh

namespace game {

class NPCUnit;

class BubbleItem : public wh::Behaviour {
public:
    static constexpr float Padding = 16; ///< pixels around the text

    void SetValue(const std::string& content);
    /// Follows the unit's "HP" part; a unit that dies or goes back to its
    /// pool ends the bubble (its handle reads as none).
    void SetTarget(NPCUnit& npc);
    NPCUnit* Target() const;
    const std::string& Content() const { return Content_; }
    glm::vec2 ScreenPos() const { return ScreenPos_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void FitBackground();

    wh::RectTransform* RTBubbleBG = nullptr;
    wh::Text* TextBubble = nullptr;
    UnitHandle target_;
    wh::Transform* targetPart_ = nullptr;
    std::string Content_;
    glm::vec2 ScreenPos_{0.0f};
};

} // namespace game
