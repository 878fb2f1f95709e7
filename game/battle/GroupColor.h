#pragma once
// The army palette: every army takes its colour from it by index, neutral
// soldiers not yet taken in wear FreedomColor, and army names in messages
// take the colour of the same index from GroupColor_Msg. The arena colours
// twelve sides (indexes 0 to 11), so the default palette holds twelve.
#include <cstddef>
#include <vector>

#include <glm/vec4.hpp>

#include "game/framework/MonoSingleton.h"

namespace game {

class GroupColor : public MonoSingleton<GroupColor> {
public:
    glm::vec4 FreedomColor{1.0f};
    std::vector<glm::vec4> GroupColor_Other = DefaultPalette();
    std::vector<glm::vec4> GroupColor_Msg;

    static std::vector<glm::vec4> DefaultPalette();

    /// Palette colour `index`; an index past either end wraps round the
    /// palette instead of reading outside it (white for an empty palette).
    glm::vec4 Color(int index) const { return Pick(GroupColor_Other, index); }
    glm::vec4 ColorMsg(int index) const;
    /// The player's army colour (the player's chosen index).
    glm::vec4 GroupColor_Self() const;
    glm::vec4 GroupColorMsg_Self() const;
    /// The colour of side `layer`: the palette by index, the friendly side the last colour.
    glm::vec4 LayerColor(int layer) const;

    void Init() override;

protected:
    void LoadFields(wh::FieldReader& fields) override;

private:
    static glm::vec4 Pick(const std::vector<glm::vec4>& colors, int index);
};

} // namespace game
