/*
 * Fills an army's label from a name, a colour and an own-army flag, after looking up its child
 * objects by name once. A part that the object lacks is skipped, so the rest of the label still
 * gets its values.
 */
#include "game/ui/battle/GroupStateItem.h"

#include "engine/core/SceneObject.h"

namespace game {

namespace {

wh::Transform* Part(wh::SceneObject& root, const char* name) {
    return root.GetTransform().Find(name);
}

} // namespace

void GroupStateItem::Bind() {
    // Awake and SetBaseValue both come here, so whichever runs first does the lookup; a child not
    // found then is not sought again.
    if (Bound_) return;
    Bound_ = true;
    wh::SceneObject& self = GetObject();
    if (wh::Transform* t = Part(self, "Text_Name")) PlayerName = wh::Ref<wh::Text>(t->GetObject().GetComponent<wh::Text>());
    if (wh::Transform* t = Part(self, "Text_Combat")) Combat = wh::Ref<wh::Text>(t->GetObject().GetComponent<wh::Text>());
    if (wh::Transform* t = Part(self, "BG")) backGround = wh::Ref<wh::Image>(t->GetObject().GetComponent<wh::Image>());
    if (wh::Transform* t = Part(self, "Self")) obj_self = wh::Ref<wh::SceneObject>(&t->GetObject());
    if (wh::Transform* t = Part(self, "BottomLeft")) left_bottom = wh::Ref<wh::Transform>(t);
    if (wh::Transform* t = Part(self, "TopRight")) right_top = wh::Ref<wh::Transform>(t);
}

void GroupStateItem::SetBaseValue(const std::string& name, const glm::vec4& color, bool isself) {
    Bind();
    if (wh::Text* text = PlayerName.Get()) {
        text->SetText(name);
        // Name and marker exclude each other: with isself true the name is hidden and the marker
        // shown.
        text->GetObject().SetActive(!isself);
    }
    if (wh::Image* bg = backGround.Get()) bg->Color = color;
    if (wh::SceneObject* mark = obj_self.Get()) mark->SetActive(isself);
}

} // namespace game
