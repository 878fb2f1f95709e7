/*
 * Keeps a renderer's material slots and lazily gives it private copies of them. Two parallel
 * vectors carry the state: Materials_ holds the pointers and Own_ marks the slots whose material
 * belongs to this renderer, so code that resizes or replaces one must do the same to the other.
 * Setting a shared material clears the mark, and OwnMaterial sets it after copying. Enabling and
 * disabling move the renderer in and out of a per-world list, with Listed_ recording whether it is
 * in there.
 */
#include "engine/fx/Renderer.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/fx/JsonFields.h"
#include "engine/fx/MaterialLibrary.h"
#include "engine/core/PerWorldList.h"

namespace wh {

namespace {
// One list serves all worlds in the process. As a function-local static it is built on first use,
// so it needs no start-up order.
PerWorldList<Renderer>& Listed() {
    static PerWorldList<Renderer> list;
    return list;
}
} // namespace

Renderer::~Renderer() {
    // Covers destruction while still enabled; otherwise the list would keep a dangling pointer.
    // After OnDisable, Listed_ is null and nothing is removed twice.
    if (Listed_) Listed().Remove(*this);
}

void Renderer::OnEnable() {
    Listed_ = &GetObject().GetWorld();
    Listed().Add(*Listed_, *this);
}

void Renderer::OnDisable() {
    if (Listed_) Listed().Remove(*this);
    Listed_ = nullptr;
}

std::vector<Renderer*> Renderer::AllRenderers(const World& world) {
    return Listed().Items(world);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return Materials_.empty() ? nullptr : Materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // With no slots yet, both vectors must grow together. A null material still takes up slot 0.
    if (Materials_.empty()) {
        Materials_.push_back(std::move(material));
        Own_.push_back(false);
    } else {
        Materials_[0] = std::move(material);
        Own_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    // Cuts before the move so Own_ gets the same capped length; 20 materials become slots 0 to 15.
    if (materials.size() > std::size_t(MaxMaterials)) materials.resize(std::size_t(MaxMaterials));
    Materials_ = std::move(materials);
    Own_.assign(Materials_.size(), false);
}

// Returns the slot's private material, copying it on the first call and reusing it afterwards. The
// index is clamped, so 20 means slot 15. The reference lasts only while something holds that
// material, and replacing the slot drops this renderer's hold.
Material& Renderer::OwnMaterial(int index) {
    if (index < 0) index = 0;
    if (index >= MaxMaterials) index = MaxMaterials - 1;
    const auto i = std::size_t(index);
    // With one material and index 3, the slots grow to four; 1 and 2 stay null and unowned, and
    // slot 3 gets the default below.
    if (Materials_.size() <= i) {
        Materials_.resize(i + 1);
        Own_.resize(i + 1, false);
    }
    if (!Own_[i] || !Materials_[i]) {
        Materials_[i] = Materials_[i] ? Materials_[i]->Instantiate()
                                      : std::make_shared<Material>("Standard", "Default (Instance)");
        Own_[i] = true;
    }
    return *Materials_[i];
}

// Turns each slot into an own copy, null slots included, so the returned pointers are never null.
std::vector<Material*> Renderer::GetMaterials() {
    std::vector<Material*> out;
    for (int i = 0; i < int(Materials_.size()); ++i)
        out.push_back(&OwnMaterial(i));
    return out;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    // SetSharedMaterial has just cleared the mark. A null material stays unowned, so
    // HasOwnMaterial reports false for it.
    if (Materials_[0]) Own_[0] = true;
}

bool Renderer::HasOwnMaterial(int index) const {
    return index >= 0 && std::size_t(index) < Own_.size() && Own_[std::size_t(index)];
}

MaterialProperties Renderer::EffectiveProperties(int index) const {
    MaterialProperties out;
    if (index < 0 || std::size_t(index) >= Materials_.size() || !Materials_[std::size_t(index)]) return out;
    out = Materials_[std::size_t(index)]->Properties();
    // Applied to a copy, so the material itself is unchanged. A missing slot returned earlier,
    // without the overrides.
    out.Apply(Overrides_);
    return out;
}

void Renderer::LoadFields(FieldReader& fields) {
    SortingLayer_ = fields.Int("sortingLayer", SortingLayer_);
    SortingOrder_ = fields.Int("sortingOrder", SortingOrder_);
    const auto& node = fields.Fields();
    if (auto it = node.find("materials"); it != node.end()) {
        if (!it->is_array()) {
            fields.Error("'materials' is not a list");
        } else {
            std::vector<std::shared_ptr<Material>> mats;
            for (const auto& m : *it) {
                // Checked here so the surplus is reported; SetSharedMaterials would cut it
                // silently.
                if (mats.size() >= std::size_t(MaxMaterials)) {
                    fields.Error("more than " + std::to_string(MaxMaterials) +
                                 " materials; the rest are ignored");
                    break;
                }
                if (m.is_string())
                    mats.push_back(MaterialLibrary::Global().Find(m.get<std::string>()));
                else
                    mats.push_back(
                        Material::FromJson(m, fields.Where() + " material " + std::to_string(mats.size())));
            }
            SetSharedMaterials(std::move(mats));
        }
    }
    if (auto it = node.find("properties"); it != node.end()) {
        // Read through the material reader so both forms stay one format.
        auto parsed = Material::FromJson(*it, fields.Where() + " properties");
        // Replaces the whole override set rather than merging into it; a null result leaves the
        // old set in place.
        if (parsed) Overrides_ = parsed->Properties();
    }
}

void Renderer::CopyFieldsFrom(const Component& source) {
    const auto* r = dynamic_cast<const Renderer*>(&source);
    if (!r) return;
    Materials_ = r->Materials_;
    // The copied pointers start out as shared; the loop then replaces those the source owned.
    Own_.assign(Materials_.size(), false);
    // An own copy stays private to its renderer: the clone gets its own copy too.
    for (std::size_t i = 0; i < Materials_.size(); ++i)
        if (r->Own_[i] && Materials_[i]) {
            Materials_[i] = std::make_shared<Material>(*r->Materials_[i]);
            Own_[i] = true;
        }
    Overrides_ = r->Overrides_;
    SortingLayer_ = r->SortingLayer_;
    SortingOrder_ = r->SortingOrder_;
}

} // namespace wh
