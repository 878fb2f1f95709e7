#pragma once
// The home's shared screens (settings, quit, toasts, the item tooltip) and the components their
// layouts use, registered with the screen factory and the component registry.
namespace game {

class HomeScreens {
public:
    /// Registers every screen and component of the folder (idempotent).
    static void Register();
};

} // namespace game
