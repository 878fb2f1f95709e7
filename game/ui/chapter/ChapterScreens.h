#pragma once
// The chapter map, the world map and their pop-ups, registered with the screen factory.
namespace game {

class ChapterScreens {
public:
    /// Registers every screen and widget of the folder (idempotent).
    static void Register();
};

} // namespace game
