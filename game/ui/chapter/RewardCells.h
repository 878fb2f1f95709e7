#pragma once
// The reward cells of the chapter pop-ups: copies of a DropItem template
// made under its parent as they are needed and reused; cells past the ones
// filled are hidden.
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/ConfigScripts/DropPropData.h"

namespace game {

class DropItem;

class RewardCells {
public:
    /// Takes the template (hidden from then on); its parent holds the cells.
    void Bind(wh::SceneObject* tpl);
    /// Shows cell `index` (made when needed) with `entry`.
    void Fill(std::size_t index, const wh::DropPropData& entry);
    /// Hides every cell from `count` on.
    void HideFrom(std::size_t count);
    /// What cell `index` shows; only meaningful below the filled count.
    const wh::DropPropData* Entry(std::size_t index) const;
    std::size_t Made() const { return Cells_.size(); }

private:
    wh::Ref<wh::SceneObject> Template_;
    std::vector<wh::Ref<DropItem>> Cells_;
    std::vector<wh::DropPropData> Entries_;
};

} // namespace game
