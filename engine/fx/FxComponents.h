#pragma once
namespace wh {
/// Registers the fx component types by name, for templates: "MeshRenderer",
/// "SpriteRenderer", "LineRenderer", "ParticleSystem".
void RegisterFxComponents();
} // namespace wh
