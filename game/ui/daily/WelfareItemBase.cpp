/*
 * Supplies the reward cells, stored rolls and claim buttons on which the concrete rows build. A
 * row gets its rewards from RollOnce, passes them to ShowRewards, which also works out whether
 * doubling is allowed, and then calls ShowButtons. A press on either claim button reaches the
 * row's own Claim with 1 or 2 as multiplier.
 */
#include "game/ui/daily/WelfareItemBase.h"

#include "engine/assets/Instantiator.h"
#include "engine/platform/Preferences.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/ui/daily/DailyWidgets.h"

namespace game {

using daily::Child;

// A single qualifying entry is enough for the whole list; an empty list gives false.
bool WelfareItemBase::CanDouble(const std::vector<wh::DropPropData>& rewards) {
    const auto& props = wh::ConfigManager::Instance().PropData;
    for (const wh::DropPropData& entry : rewards) {
        switch (entry.PropType) {
        case wh::PropType::Gold:
        case wh::PropType::Gem:
        case wh::PropType::Equip:
        case wh::PropType::RankExp:
        case wh::PropType::GradeExp:
            return true;
        case wh::PropType::Prop:
            // Without the item table, or without a row for this item, the entry doesn't qualify
            // and the search goes on.
            if (const wh::PropData* row = props ? props->GetData(entry.PropID) : nullptr; row && row->CanMultip == 1)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

std::vector<wh::DropPropData> WelfareItemBase::RollOnce(const std::string& key, const std::string& day,
                                                        std::uint32_t dropId) {
    const std::string stored = wh::Preferences::GetString(key);
    // The drop id is part of the head, so a changed drop rolls anew within the same day. The
    // closing semicolon keeps drop 7 from matching a stored drop 71.
    const std::string head = day + ";" + std::to_string(dropId) + ";";
    if (stored.rfind(head, 0) == 0) return PlayerData::ParseTreasureDropProps(stored.substr(head.size()));
    PlayerData* data = PlayerData::Existing();
    std::vector<wh::DropPropData> rolled = data ? data->RollDrop(dropId) : std::vector<wh::DropPropData>{};
    std::string text = head;
    // Entries are written as id, type, count and joined by colons: two entries might read
    // "12,1,50:13,1,2" after the head. ParseTreasureDropProps has to accept this layout, so change
    // both together.
    for (std::size_t i = 0; i < rolled.size(); ++i) {
        if (i) text += ':';
        text += std::to_string(rolled[i].PropID) + ',' + std::to_string(int(rolled[i].PropType)) + ',' +
                std::to_string(rolled[i].PropNum);
    }
    wh::Preferences::SetString(key, text);
    return rolled;
}

void WelfareItemBase::Awake() {
    Bind();
}

// Called from several entry points because a row may be filled before Awake or Start has run; the
// flag makes repeats harmless.
void WelfareItemBase::Bind() {
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& root = GetTransform();
    TextName = Child<wh::Text>(root, "TextName");
    ObjPropItem = daily::ChildObject(root, "Awards/PropItem");
    BtnCantGetAward = Child<wh::Button>(root, "BtnCantGetAward");
    BtnGetAward = Child<wh::Button>(root, "BtnGetAward");
    BtnDoubleAward = Child<wh::Button>(root, "BtnDoubleAward");
    BtnFinished = Child<wh::Button>(root, "BtnFinished");
    daily::Show(ObjPropItem, false);
}

void WelfareItemBase::Start() {
    Bind();
    // Adding the handlers a second time would make one press claim twice.
    if (Started_) return;
    Started_ = true;
    if (wh::Button* b = BtnCantGetAward.Get()) b->OnClick += wh::Delegate(this, &WelfareItemBase::BtnEvnt_CantGetBound);
    if (wh::Button* b = BtnGetAward.Get()) b->OnClick += wh::Delegate(this, &WelfareItemBase::BtnEvnt_Get);
    if (wh::Button* b = BtnDoubleAward.Get()) b->OnClick += wh::Delegate(this, &WelfareItemBase::BtnEvnt_Double);
}

void WelfareItemBase::ShowRewards(std::vector<wh::DropPropData> rewards) {
    Bind();
    AllDropData_ = std::move(rewards);
    dropCount = int(AllDropData_.size());
    checkCanDouble = CanDouble(AllDropData_);
    wh::SceneObject* tpl = ObjPropItem.Get();
    for (std::size_t i = 0; i < AllDropData_.size(); ++i) {
        if (i >= dropItemList.size()) {
            wh::SceneObject* copy = tpl ? wh::Instantiate(*tpl, tpl->GetTransform().Parent()) : nullptr;
            // Without a copy the remaining rewards get no cell, but AllDropData_ still holds them
            // and a claim passes them on.
            if (!copy) break;
            copy->SetName("PropItem" + std::to_string(i));
            dropItemList.emplace_back(copy->GetOrAddComponent<DropItem>());
        }
        if (DropItem* cell = dropItemList[i].Get()) {
            // The template is hidden in Bind and cells may have been hidden by a shorter list, so
            // each one is switched on again.
            cell->GetObject().SetActive(true);
            cell->SetValue(AllDropData_[i]);
        }
    }
    // Cells are kept for reuse: going from five rewards to three refills cells 0 to 2 and hides 3
    // and 4.
    for (std::size_t i = AllDropData_.size(); i < dropItemList.size(); ++i)
        if (DropItem* cell = dropItemList[i].Get()) cell->GetObject().SetActive(false);
}

// Call after ShowRewards, which sets checkCanDouble. An unclaimed, claimable row with doubling
// shows both claim buttons; claimed hides all but BtnFinished.
void WelfareItemBase::ShowButtons(bool claimed, bool claimable) {
    daily::Show(BtnFinished, claimed);
    daily::Show(BtnCantGetAward, !claimed && !claimable);
    daily::Show(BtnGetAward, !claimed && claimable);
    daily::Show(BtnDoubleAward, !claimed && claimable && checkCanDouble);
}

} // namespace game
