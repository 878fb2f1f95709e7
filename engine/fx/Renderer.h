#pragma once
// Base of everything that draws in the 3D world: mesh, sprite, line and
// particle renderers. It holds the materials (shared, or this renderer's own
// copies), per-renderer property overrides, and the sorting values the
// renderer backend orders transparent draws by. Enabled renderers on active
// objects are listed per World in the order they were enabled, which is the
// order backends draw equal-sorting renderers in.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/fx/Material.h"
#include "engine/fx/MaterialProperties.h"

namespace wh {

class World;

enum class RendererKind : std::uint8_t { Mesh, Sprite, Line, Particles };

class Renderer : public Behaviour {
public:
    static constexpr int MaxMaterials = 16;

    ~Renderer() override;
    virtual RendererKind Kind() const = 0;

    /// The first shared material, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return Materials_; }
    /// Replaces all materials (at most MaxMaterials are kept).
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    /// This renderer's own copy of its first material, made from the shared
    /// one on first use (a default material when there is none). Changing it
    /// changes only this renderer.
    Material& GetMaterial() { return OwnMaterial(0); }
    /// Own copies of every material slot.
    std::vector<Material*> GetMaterials();
    /// Own copy of slot `index` (0 <= index < MaxMaterials; slots are added as needed).
    Material& OwnMaterial(int index);
    /// Sets slot 0 to `material` and treats it as this renderer's own.
    void SetMaterial(std::shared_ptr<Material> material);
    bool HasOwnMaterial(int index) const;

    /// Per-renderer overrides applied over every material at draw time
    /// (without copying the material).
    const MaterialProperties& PropertyOverrides() const { return Overrides_; }
    MaterialProperties& PropertyOverrides() { return Overrides_; }
    void SetPropertyBlock(const MaterialProperties& block) { Overrides_ = block; }
    void ClearPropertyBlock() { Overrides_.Clear(); }
    /// What a draw with material slot `index` uses: the material's properties
    /// with the overrides applied. Empty for a missing slot.
    MaterialProperties EffectiveProperties(int index) const;

    int SortingLayer() const { return SortingLayer_; }
    void SetSortingLayer(int layer) { SortingLayer_ = layer; }
    int SortingOrder() const { return SortingOrder_; }
    void SetSortingOrder(int order) { SortingOrder_ = order; }

    /// Enabled and on an object active in the hierarchy.
    bool IsVisible() const { return IsActiveAndEnabled(); }

    /// Enabled renderers of `world`, in the order they were enabled.
    static std::vector<Renderer*> AllRenderers(const World& world);

    void OnEnable() override;
    void OnDisable() override;
    /// Fields: "materials" (list of material names or inline material
    /// objects), "sortingLayer", "sortingOrder", "properties" (overrides:
    /// {"floats", "colors", "vectors", "textures"} as in a material file).
    void LoadFields(FieldReader& fields) override;
    void CopyFieldsFrom(const Component& source) override;

private:
    std::vector<std::shared_ptr<Material>> Materials_;
    std::vector<bool> Own_; ///< per slot: the material is this renderer's copy
    MaterialProperties Overrides_;
    int SortingLayer_ = 0;
    int SortingOrder_ = 0;
    World* Listed_ = nullptr;
};

} // namespace wh
