#pragma once
// Registers the navigation components by the names templates use:
// "NavAgent" and "NavObstacle".
namespace wh {

void RegisterNavComponents();

} // namespace wh
