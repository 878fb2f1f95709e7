#pragma once
// The first scene the engine runs: the object "Main" with the Main component
// and the UI root "/UIRoot" with its three canvas layers and the UI camera,
// all on the "UI" layer. The game loads it from "Scenes/Main"; Build makes
// the same objects in code, for when that file cannot be read.
namespace wh {
class World;
}

namespace game {

class Main;

struct FirstScene {
    static constexpr const char* SceneName = "Main";
    static constexpr const char* UIRoot = "UIRoot";
    /// The canvas layers in draw order, then the camera that renders them.
    static constexpr const char* Children[] = {"BottomCanvas", "MiddleCanvas", "TopCanvas", "UICamera"};

    /// Builds the scene in the world's active scene and returns its Main
    /// (awake already: it and "/UIRoot" survive scene loads).
    static Main& Build(wh::World& world);
};

} // namespace game
