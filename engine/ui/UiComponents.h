#pragma once
// Registers every UI component type by the name templates use.
namespace wh {

/// Safe to call more than once.
void RegisterUiComponents();

} // namespace wh
