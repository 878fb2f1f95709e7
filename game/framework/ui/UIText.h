#pragma once
// The toolkit's text with a grey look: SetGray(true) shows the text (and its
// outline, when the object has one) in the grey colours, SetGray(false)
// brings back the colours it had before.
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace wh {
class Outline;
}

namespace game {

class UIText : public wh::Text {
public:
    struct TextColor {
        glm::vec4 Normal{0.0f, 0.0f, 0.0f, 0.5f};
        glm::vec4 Gray{0.0f, 0.0f, 0.0f, 0.5f};
    };

    glm::vec4 colorGray{0.5f, 0.5f, 0.5f, 1.0f}; ///< the text colour of the grey look
    TextColor outlineColor;

    /// The text's current colour.
    glm::vec4 colorNormal() const { return Color; }
    void SetColorNormal(const glm::vec4& c) { Color = c; }

    void SetGray(bool isGray);
    bool IsGray() const { return Gray_; }
    bool HasOutline() const { return _hasOutline; }

    void Awake() override;
    /// Fields of the text, and "colorGray", "outlineGray" (colours).
    void LoadFields(wh::FieldReader& fields) override;

    static void Register();

private:
    bool _hasOutline = false;
    wh::Ref<wh::Outline> outLine;
    bool Gray_ = false;
    bool HasOutlineGray_ = false;
    glm::vec4 NormalBeforeGray_{1.0f};
};

} // namespace game
