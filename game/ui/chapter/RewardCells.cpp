/*
 * Grows two parallel lists on demand, the cell objects and the entries they show, so that one
 * index addresses both; filling past the end makes the gap cells too.
 */
#include "game/ui/chapter/RewardCells.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/framework/CommonFunction.h"
#include "game/ui/home/DropItem.h"

namespace game {

void RewardCells::Bind(wh::SceneObject* tpl) {
    Template_ = wh::Ref<wh::SceneObject>(tpl);
    if (tpl) tpl->SetActive(false);
}

void RewardCells::Fill(std::size_t index, const wh::DropPropData& entry) {
    wh::SceneObject* tpl = Template_.Get();
    // With no cells yet, Fill(2, entry) makes cells 0, 1 and 2. Cell and entry are appended
    // together only after a copy succeeds, so the lists keep equal length even on failure.
    while (Cells_.size() <= index) {
        DropItem* cell = tpl ? CommonFunction::InstantiateObject<DropItem>(tpl, tpl->GetTransform().Parent()) : nullptr;
        if (!cell) {
            wh::Log::Error("RewardCells: no DropItem template to make a reward cell from");
            return;
        }
        Cells_.emplace_back(cell);
        Entries_.emplace_back();
    }
    Entries_[index] = entry;
    if (DropItem* cell = Cells_[index].Get()) {
        cell->GetObject().SetActive(true);
        cell->SetValue(entry);
    }
}

void RewardCells::HideFrom(std::size_t count) {
    for (std::size_t i = count; i < Cells_.size(); ++i)
        if (DropItem* cell = Cells_[i].Get()) cell->GetObject().SetActive(false);
}

// Hidden cells keep their old entry. The pointer is into a vector, so a later Fill that adds cells
// can invalidate it.
const wh::DropPropData* RewardCells::Entry(std::size_t index) const {
    return index < Entries_.size() ? &Entries_[index] : nullptr;
}

} // namespace game
