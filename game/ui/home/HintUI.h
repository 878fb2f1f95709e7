#pragma once
// The toast layer. Any code shows a short message with
// CommonFunction::ShowHint(text), which keeps the text in NeedShowInfo and
// shows this screen; it accepts a show while shown, so each call makes a new
// toast. One toast is live at a time: a new one ends the previous at once,
// which fades out and rises beneath the new one. Toast items are pooled for
// the run.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/home/HintItem.h"
#include "game/ui/home/HintUIBase.h"

namespace game {

class HintUI : public HintUIBase {
public:
    static constexpr const char* NAME = "HintUI";
    static constexpr int MAX_HINT_COUNT = 1;         ///< toasts live at once
    static constexpr float MAX_HINTITEM_HEIGHT = 80; ///< units
    static constexpr float RowSpacing = 70;          ///< units between stacked toasts

    /// The text of the toast the next show makes (kept after the show).
    static std::string& NeedShowInfo();

    void ShowHint(const std::string& info);
    void RecoveryItem(HintItem& item);
    void SortPosition();

    /// Live or ending toasts, newest first.
    std::vector<HintItem*> HintItems() const;
    std::size_t PoolSize() const { return _recoveryItems.size(); }

protected:
    void OnInitialize(wh::Transform& uiRoot) override;
    void OnShow(const wh::Args& paras) override;

private:
    HintItem* TakeItem();

    std::vector<wh::Ref<HintItem>> _hintItems;    ///< newest first
    std::deque<wh::Ref<HintItem>> _recoveryItems; ///< first in, first out
};

} // namespace game
