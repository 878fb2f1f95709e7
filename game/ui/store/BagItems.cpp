/*
 * Fills the item cells of the bag, sale and merge lists from shared prop and equipment data. The
 * free helpers look up the design rows and draw one PropItem, and the list items call them from
 * SetValue. SetValue also makes sure the child widgets are bound, so its callers need not do so.
 * Sale and merge items start ticked and report later changes by passing themselves to a callback,
 * which can then read Ticked.
 */
#include "game/ui/store/BagItems.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/home/PropItem.h"
#include "game/ui/store/StoreWidgets.h"

namespace game {

// The degree is a separate argument so that a piece can be drawn as it would look at another
// degree, which the merge result needs. A missing degree row falls back to colour type 1 and no
// stars, a missing base row to an empty icon name.
void ShowEquipCell(PropItem& cell, const FEquipData& piece, std::uint32_t degreeId) {
    const auto& degrees = wh::ConfigManager::Instance().EquipDegreeData;
    const wh::EquipDegreeData* degree = degrees ? degrees->GetData(degreeId) : nullptr;
    const wh::EquipData* base = piece.BaseData();
    cell.SetValue(base ? base->Icon : std::string(), degree ? degree->ColorType : 1,
                  degree ? degree->StarNum : 0);
    cell.SetHeroLv(piece.WearLevel());
    // The cell may have shown a stack before, so its old count is overwritten.
    cell.SetNum(std::string());
}

void ShowEquipCell(PropItem& cell, const FEquipData& piece) {
    ShowEquipCell(cell, piece, piece.DegreeID);
}

void ShowPropCell(PropItem& cell, const FPropData& stack) {
    const auto& props = wh::ConfigManager::Instance().PropData;
    const wh::PropData* row = props ? props->GetData(stack.PropID) : nullptr;
    cell.SetValue(row ? row->Icon : std::string(), row ? row->ColorType : 1, 0);
    cell.SetNum(wh::FloatExtension::ToShortFormat(stack.Num));
}

// ---- BagItem -------------------------------------------------------------------------

void BagItem::Bind() {
    // The click handler is added with +=, so a second pass would make one click run it twice.
    if (Bound_) return;
    Bound_ = true;
    BtnChoose = store::ChildComponent<wh::Button>(GetTransform(), "");
    mPropItem = store::ChildComponent<PropItem>(GetTransform(), "PropItem");
    if (wh::Button* b = BtnChoose.Get()) b->OnClick += wh::Delegate(this, &BagItem::BtnEvent_Choose);
}

PropItem* BagItem::Cell() {
    Bind();
    return mPropItem.Get();
}

// Dropping the other pointer leaves the item holding one kind of data at most, in step with
// bagType, which the click handler tests. A null stack leaves the cell's look as it was.
void BagItem::SetValue(std::shared_ptr<FPropData> stack) {
    bagType = BagType::Prop;
    mEqupData.reset();
    mPropData = std::move(stack);
    if (PropItem* cell = Cell(); cell && mPropData) ShowPropCell(*cell, *mPropData);
}

void BagItem::SetValue(std::shared_ptr<FEquipData> piece) {
    bagType = BagType::Equip;
    mPropData.reset();
    mEqupData = std::move(piece);
    if (PropItem* cell = Cell(); cell && mEqupData) ShowEquipCell(*cell, *mEqupData);
}

void BagItem::BtnEvent_Choose() {
    if (bagType != BagType::Equip || !mEqupData) return; // a stack cell does nothing
    UIManager::Instance().ShowGameUI("EquipTipsUI", wh::Args::Of(mEqupData->UID, mEqupData->SlotType,
                                                                 mEqupData->HeroUID, mEqupData->EquipType));
}

// ---- BagToggleItem ---------------------------------------------------------------

void BagToggleItem::SetOn(bool on) {
    if (wh::LayoutElement* layout = GetObject().GetComponent<wh::LayoutElement>()) {
        layout->PreferredWidth = on ? MaxWidth : MinWidth;
        // The new preferred width needs a layout pass to move the neighbours, hence the request.
        wh::LayoutRebuilder::MarkDirty(GetTransform());
    }
}

// ---- SaleItem ----------------------------------------------------------------------

void SaleItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    TogSale = store::ChildComponent<wh::Toggle>(GetTransform(), "TogSale");
    mPropItem = store::ChildComponent<PropItem>(GetTransform(), "PropItem");
    if (wh::Toggle* t = TogSale.Get()) t->OnValueChanged += wh::Delegate(this, &SaleItem::TogEvent_Change);
}

