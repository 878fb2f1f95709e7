/*
 * Keeps one program-wide table of 32 layer names, which lookups and masks read and SetLayerName
 * changes, so a rename affects every later lookup.
 */
#include "engine/core/Layers.h"

#include <array>

namespace wh {

namespace {
std::array<std::string, Layers::Count>& Names() {
    // Slots not named here stay empty, which marks them as unnamed.
    static std::array<std::string, Layers::Count> names = [] {
        std::array<std::string, Layers::Count> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "HideUI";
        n[9] = "Unit";
        n[10] = "Ground";
        n[11] = "Effect";
        n[12] = "Preview";
        return n;
    }();
    return names;
}
} // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    // Empty slots are skipped so that "" finds no layer; if two layers share a name, the lower
    // index wins.
    for (int i = 0; i < Count; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return Names()[layer];
}

bool Layers::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= Count) return false;
    Names()[layer] = std::string(name);
    return true;
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        // "UI" and "HideUI" give 1 << 5 | 1 << 8 = 32 + 256 = 288. The unsigned 1 keeps layer 31
        // valid.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

} // namespace wh
