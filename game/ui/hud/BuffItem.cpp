/*
 * Fills one icon from a buff. Bind finds the images once, and SetValue calls it too, so the order
 * of Awake and SetValue does not matter.
 */
#include "game/ui/hud/BuffItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/skills/BuffBase.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/pvp/PvpSprites.h"

namespace game {

void BuffItem::Register() {
    daily::RegisterComponent<BuffItem>("BuffItem");
}

void BuffItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    wh::Image* icon = daily::Child<wh::Image>(GetTransform(), "ImgIcon");
    // Without an "ImgIcon" child the item's own Image is used; this may still be null, so SetValue
    // checks it.
    ImgIcon = wh::Ref<wh::Image>(icon ? icon : GetObject().GetComponent<wh::Image>());
    ImgCD = wh::Ref<wh::Image>(daily::Child<wh::Image>(GetTransform(), "ImgCD"));
}

void BuffItem::SetValue(const BuffBase& buff) {
    Bind();
    if (wh::Image* cd = ImgCD.Get()) cd->GetObject().SetActive(false);
    Icon_ = buff.Icon();
    if (wh::Image* icon = ImgIcon.Get(); icon && !Icon_.empty()) SetIcon(*icon, Icon_);
}

} // namespace game
