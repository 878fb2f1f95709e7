/*
 * Turns each show of the screen into a toast and recycles the toast items. ShowHint ends the
 * current toast, takes an item from the pool or copies the template, and puts it at the front of
 * the list; when its fade is over, RecoveryItem moves it to the pool.
 */
#include "game/ui/home/HintUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/CommonFunction.h"

namespace game {

std::string& HintUI::NeedShowInfo() {
    return CommonFunction::HintNeedShowInfo;
}

void HintUI::OnInitialize(wh::Transform& uiRoot) {
    HintUIBase::OnInitialize(uiRoot);
    CanOpenRepeat = true;
    if (wh::SceneObject* tpl = Gobj_HintItem.Get()) tpl->SetActive(false);
}

void HintUI::OnShow(const wh::Args& /*paras*/) {
    // The text is not cleared, so another show without a new text repeats the last toast; an empty
    // text shows none.
    if (!NeedShowInfo().empty()) ShowHint(NeedShowInfo());
}

std::vector<HintItem*> HintUI::HintItems() const {
    std::vector<HintItem*> out;
    for (const auto& ref : _hintItems)
        if (HintItem* item = ref.Get()) out.push_back(item);
    return out;
}

void HintUI::ShowHint(const std::string& info) {
    wh::Log::Info("hint: " + info); // what the player was told, for the log
    // Only MAX_HINT_COUNT toasts are live: the oldest ends now. One that is
    // already ending keeps its fade and still returns to the pool once.
    if (!_hintItems.empty()) {
        wh::Ref<HintItem> oldest = _hintItems.back();
        _hintItems.pop_back();
        // The ended toast has left the list but joins the pool only after its 0.3 second fade. A
        // new toast within that time needs another item, so quick calls enlarge the pool. If it
        // was already ending, this callback is dropped and the earlier one returns it.
        if (HintItem* item = oldest.Get()) item->EndAnimation([this](HintItem& done) { RecoveryItem(done); });
    }
    HintItem* item = TakeItem();
    if (!item) {
        wh::Log::Error("HintUI: no toast template, the toast \"" + info + "\" is not shown");
        return;
    }
    item->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Must precede SortPosition: a pooled item still has isEnd set from its last use, and only
    // SetInfo clears it.
    item->SetInfo(info, [this](HintItem& done) { RecoveryItem(done); });
    _hintItems.insert(_hintItems.begin(), wh::Ref<HintItem>(item));
    SortPosition();
}

// Pool entries whose item no longer exists are dropped on the way. Returns null when the template,
// its parent or the copy's HintItem is absent, which ShowHint logs.
HintItem* HintUI::TakeItem() {
    while (!_recoveryItems.empty()) {
        wh::Ref<HintItem> ref = _recoveryItems.front();
        _recoveryItems.pop_front();
        if (HintItem* item = ref.Get()) {
            item->GetTransform().SetAsLastSibling(); // drawn over the one still fading
            return item;
        }
    }
    wh::SceneObject* tpl = Gobj_HintItem.Get();
    wh::SceneObject* content = Gobj_Content.Get();
    if (!tpl || !content) return nullptr;
    wh::SceneObject* copy = CommonFunction::InstantiateGameObject(tpl, &content->GetTransform());
    if (!copy) return nullptr;
    copy->SetActive(true);
    return copy->GetComponent<HintItem>();
}

// A single live toast starts with a = 0, drops to -1 and lands at y = -70. This also undoes the
// rise a pooled item made last time, from -70 to 130.
void HintUI::SortPosition() {
    // From the oldest entry to the newest; an ending toast keeps its row.
    int a = static_cast<int>(_hintItems.size()) - 1;
    for (auto it = _hintItems.rbegin(); it != _hintItems.rend(); ++it) {
        HintItem* item = it->Get();
        if (!item) continue;
        if (!item->IsEnd()) a -= 1;
        item->GetTransform().SetLocalPosition({0.0f, static_cast<float>(a) * RowSpacing, 0.0f});
    }
}

// A toast that timed out is still in the list, while one replaced by ShowHint is not; both cases
// end here. The duplicate check matters because an item pooled twice could be handed to two
// toasts.
void HintUI::RecoveryItem(HintItem& item) {
    const auto same = [&](const wh::Ref<HintItem>& r) { return r.Get() == &item; };
    _hintItems.erase(std::remove_if(_hintItems.begin(), _hintItems.end(), same), _hintItems.end());
    if (std::none_of(_recoveryItems.begin(), _recoveryItems.end(), same))
        _recoveryItems.push_back(wh::Ref<HintItem>(&item));
}

} // namespace game
