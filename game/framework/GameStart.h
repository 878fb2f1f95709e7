#pragma once
// How a host starts the game: register the game's component types and
// entry points, then build the first scene, whose Main brings the game up on
// the first frame.
#include <optional>

#include "engine/core/Log.h"

namespace wh {
class World;
}

namespace game {

class Main;

struct StartOptions {
    /// The console filter to keep after start-up; unset: errors only, as
    /// the shipped game does. The host passes its --log-level here.
    std::optional<wh::LogLevel> LogFilter;
};

/// Registers every component type the game's scenes and templates name, and
/// the start-up entry points and hooks of every folder. Safe to call again.
void RegisterGameComponents();

/// Loads the first scene "Scenes/Main" into `world` (its Main runs on the
/// next frame). When the file is missing or damaged, the same scene is built
/// in code and the problem logged.
Main& LaunchGame(wh::World& world, const StartOptions& options = {});

/// RegisterGameComponents, then LaunchGame: the one call a host makes.
Main& StartGame(wh::World& world, const StartOptions& options = {});

} // namespace game
