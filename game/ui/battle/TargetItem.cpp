/*
 * Writes one target's text into the row's label and rewrites it when the target is reached; both
 * calls bind first, so they also work before Awake.
 */
#include "game/ui/battle/TargetItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/formats/TextFormat.h"
#include "game/ui/battle/BattleScreenCommon.h"

namespace game {

void TargetItem::Bind() {
    if (TextTarget.Get()) return;
    // A child named "TextTarget" is preferred; without it the Text on the row's own object is
    // used.
    wh::Transform* t = GetObject().GetTransform().Find("TextTarget");
    TextTarget = wh::Ref<wh::Text>(t ? t->GetObject().GetComponent<wh::Text>() : GetObject().GetComponent<wh::Text>());
}

void TargetItem::SetValue(const ChapterTarget& target) {
    Bind();
    targetInfo = target;
    Finished = false;
    wh::Text* text = TextTarget.Get();
    if (!text) return;
    if (target.TargetType == ChapterTarget::KillAll) text->SetText(battleui::Text(KillAllText));
    else text->SetText(wh::Format(battleui::Text(KillOneText), target.GroupName));
}

void TargetItem::FinishedTarget() {
    Bind();
    // DoneText wraps whatever the label shows now, so a second pass would wrap the text twice.
    if (Finished) return;
    Finished = true;
    if (wh::Text* text = TextTarget.Get()) text->SetText(wh::Format(battleui::Text(DoneText), text->GetText()));
}

} // namespace game
