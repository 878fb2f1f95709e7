#pragma once
// The army page: a 3D preview of the hero in use in the army's colour, the
// rank and grade progress, the territory income, and the palette from which
// the player picks the army colour. The menu battle behind the home is
// hidden while the page is up, back on close when it was up before, and
// rebuilt on close when the colour changed. Closing always tells the arena
// page (UI_UPDATA_GROUPCOLOR) to re-tint.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/ui/progression/HeroShowManager.h"
#include "game/ui/pvp/GroupMsgUIBase.h"

namespace game {

class GroupColorItem;

class GroupMsgUI : public GroupMsgUIBase {
public:
    static constexpr const char* NAME = "GroupMsgUI";
    static constexpr std::uint32_t RevenueText = 15; ///< "{0}" income per minute
    /// Height the rest of the page takes from the canvas: the colour list gets the remainder.
    static constexpr float ReservedHeight = 175 + 530 + 30;

    /// Chooses palette index `idx` for the army (an index outside the palette is logged and ignored).
    void OnChooseColor(int idx);
    const std::vector<wh::Ref<GroupColorItem>>& Colors() const { return ColorList; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    void InitColor();
    void RankMsg();
    void BtnEvnt_BtnReturn();
    void BtnEvnt_BtnChangeAction() {}

    HeroShowType showType = HeroShowType::Hero;
    std::vector<wh::Ref<GroupColorItem>> ColorList;
    std::vector<glm::vec4> AllColor;
    glm::vec4 OldColor{1.0f};
    bool MenuWasShown_ = false; ///< the menu battle was up when the page opened
};

} // namespace game
