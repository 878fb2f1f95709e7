#pragma once
// The progression screens (heroes, soldiers, equipment, group skills and
// their pop-ups) and the hero preview, registered with the screen factory.
namespace game {

class ProgressionScreens {
public:
    /// Registers every screen and cell component of the folder (idempotent).
    static void Register();
};

} // namespace game
