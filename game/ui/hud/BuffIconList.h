#pragma once
// The buff icons of one HP bar: at most four, oldest first. A fifth buff
// takes the place of the oldest; a buff has at most one icon; icons are
// reused from a queue of hidden ones, and all go back when the bar is
// disabled. Parts: "BuffParent" (the icons' parent, or the item itself) and
// the template "BuffParent/BuffItem" (a BuffItem).
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/battle/HPProItem.h"

namespace game {

class BuffItem;

class BuffIconList : public wh::Behaviour, public BuffIcons {
public:
    static constexpr std::size_t MaxIcons = 4;
    static void Register();

    void Awake() override { Bind(); }
    void AddBuff(const BuffBase& buff) override;
    void RemoveBuff(const BuffBase& buff) override;
    void ClearBuff() override;

    const std::vector<const BuffBase*>& Shown() const override { return bufflist; }
    BuffItem* IconOf(const BuffBase& buff) const;

protected:
    void OnDisable() override { ClearBuff(); }

private:
    void Bind();

    wh::Ref<wh::Transform> BuffParent;
    wh::Ref<wh::SceneObject> ObjBuffItem;
    std::vector<const BuffBase*> bufflist;
    std::vector<std::pair<const BuffBase*, wh::Ref<BuffItem>>> DicBuff; ///< in insertion order
    std::deque<wh::Ref<BuffItem>> recoveryItems;
    bool Bound_ = false;
};

} // namespace game
