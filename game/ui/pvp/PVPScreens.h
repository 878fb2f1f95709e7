#pragma once
// The arena's home page and the army page, registered with the screen factory.
namespace game {

class PVPScreens {
public:
    /// Registers every screen and widget of the folder (idempotent).
    static void Register();
};

} // namespace game
