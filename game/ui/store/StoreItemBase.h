#pragma once
// A row of the store: one free, weal or gift-bag row of the store table with
// the buy button of its price kind (video, gold, gems or real money), the
// countdown that replaces it for `Refresh` seconds after each purchase
// (measured from the saved purchase time, so it runs on across runs) and
// the limit button of a row that has reached its limit.
//
// Children found by name: "BtnCountDown" (with "Text"), "BtnAD", "BtnGold"
// and "BtnGem" (each with "Icon" and "Text"), "BtnCash" (with "Text"),
// "BtnLimit" (optional); free and weal rows "PropItem" (the item cell),
// weal rows "Random" (the placeholder while the slot waits for its draw);
// gift bags "Icon", "Name", "Des", "Limit" (with "Text").
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ConfigScripts/ConfigEnums.h"
#include "game/services/Product.h"

namespace wh {
class StoreData;
class CashData;
} // namespace wh

namespace game {

class PropItem;
class StoreItemBase;

class StoreItemBase : public wh::Behaviour {
public:
    using RowCallback = std::function<void(StoreItemBase& row)>;

    static constexpr int FreeType = 1, WealType = 2, GiftBagType = 3;
    static constexpr std::uint32_t LeftText = 65, LimitText = 66;

    /// The price icon's sprite when the player can pay and when not; empty
    /// keeps the layout's picture (a short price then shows it half faded).
    std::string Spr_True, Spr_False;

    virtual void SetValue(const wh::StoreData& row, RowCallback callback);
    virtual void UpdateValue();
    virtual void UpdateBtn(int needtime);
    virtual void BtnEvent_Cash();
    virtual void BtnEvent_Gold();
    virtual void BtnEvent_AD();
    virtual void BtnEvent_CountDown() {}
    void BtnEvent_Gem();
    void BtnEvent_Limit();
    bool CheckCanBuy();
    void UpdatePrice();
    void UpdateTime();
    /// The grant of a paid or watched row.
    void OnBuySuccess();
    /// The answer of a real-money purchase: grants only the row's own product.
    void OnBuySuccess(bool success, const Product& product);

    std::uint32_t StoreID() const;
    const wh::StoreData* Row() const { return curStoreData; }
    wh::SpendTypeEnum SpendType() const { return spendtype; }
    int NeedTime() const { return needtime_; }
    bool CountingDown() const { return counting_; }
    int CanBuyCount() const { return curCanBuyCount; }

    void Awake() override { Bind(); }
    void Update() override;
    void OnDisable() override { counting_ = false; }

protected:
    virtual void Bind();
    void ShowCountDown(int needtime);
    void HideAllButtons();
    PropItem* Cell();

    bool Bound_ = false;
    const wh::StoreData* curStoreData = nullptr;
    const wh::CashData* cashData = nullptr;
    wh::SpendTypeEnum spendtype = wh::SpendTypeEnum::Gold;
    std::uint64_t LastBuyTime = 0;
    wh::Ref<wh::Button> BtnCountDown, BtnAD, BtnGold, BtnGem, BtnCash, BtnLimit, CurBuyBtn;
    wh::Ref<wh::Image> ImgGold, ImgGem;
    wh::Ref<wh::Text> TextGold, TextGem, TextCash, TextCountDown;
    wh::Ref<wh::SceneObject> Obj_Cell;
    RowCallback CallBackFunc;
    int curCanBuyCount = -1;

private:
    void CountDownStep();
    bool counting_ = false;
    int needtime_ = 0;
    float wait_ = 0;
};

class StoreFreeItem : public StoreItemBase {
public:
    void SetValue(const wh::StoreData& row, RowCallback callback) override;
    void UpdateValue() override;
};

class StoreWealItem : public StoreItemBase {
public:
    void SetValue(const wh::StoreData& row, RowCallback callback) override;
    void UpdateBtn(int needtime) override;
    /// Shows the placeholder alone: the slot has no row.
    void ShowEmpty();

protected:
    void Bind() override;
    wh::Ref<wh::SceneObject> ObjRandom;
};

class StoreGiftBagItem : public StoreItemBase {
public:
    void SetValue(const wh::StoreData& row, RowCallback callback) override;
    void UpdateValue() override;

protected:
    void Bind() override;
    wh::Ref<wh::Image> ImgIcon;
    wh::Ref<wh::Text> TxtName, TxtDes, TxtLimit;
    wh::Ref<wh::SceneObject> ObjLimit;
};

/// The cell of a free or weal row's first content.
void ShowStoreCell(PropItem& cell, const wh::StoreData& row, bool weal);

} // namespace game
