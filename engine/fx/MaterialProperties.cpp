/*
 * Stores shader properties in four separate maps, one per kind, so one name may exist as a float
 * and a colour at once. Float, colour and vector setters go through Put, and texture setters
 * through Slot; both apply the same name and size limits. Getters never insert and return a
 * fallback for an absent name.
 */
#include "engine/fx/MaterialProperties.h"

namespace wh {

namespace {
bool ValidName(std::string_view name) {
    return !name.empty() && name.size() <= MaterialProperties::MaxNameLength;
}

// Looks for the name before checking the limit, so a full map still accepts updates: with 256
// floats stored, a new name is refused but an existing one can change. The std::string key is
// built only on insertion.
template <class Map, class V> bool Put(Map& map, std::string_view name, const V& value) {
    if (!ValidName(name)) return false;
    auto it = map.find(name);
    if (it != map.end()) {
        it->second = value;
        return true;
    }
    if (map.size() >= MaterialProperties::MaxProperties) return false;
    map.emplace(std::string(name), value);
    return true;
}

template <class Map, class V> V Get(const Map& map, std::string_view name, const V& fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

// TextureSlot has no equality operator, so its fields are compared here.
bool SameSlot(const TextureSlot& a, const TextureSlot& b) {
    return a.Texture == b.Texture && a.Scale == b.Scale && a.Offset == b.Offset;
}
} // namespace

bool MaterialProperties::SetFloat(std::string_view name, float value) {
    return Put(Floats_, name, value);
}
bool MaterialProperties::SetColor(std::string_view name, const glm::vec4& rgba) {
    return Put(Colors_, name, rgba);
}
bool MaterialProperties::SetVector(std::string_view name, const glm::vec4& value) {
    return Put(Vectors_, name, value);
}

// Finds or creates the entry, so texture, scale and offset can be set in any order. Setting only a
// scale leaves an entry with an empty texture name, for which HasTexture is true. The pointer
// stays valid until that entry is erased, because std::map does not move its nodes.
TextureSlot* MaterialProperties::Slot(std::string_view name) {
    if (!ValidName(name)) return nullptr;
    auto it = Textures_.find(name);
    if (it != Textures_.end()) return &it->second;
    if (Textures_.size() >= MaxProperties) return nullptr;
    return &Textures_.emplace(std::string(name), TextureSlot{}).first->second;
}

bool MaterialProperties::SetTexture(std::string_view name, std::string_view texture) {
    TextureSlot* s = Slot(name);
    if (!s) return false;
    s->Texture = std::string(texture);
    return true;
}

bool MaterialProperties::SetTextureScale(std::string_view name, const glm::vec2& scale) {
    TextureSlot* s = Slot(name);
    if (!s) return false;
    s->Scale = scale;
    return true;
}

bool MaterialProperties::SetTextureOffset(std::string_view name, const glm::vec2& offset) {
    TextureSlot* s = Slot(name);
    if (!s) return false;
    s->Offset = offset;
    return true;
}

float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
    return Get(Floats_, name, fallback);
}
int MaterialProperties::GetInt(std::string_view name, int fallback) const {
    // Integers share the float map, so this also reads values stored by SetFloat, dropping the
    // fraction: 2.7 reads as 2.
    auto it = Floats_.find(name);
    return it == Floats_.end() ? fallback : int(it->second);
}
glm::vec4 MaterialProperties::GetColor(std::string_view name, const glm::vec4& fallback) const {
    return Get(Colors_, name, fallback);
}
glm::vec4 MaterialProperties::GetVector(std::string_view name, const glm::vec4& fallback) const {
    return Get(Vectors_, name, fallback);
}
std::string MaterialProperties::GetTexture(std::string_view name) const {
    auto it = Textures_.find(name);
    return it == Textures_.end() ? std::string() : it->second.Texture;
}
glm::vec2 MaterialProperties::GetTextureScale(std::string_view name) const {
    auto it = Textures_.find(name);
    // Matches the default in TextureSlot, so an absent texture and one with an untouched scale
    // read alike.
    return it == Textures_.end() ? glm::vec2(1.0f) : it->second.Scale;
}
glm::vec2 MaterialProperties::GetTextureOffset(std::string_view name) const {
    auto it = Textures_.find(name);
    return it == Textures_.end() ? glm::vec2(0.0f) : it->second.Offset;
}

bool MaterialProperties::HasProperty(std::string_view name) const {
    return HasFloat(name) || HasColor(name) || HasVector(name) || HasTexture(name);
}

void MaterialProperties::Apply(const MaterialProperties& overrides) {
    for (const auto& [k, v] : overrides.Floats_)
        Floats_[k] = v;
    for (const auto& [k, v] : overrides.Colors_)
        Colors_[k] = v;
    for (const auto& [k, v] : overrides.Vectors_)
        Vectors_[k] = v;
    // Replaces the whole slot, not single fields: an override that set only a texture name also
    // brings scale (1, 1) and offset (0, 0).
    for (const auto& [k, v] : overrides.Textures_)
        Textures_[k] = v;
}

bool MaterialProperties::Remove(std::string_view name) {
    bool any = false;
    // Each map is tried, without stopping at the first hit, since the name may be present in
    // several kinds.
    if (auto it = Floats_.find(name); it != Floats_.end()) Floats_.erase(it), any = true;
    if (auto it = Colors_.find(name); it != Colors_.end()) Colors_.erase(it), any = true;
    if (auto it = Vectors_.find(name); it != Vectors_.end()) Vectors_.erase(it), any = true;
    if (auto it = Textures_.find(name); it != Textures_.end()) Textures_.erase(it), any = true;
    return any;
}

void MaterialProperties::Clear() {
    Floats_.clear();
    Colors_.clear();
    Vectors_.clear();
    Textures_.clear();
}

bool MaterialProperties::Empty() const {
    return Floats_.empty() && Colors_.empty() && Vectors_.empty() && Textures_.empty();
}

bool operator==(const MaterialProperties& a, const MaterialProperties& b) {
    if (a.Floats_ != b.Floats_ || a.Colors_ != b.Colors_ || a.Vectors_ != b.Vectors_) return false;
    // Equal sizes must be established first: the loop advances `ib` in step with `a` without
    // testing for the end. Sorted keys make the pairwise walk sufficient.
    if (a.Textures_.size() != b.Textures_.size()) return false;
    auto ib = b.Textures_.begin();
    for (const auto& [k, v] : a.Textures_) {
        if (k != ib->first || !SameSlot(v, ib->second)) return false;
        ++ib;
    }
    return true;
}

} // namespace wh
