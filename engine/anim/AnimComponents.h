#pragma once
// Registers the animation components by the names templates use: "Animator".
namespace wh {

void RegisterAnimComponents();

} // namespace wh
