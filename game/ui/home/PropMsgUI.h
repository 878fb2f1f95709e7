#pragma once
// The tooltip of a special drop: its title and description in a block that
// sizes itself to the text, placed beside the cell that opened it. The block
// sits above the cell when it fits in the upper half of the canvas and below
// it otherwise, and shifts inwards when it is too wide. A touch anywhere
// around it closes it (PropMsgClose).
//
// Arguments: [0] the entry (wh::DropPropData, kind Special), [1] the cell's
// world position (glm::vec3). A wrong or missing argument leaves the screen
// as it was and is logged.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/RectTransform.h"
#include "game/ui/home/PropMsgUIBase.h"

namespace game {

class PropMsgUI : public PropMsgUIBase {
public:
    static constexpr const char* NAME = "PropMsgUI";
    static constexpr std::uint32_t TitleText = 96;
    static constexpr std::uint32_t PlaceAfterFrames = 2; ///< the layout group sizes the block first

    glm::vec2 PointOffset{0.0f, 20.0f}; ///< units between the cell and the block

    /// Places the block by the stored cell position (runs two frames after a show).
    void ChangePos();
    /// The block's shift from the cell for a block of half size `h` on a
    /// canvas of half size `H`.
    static glm::vec2 Shift(glm::vec2 h, glm::vec2 H, glm::vec2 o);

    wh::RectTransform* Content() const { return RTContent.Get(); }
    glm::vec2 HalfCanvas() const { return HalfSize; }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;
    void OnClose() override;

private:
    wh::Ref<wh::RectTransform> RTContent;
    glm::vec2 HalfSize{0.0f};
    glm::vec3 ClickPointPos{0.0f};
};

} // namespace game
