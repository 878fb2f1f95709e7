#pragma once
// The row components of the bag and its one-key pop-ups.
//
// BagItem: a bag cell ("PropItem" item cell; the row's own button is BtnChoose).
// BagToggleItem: a bag tab whose layout width is 130 when on and 118 when off.
// SaleItem: a row of the one-key sale ("TogSale" tick, "PropItem" cell).
// DegreeOneKeyItem: a triple of the one-key upgrade ("Start", "Prop0",
// "Prop1", "End" cells and the "TogChoose" tick).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/data/FEquipData.h"
#include "game/data/FPropData.h"

namespace game {

class PropItem;

enum class BagType : std::int32_t { All = 0, Equip = 1, Prop = 2 };

/// Fills an item cell with an unworn piece: its icon, its degree's colour
/// and stars, its wear level, no count.
void ShowEquipCell(PropItem& cell, const FEquipData& piece);
/// The same with the colour and stars of degree `degreeId` instead.
void ShowEquipCell(PropItem& cell, const FEquipData& piece, std::uint32_t degreeId);
/// Fills an item cell with a stack: icon, colour, no stars, count.
void ShowPropCell(PropItem& cell, const FPropData& stack);

class BagItem : public wh::Behaviour {
public:
    BagType bagType = BagType::Prop;
    std::shared_ptr<FPropData> mPropData;
    std::shared_ptr<FEquipData> mEqupData;

    void SetValue(std::shared_ptr<FPropData> stack);
    void SetValue(std::shared_ptr<FEquipData> piece);
    void BtnEvent_Choose();
    PropItem* Cell();

    void Awake() override { Bind(); }

private:
    void Bind();
    bool Bound_ = false;
    wh::Ref<wh::Button> BtnChoose;
    wh::Ref<PropItem> mPropItem;
};

class BagToggleItem : public wh::Behaviour {
public:
    static constexpr float MaxWidth = 130, MinWidth = 118;
    void SetOn(bool on);
};

class SaleItem : public wh::Behaviour {
public:
    BagType bagType = BagType::Prop;
    std::shared_ptr<FPropData> mPropData;
    std::shared_ptr<FEquipData> mEqupData;
    float SalePrice = 0;
    std::function<void(SaleItem&)> eventChangeSaleState;

    void SetValue(std::shared_ptr<FPropData> stack, std::function<void(SaleItem&)> changed);
    void SetValue(std::shared_ptr<FEquipData> piece, std::function<void(SaleItem&)> changed);
    bool Ticked() const;
    wh::Toggle* Tick() { return Bind(), TogSale.Get(); }
    void TogEvent_Change(bool on);

    void Awake() override { Bind(); }

private:
    void Bind();
    bool Bound_ = false;
    wh::Ref<wh::Toggle> TogSale;
    wh::Ref<PropItem> mPropItem;
};

class DegreeOneKeyItem : public wh::Behaviour {
public:
    std::shared_ptr<FEquipData> mPropStart, mProp0, mProp1;
    std::uint32_t TargetDegreeID = 0;
    std::function<void(DegreeOneKeyItem&)> eventChangeState;

    void SetValue(std::shared_ptr<FEquipData> start, std::shared_ptr<FEquipData> prop0,
                  std::shared_ptr<FEquipData> prop1, std::function<void(DegreeOneKeyItem&)> changed);
    bool Ticked() const;
    wh::Toggle* Tick() { return Bind(), TogChoose.Get(); }
    void TogEvent_Choose(bool on);

    void Awake() override { Bind(); }

private:
    void Bind();
    bool Bound_ = false;
    wh::Ref<PropItem> propItem_Start, propItem_Prop0, propItem_Prop1, propItem_End;
    wh::Ref<wh::Toggle> TogChoose;
};

} // namespace game
