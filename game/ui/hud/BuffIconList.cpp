/*
 * Maps buffs to icon objects and recycles the icons. bufflist holds the display order and DicBuff
 * the icon of each buff; both are changed together and must list the same buffs. Hidden icons wait
 * in recoveryItems until AddBuff takes them again. Buffs are told apart by address, not by
 * content.
 */
#include "game/ui/hud/BuffIconList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/framework/CommonFunction.h"
#include "game/ui/daily/DailyWidgets.h"
#include "game/ui/hud/BuffItem.h"

namespace game {

void BuffIconList::Register() {
    daily::RegisterComponent<BuffIconList>(BuffIcons::ComponentName);
}

void BuffIconList::Bind() {
    if (Bound_) return;
    Bound_ = true;
    wh::Transform* parent = GetTransform().Find("BuffParent");
    // Falls back to this object's own transform, so BuffParent is set before the template is
    // searched for under it.
    BuffParent = wh::Ref<wh::Transform>(parent ? parent : &GetTransform());
    wh::Transform* tpl = BuffParent->Find("BuffItem");
    ObjBuffItem = wh::Ref<wh::SceneObject>(tpl ? &tpl->GetObject() : nullptr);
    if (wh::SceneObject* t = ObjBuffItem.Get()) t->SetActive(false);
}

BuffItem* BuffIconList::IconOf(const BuffBase& buff) const {
    for (const auto& [key, icon] : DicBuff)
        if (key == &buff) return icon.Get();
    return nullptr;
}

void BuffIconList::AddBuff(const BuffBase& buff) {
    Bind();
    if (IconOf(buff)) return;
    // With A, B, C and D shown, adding E first removes A. That puts A's icon in the queue, where E
    // can pick it up.
    if (bufflist.size() >= MaxIcons) RemoveBuff(*bufflist.front());
    BuffItem* icon = nullptr;
    // References whose icon no longer exists are dropped until a live one turns up or the queue is
    // empty.
    while (!icon && !recoveryItems.empty()) {
        icon = recoveryItems.front().Get();
        recoveryItems.pop_front();
    }
    if (icon) {
        // A reused icon still has its old place among the siblings, so it is moved to the end to
        // match its buff's place as the newest.
        icon->GetTransform().SetAsLastSibling();
    } else if (wh::SceneObject* tpl = ObjBuffItem.Get()) {
        icon = CommonFunction::InstantiateObject<BuffItem>(tpl, BuffParent.Get());
    }
    if (!icon) {
        wh::Log::Error("BuffIconList: no BuffItem template for the buff icons");
        return;
    }
    bufflist.push_back(&buff);
    icon->GetTransform().SetLocalScale(glm::vec3(1.0f));
    icon->SetValue(buff);
    icon->GetObject().SetActive(true);
    DicBuff.emplace_back(&buff, icon);
}

void BuffIconList::RemoveBuff(const BuffBase& buff) {
    const auto it = std::find_if(DicBuff.begin(), DicBuff.end(), [&](const auto& e) { return e.first == &buff; });
    if (it == DicBuff.end()) return;
    if (BuffItem* icon = it->second.Get()) {
        icon->GetObject().SetActive(false);
        // Only an icon that still exists goes back to the queue; the buff's entries are erased
        // either way.
        recoveryItems.push_back(it->second);
    }
    DicBuff.erase(it);
    std::erase(bufflist, &buff);
}

void BuffIconList::ClearBuff() {
    for (const auto& [key, icon] : DicBuff) {
        if (BuffItem* i = icon.Get()) {
            i->GetObject().SetActive(false);
            recoveryItems.push_back(icon);
        }
    }
    DicBuff.clear();
    bufflist.clear();
}

} // namespace game
