#pragma once
// Named layers (0..31) as the game refers to them: "UI", "HideUI" and the
// battle's own layers. Cameras cull by layer mask.
#include <cstdint>
#include <string>
#include <string_view>

namespace wh {

class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int HideUI = 8;

    /// Layer index for a name, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// Name of a layer, or "" when the index is unnamed or out of range.
    static std::string LayerToName(int layer);
    /// Names a layer; false when the index is out of range.
    static bool SetLayerName(int layer, std::string_view name);
    /// Mask of the named layers; unknown names are ignored.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace wh
