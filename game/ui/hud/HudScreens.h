#pragma once
// The widgets drawn over the battle (the 2D HP numbers, buff icons, the
// tutorial's arrows), registered with the screen factory and the components.
namespace game {

class HudScreens {
public:
    /// Registers every screen and widget of the folder (idempotent).
    static void Register();
};

} // namespace game
