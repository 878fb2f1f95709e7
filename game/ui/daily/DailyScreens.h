#pragma once
// The task, idle-income, welfare, prayer and story screens, registered with
// the screen factory, and their row components.
namespace game {

class DailyScreens {
public:
    /// Registers every screen and component of the folder (idempotent).
    static void Register();
};

} // namespace game
