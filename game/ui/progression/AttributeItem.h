#pragma once
// One row of the attribute-change pop-up: its text ("TextAttribute" child,
// or a Text on the row itself) and the row's own animator, which replays
// "Show" on each new value while the row is active.
#include <string>

#include <glm/vec4.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace game {

class AttributeItem : public wh::Behaviour {
public:
    static constexpr const char* ShowState = "Show";

    void SetValue(const std::string& content, const glm::vec4& color);
    wh::Text* TextAttribute() { return Bind(), Text_.Get(); }

    void Awake() override { Bind(); }
    static void Register();

private:
    wh::Text* Bind();
    bool Bound_ = false;
    wh::Ref<wh::Text> Text_;
    wh::Ref<wh::Animator> Anim_;
};

} // namespace game
