/*
 * Supplies colours by side index and lets configured fields replace the built-in ones. LoadFields
 * fills the two lists, Init then replaces a message list shorter than the palette with the
 * palette, and the lookups end in Pick, which wraps the index. Init has to follow LoadFields, or
 * it would copy the default palette into the message list.
 */
#include "game/battle/GroupColor.h"

#include "engine/core/FieldReader.h"
#include "game/data/PlayerData.h"
#include "game/framework/GlobalConst.h"

namespace game {

std::vector<glm::vec4> GroupColor::DefaultPalette() {
    static const int rgb[][3] = {
        {89, 50, 123},  {104, 35, 52},   {171, 19, 25},  {68, 66, 106},
        {87, 147, 139}, {21, 80, 152},   {188, 166, 21}, {215, 125, 22},
        {58, 55, 55},   {198, 181, 124}, {97, 62, 40},   {40, 120, 60}, // the twelfth side of the arena
    };
    std::vector<glm::vec4> out;
    for (const auto& c : rgb)
        out.emplace_back(float(c[0]) / 255.0f, float(c[1]) / 255.0f, float(c[2]) / 255.0f, 1.0f);
    return out;
}

glm::vec4 GroupColor::Pick(const std::vector<glm::vec4>& colors, int index) {
    if (colors.empty()) return glm::vec4(1.0f);
    const int n = int(colors.size());
    // In C++ the remainder keeps the sign of the index, hence the second step: with twelve
    // colours, 13 gives 1, while -1 gives -1 + 12 = 11.
    return colors[std::size_t(((index % n) + n) % n)];
}

void GroupColor::LoadFields(wh::FieldReader& fields) {
    auto read = [&](const char* key, std::vector<glm::vec4>& into) {
        if (!fields.Has(key)) return;
        const auto& list = fields.Fields()[key];
        if (!list.is_array()) {
            fields.Error(std::string("'") + key + "' must be a list of [r, g, b, a] colours");
            return;
        }
        // Cleared only after the value has proved to be a list, so a missing key or a wrong type
        // keeps the former colours. Entries with fewer than three numbers are dropped, which moves
        // the later colours down one index; a missing alpha counts as 1.
        into.clear();
        for (const auto& c : list)
            if (c.is_array() && c.size() >= 3)
                into.emplace_back(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                                  c.size() > 3 ? c[3].get<float>() : 1.0f);
    };
    read("GroupColor_Other", GroupColor_Other);
    read("GroupColor_Msg", GroupColor_Msg);
}

void GroupColor::Init() {
    if (GroupColor_Msg.size() < GroupColor_Other.size()) GroupColor_Msg = GroupColor_Other;
}

namespace {
int PlayerColorIndex() {
    const PlayerData* data = PlayerData::Instance();
    return data ? data->GroupColorIdx() : 0;
}
} // namespace

glm::vec4 GroupColor::ColorMsg(int index) const {
    // Message colours set shorter than the palette fall back to the palette itself.
    return Pick(GroupColor_Msg.size() < GroupColor_Other.size() ? GroupColor_Other : GroupColor_Msg, index);
}

glm::vec4 GroupColor::GroupColor_Self() const {
    return Color(PlayerColorIndex());
}

glm::vec4 GroupColor::GroupColorMsg_Self() const {
    return ColorMsg(PlayerColorIndex());
}

glm::vec4 GroupColor::LayerColor(int layer) const {
    // With twelve colours this is index 11. An empty palette gives -1, which Pick answers with
    // white before it reaches the modulo.
    if (layer == wh::GlobalConst::LAYER_FRIEND) return Color(int(GroupColor_Other.size()) - 1);
    return Color(layer);
}

} // namespace game
