#pragma once
// The design tables' place in start-up: the game cannot run without them, so
// a table that fails to load stops start-up with the table and the reason.

namespace wh {

/// Binds ConfigManager.LoadConfig to its start-up step and registers the
/// tables' component types.
void RegisterConfigEntryPoints();

} // namespace wh
