#pragma once
// The framework's own widget and effect components, by the names layouts,
// effects and cameras give them.
namespace game {

/// Registers every framework widget component (idempotent).
void RegisterFrameworkWidgets();

} // namespace game