// False until Bind has found the toggle, since this const query does not bind.
bool SaleItem::Ticked() const {
    const wh::Toggle* t = TogSale.Get();
    return t && t->IsOn();
}

void SaleItem::SetValue(std::shared_ptr<FPropData> stack, std::function<void(SaleItem&)> changed) {
    Bind();
    bagType = BagType::Prop;
    mEqupData.reset();
    mPropData = std::move(stack);
    eventChangeSaleState = std::move(changed);
    // Set silently: a notification here would reach the new callback before SalePrice below is
    // updated. The owner therefore has to count the initial tick itself.
    if (wh::Toggle* t = TogSale.Get()) t->SetIsOnWithoutNotify(true);
    const auto& props = wh::ConfigManager::Instance().PropData;
    const wh::PropData* row = props && mPropData ? props->GetData(mPropData->PropID) : nullptr;
    // The price covers the whole stack: a unit price of 3 and 20 pieces give 60.
    SalePrice = row && mPropData ? static_cast<float>(row->SalePrice * mPropData->Num) : 0.0f;
    if (PropItem* cell = mPropItem.Get(); cell && mPropData) ShowPropCell(*cell, *mPropData);
}

void SaleItem::SetValue(std::shared_ptr<FEquipData> piece, std::function<void(SaleItem&)> changed) {
    Bind();
    bagType = BagType::Equip;
    mPropData.reset();
    mEqupData = std::move(piece);
    eventChangeSaleState = std::move(changed);
    if (wh::Toggle* t = TogSale.Get()) t->SetIsOnWithoutNotify(true);
    const wh::EquipDegreeData* degree = mEqupData ? mEqupData->DegreeData() : nullptr;
    // An item holds one piece, so the degree row's price is used as it stands; no row means 0.
    SalePrice = degree ? degree->SalePrice : 0.0f;
    if (PropItem* cell = mPropItem.Get(); cell && mEqupData) ShowEquipCell(*cell, *mEqupData);
}

// The callback gets the item rather than the flag and can ask Ticked for the new state.
void SaleItem::TogEvent_Change(bool /*on*/) {
    if (eventChangeSaleState) eventChangeSaleState(*this);
}

// ---- DegreeOneKeyItem ------------------------------------------------------------

void DegreeOneKeyItem::Bind() {
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& root = GetTransform();
    propItem_Start = store::ChildComponent<PropItem>(root, "Start");
    propItem_Prop0 = store::ChildComponent<PropItem>(root, "Prop0");
    propItem_Prop1 = store::ChildComponent<PropItem>(root, "Prop1");
    propItem_End = store::ChildComponent<PropItem>(root, "End");
    TogChoose = store::ChildComponent<wh::Toggle>(root, "TogChoose");
    if (wh::Toggle* t = TogChoose.Get())
        t->OnValueChanged += wh::Delegate(this, &DegreeOneKeyItem::TogEvent_Choose);
}

bool DegreeOneKeyItem::Ticked() const {
    const wh::Toggle* t = TogChoose.Get();
    return t && t->IsOn();
}

void DegreeOneKeyItem::SetValue(std::shared_ptr<FEquipData> start, std::shared_ptr<FEquipData> prop0,
                                std::shared_ptr<FEquipData> prop1,
                                std::function<void(DegreeOneKeyItem&)> changed) {
    Bind();
    mPropStart = std::move(start);
    mProp0 = std::move(prop0);
    mProp1 = std::move(prop1);
    eventChangeState = std::move(changed);
    if (wh::Toggle* t = TogChoose.Get()) t->SetIsOnWithoutNotify(true);
    const wh::EquipDegreeData* degree = mPropStart ? mPropStart->DegreeData() : nullptr;
    // If the start piece's degree row has TargetID 5, the three input cells use the piece's own
    // degree and the End cell uses 5. Without a row the target is 0.
    TargetDegreeID = degree ? degree->TargetID : 0;
    // With no start piece the tick, callback and target are already reset, and the cells are not
    // redrawn.
    if (!mPropStart) return;
    // The materials show as the piece they merge into, as the start piece does.
    for (const auto* cell : {&propItem_Start, &propItem_Prop0, &propItem_Prop1})
        if (PropItem* c = cell->Get()) ShowEquipCell(*c, *mPropStart);
    if (PropItem* c = propItem_End.Get()) ShowEquipCell(*c, *mPropStart, TargetDegreeID);
}

void DegreeOneKeyItem::TogEvent_Choose(bool /*on*/) {
    if (eventChangeState) eventChangeState(*this);
}

} // namespace game
