#pragma once
// How the services join the game: their start-up steps (analytics first of
// all managers, then the purchases and the ads after the scene manager) and
// the player data's analytics calls.
namespace game {

class ServiceEntryPoints {
public:
    ServiceEntryPoints() = delete;
    /// Binds the start-up entries of the services. Safe to call again.
    static void Register();
};

} // namespace game
