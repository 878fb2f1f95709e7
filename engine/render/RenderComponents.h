#pragma once
namespace wh {
/// Registers the render component types by name, for templates: "Camera".
void RegisterRenderComponents();
} // namespace wh
