/*
 * Lights, adds or removes stars on a strip whose size comes from its child objects. Bind collects
 * the slots once, and the public calls run it themselves, so they also work before Awake. The sign
 * of animnum selects the path in SetStarNum.
 */
#include "game/ui/home/StarItem.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace game {

void StarItem::Register() {
    if (!wh::ComponentRegistry::Contains("StarItem")) wh::ComponentRegistry::Register<StarItem>("StarItem");
}

void StarItem::Awake() {
    Bind();
}

void StarItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    for (wh::Transform* slot : GetTransform().Children()) {
        wh::Transform* lit = slot->Find(LitName);
        // A child without a lit star is skipped in all three lists, so one index means the same
        // star in each of them.
        if (!lit) continue;
        AllStarNum.emplace_back(&slot->GetObject());
        CurStarNum.emplace_back(&lit->GetObject());
        StarAnims.emplace_back(lit->GetObject().GetComponent<wh::Animator>());
    }
}

int StarItem::StarCount() {
    Bind();
    return static_cast<int>(CurStarNum.size());
}

wh::SceneObject* StarItem::LitStar(int index) {
    Bind();
    return index >= 0 && index < StarCount() ? CurStarNum[std::size_t(index)].Get() : nullptr;
}

void StarItem::SetStarNum(int /*allstar*/, int curstar, int animnum) {
    Bind();
    const int count = StarCount();
    const auto play = [&](int i, const char* state) {
        wh::Animator* anim = StarAnims[std::size_t(i)].Get();
        // A state is played only on an active object, which is why a new star is switched on
        // before its animation is requested.
        if (anim && anim->GetObject().ActiveInHierarchy()) anim->Play(state);
    };
    if (animnum == 0) {
        for (int i = 0; i < count; ++i)
            if (wh::SceneObject* star = LitStar(i)) star->SetActive(i < curstar);
        return;
    }
    if (animnum > 0) {
        // With curstar 3 and animnum 2 the loop starts at 1, so stars 1 and 2 appear. A star that
        // is already lit is not replayed.
        for (int i = std::max(0, curstar - animnum); i < count; ++i) {
            wh::SceneObject* star = LitStar(i);
            if (!star || star->ActiveSelf()) continue;
            if (i < curstar) star->SetActive(true);
            play(i, StarAdd);
        }
        return;
    }
    // With curstar 3, animnum -2 and five slots this covers stars 3 and 4. They are left active
    // here, because the animation itself hides them.
    for (int i = std::max(0, curstar); i <= std::min(count - 1, curstar - animnum - 1); ++i) {
        wh::SceneObject* star = LitStar(i);
        if (star && star->ActiveSelf()) play(i, StarSub);
    }
}

} // namespace game
