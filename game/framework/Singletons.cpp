#include "game/framework/Singletons.h"

namespace game {

std::vector<Singletons::Drop>& Singletons::Tracked() {
    static std::vector<Drop> tracked;
    return tracked;
}

void Singletons::Track(Drop drop) {
    if (drop) Tracked().push_back(drop);
}

void Singletons::ResetAll() {
    // A destructor may create another singleton; keep going until none is left.
    while (!Tracked().empty()) {
        std::vector<Drop> drops;
        drops.swap(Tracked());
        for (auto it = drops.rbegin(); it != drops.rend(); ++it)
            (*it)();
    }
}

std::size_t Singletons::TrackedCount() {
    return Tracked().size();
}

} // namespace game
