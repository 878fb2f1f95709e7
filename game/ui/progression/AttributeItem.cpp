/*
 * Looks up a row's text and animator on first use, then writes values into them and restarts the
 * row's animation.
 */
#include "game/ui/progression/AttributeItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

void AttributeItem::Register() {
    if (!wh::ComponentRegistry::Contains("AttributeItem"))
        wh::ComponentRegistry::Register<AttributeItem>("AttributeItem");
}

wh::Text* AttributeItem::Bind() {
    // The flag is set before the lookup, so a missing widget is not searched for again on later
    // calls.
    if (Bound_) return Text_.Get();
    Bound_ = true;
    wh::Transform* t = GetTransform().Find("TextAttribute");
    Text_ = t ? t->GetObject().GetComponent<wh::Text>() : GetObject().GetComponent<wh::Text>();
    Anim_ = GetObject().GetComponent<wh::Animator>();
    return Text_.Get();
}

void AttributeItem::SetValue(const std::string& content, const glm::vec4& color) {
    if (wh::Text* text = Bind()) {
        text->SetText(content);
        text->Color = color;
    }
    // Bind() above has filled Anim_ by now, even when it found no text.
    if (wh::Animator* anim = Anim_.Get(); anim && GetObject().ActiveInHierarchy()) anim->Play(ShowState, 0, 0.0f);
}

} // namespace game
