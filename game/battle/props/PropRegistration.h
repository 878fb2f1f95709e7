#pragma once
// The scene components of chapter levels: the level-authoring components
// and every prop kind, registered by name so level scenes can create them.
namespace game {

void RegisterLevelComponents();

} // namespace game
