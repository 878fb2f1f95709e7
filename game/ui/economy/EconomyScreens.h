#pragma once
// The reward offers outside the store, registered with the screen factory.
namespace game {

class EconomyScreens {
public:
    /// Registers every screen of the folder (idempotent).
    static void Register();
};

} // namespace game
