/*
 * Gives every Object a numbered slot in one process-wide table. Construction reuses the most
 * recently freed slot before growing the table, and destruction returns the slot with a new
 * generation, which Resolve compares with the one in the handle.
 */
#include "engine/core/Object.h"

#include <vector>

namespace wh {

namespace {
struct Slot {
    Object* Target = nullptr;
    std::uint32_t Generation = 1;
};

struct HandleTable {
    std::vector<Slot> Slots{Slot{}}; // slot 0 is never used: it is the null handle
    std::vector<std::uint32_t> Free;
    std::size_t Live = 0;
    std::uint64_t NextInstanceId = 1;
};

HandleTable& Table() {
    // Built on first use, so objects constructed during static initialization find it ready, and
    // it outlives them at exit.
    static HandleTable table;
    return table;
}
} // namespace

Object::Object() {
    HandleTable& t = Table();
    std::uint32_t index;
    if (!t.Free.empty()) {
        index = t.Free.back();
        t.Free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.Slots.size());
        t.Slots.push_back(Slot{});
    }
    t.Slots[index].Target = this;
    Handle_ = {index, t.Slots[index].Generation};
    InstanceId_ = t.NextInstanceId++;
    ++t.Live;
}

Object::~Object() {
    HandleTable& t = Table();
    Slot& slot = t.Slots[Handle_.Index];
    slot.Target = nullptr;
    // If slot 5 is freed at generation 1, its next owner gets {5, 2}, so an old {5, 1} no longer
    // resolves.
    ++slot.Generation;
    if (slot.Generation == 0) slot.Generation = 1; // never hand out generation 0 again
    t.Free.push_back(Handle_.Index);
    --t.Live;
}

Object* Object::Resolve(ObjectHandle handle) {
    if (handle.Index == 0) return nullptr;
    HandleTable& t = Table();
    if (handle.Index >= t.Slots.size()) return nullptr;
    const Slot& slot = t.Slots[handle.Index];
    return slot.Generation == handle.Generation ? slot.Target : nullptr;
}

std::size_t Object::LiveCount() { return Table().Live; }

} // namespace wh
