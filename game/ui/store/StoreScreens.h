#pragma once
// Registers the store, the assist-slot pieces, the rank, grade and promote
// pop-ups and the bag with its one-key pop-ups: their row components and
// their screens.
namespace game {

struct StoreScreens {
    static void Register();
};

} // namespace game
