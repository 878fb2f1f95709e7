/*
 * Carries a store row from display to grant. SetValue takes a table row and settles how it is
 * paid; the virtual UpdateValue then paints the price and works out the remaining wait, which
 * Update counts down before calling the row's callback. The buy handlers pass through CheckCanBuy,
 * take the payment or start a video or purchase, and end in the argument-free OnBuySuccess. The
 * free, weal and gift-bag rows extend these hooks with their limits, cells and placeholder.
 * curStoreData is a borrowed pointer into the table, and null marks a row without content.
 */
#include "game/ui/store/StoreItemBase.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/formats/TextFormat.h"
#include "engine/platform/Clock.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/data/PlayerData.h"
#include "game/framework/CommonFunction.h"
#include "game/framework/FloatExtension.h"
#include "game/framework/GlobalConst.h"
#include "game/framework/ResourceManager.h"
#include "game/services/GameADManager.h"
#include "game/services/Purchaser.h"
#include "game/ui/home/PropItem.h"
#include "game/ui/store/StoreUI.h"
#include "game/ui/store/StoreWidgets.h"

namespace game {

namespace {

// The sprite is loaded by its bare name but set under the prefixed one. Without a resource manager
// the load is skipped and the name is still set.
void SetSprite(wh::Image* image, const std::string& name) {
    if (!image) return;
    if (ResourceManager* resources = ResourceManager::Instance()) resources->LoadSprite(name);
    image->SetSprite(std::string(ResourceManager::ImagePrefix) + name);
}

} // namespace

// ---- the base row ---------------------------------------------------------------

void StoreItemBase::Bind() {
    // Awake, SetValue and Cell can each get here first. A second pass would add the click handlers
    // again, and one click would then buy twice.
    if (Bound_) return;
    Bound_ = true;
    wh::Transform& root = GetTransform();
    BtnCountDown = store::ChildComponent<wh::Button>(root, "BtnCountDown");
    BtnAD = store::ChildComponent<wh::Button>(root, "BtnAD");
    BtnGold = store::ChildComponent<wh::Button>(root, "BtnGold");
    BtnGem = store::ChildComponent<wh::Button>(root, "BtnGem");
    BtnCash = store::ChildComponent<wh::Button>(root, "BtnCash");
    BtnLimit = store::ChildComponent<wh::Button>(root, "BtnLimit");
    ImgGold = store::ChildComponent<wh::Image>(root, "BtnGold/Icon");
    ImgGem = store::ChildComponent<wh::Image>(root, "BtnGem/Icon");
    TextGold = store::ChildComponent<wh::Text>(root, "BtnGold/Text");
    TextGem = store::ChildComponent<wh::Text>(root, "BtnGem/Text");
    TextCash = store::ChildComponent<wh::Text>(root, "BtnCash/Text");
    TextCountDown = store::ChildComponent<wh::Text>(root, "BtnCountDown/Text");
    Obj_Cell = store::Child(root, "PropItem");
    // A layout may leave out some of these buttons, and a missing one simply gets no handler.
    auto bind = [](const wh::Ref<wh::Button>& b, wh::Delegate<void()> d) {
        if (wh::Button* button = b.Get()) button->OnClick += d;
    };
    bind(BtnCountDown, wh::Delegate(this, &StoreItemBase::BtnEvent_CountDown));
    bind(BtnAD, wh::Delegate(this, &StoreItemBase::BtnEvent_AD));
    bind(BtnGold, wh::Delegate(this, &StoreItemBase::BtnEvent_Gold));
    bind(BtnGem, wh::Delegate(this, &StoreItemBase::BtnEvent_Gem));
    bind(BtnCash, wh::Delegate(this, &StoreItemBase::BtnEvent_Cash));
    bind(BtnLimit, wh::Delegate(this, &StoreItemBase::BtnEvent_Limit));
}

PropItem* StoreItemBase::Cell() {
    Bind();
    wh::SceneObject* cell = Obj_Cell.Get();
    return cell ? cell->GetComponent<PropItem>() : nullptr;
}

// 0 stands for a row without content; StoreUI compares this ID when it looks for weal rows already
// on show.
std::uint32_t StoreItemBase::StoreID() const {
    return curStoreData ? curStoreData->ID : 0;
}

// Set the row and callback before UpdateValue, which reads them. That call is virtual, so a
// derived row's limit handling has already run when its own SetValue continues. The count of -1
// holds until a gift bag works out its real one.
void StoreItemBase::SetValue(const wh::StoreData& row, RowCallback callback) {
    Bind();
    curStoreData = &row;
    CallBackFunc = std::move(callback);
    curCanBuyCount = -1;
    spendtype = static_cast<wh::SpendTypeEnum>(row.SpendType);
    // When no video is available, a video row is sold for gold at the same SpendNum. From here on
    // spendtype decides the button and the price, not the table's SpendType.
    if (spendtype == wh::SpendTypeEnum::AD && !GameADManager::AwardVideoBtnState())
        spendtype = wh::SpendTypeEnum::Gold;
    store::SetActive(BtnAD, spendtype == wh::SpendTypeEnum::AD);
    store::SetActive(BtnGold, spendtype == wh::SpendTypeEnum::Gold);
    store::SetActive(BtnGem, spendtype == wh::SpendTypeEnum::Gem);
    store::SetActive(BtnCash, spendtype == wh::SpendTypeEnum::Cash);
    store::SetActive(BtnCountDown, false);
    UpdateValue();
}

void StoreItemBase::UpdateValue() {
    if (!curStoreData) return;
    UpdatePrice();
    UpdateTime();
}

void StoreItemBase::UpdatePrice() {
    if (!curStoreData) return;
    // Without player data the held amount counts as 0, so any price above 0 is painted as too
    // high. Holding exactly the price is enough.
    const PlayerData* player = PlayerData::Existing();
    const float price = curStoreData->SpendNum;
    auto paint = [&](const wh::Ref<wh::Text>& text, const wh::Ref<wh::Image>& icon, double held) {
        const bool enough = held >= price;
        if (wh::Text* t = text.Get()) {
            t->SetText(wh::FloatExtension::ToShortFormat(price));
            t->Color = enough ? glm::vec4(1.0f) : wh::GlobalConst::ColorNoEnough;
        }
        if (wh::Image* i = icon.Get())
            i->Color = enough ? glm::vec4(1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.5f);
        // An empty sprite name leaves the current picture, and the tint set above is then the only
        // sign of a short balance.
        if (const std::string& sprite = enough ? Spr_True : Spr_False; !sprite.empty())
            SetSprite(icon.Get(), sprite);
    };
    cashData = nullptr;
    switch (spendtype) {
    case wh::SpendTypeEnum::AD:
        CurBuyBtn = BtnAD;
        break;
    case wh::SpendTypeEnum::Gold:
        CurBuyBtn = BtnGold;
        paint(TextGold, ImgGold, player ? player->GoldNum() : 0);
        break;
    case wh::SpendTypeEnum::Gem:
        CurBuyBtn = BtnGem;
        paint(TextGem, ImgGem, player ? player->GemNum() : 0);
        break;
    case wh::SpendTypeEnum::Cash: {
        CurBuyBtn = BtnCash;
        // For real money SpendNum is not an amount but the ID of a CashData row. The text is that
        // row's Price unless the purchase service knows the product, whose store price then wins.
        // Without a CashData row the text is cleared.
        const auto& table = wh::ConfigManager::Instance().CashData;
        cashData = table ? table->GetData(static_cast<std::uint32_t>(price)) : nullptr;
        std::string text;
        if (cashData) {
            text = cashData->Price;
            if (const Purchaser* purchaser = Purchaser::Existing())
                if (const Product* product = purchaser->GetProductsByID(cashData->GPayID))
                    text = Purchaser::GetStorePrice(*product);
        }
        if (wh::Text* t = TextCash.Get()) t->SetText(text);
        break;
    }
    default:
        CurBuyBtn = {};
        break;
    }
}

void StoreItemBase::UpdateTime() {
    if (!curStoreData) return;
    const PlayerData* player = PlayerData::Existing();
    // A purchase time of 0 means never bought and gives no wait. Otherwise the wait is Refresh
    // less the time passed: with Refresh 300 and a purchase 120 seconds ago, 180 remain. If the
    // clock reads earlier than the purchase, the time passed counts as 0 and the whole Refresh is
    // waited.
    LastBuyTime = player ? player->GetStoreBuyTime(curStoreData->ID) : 0;
    const std::uint64_t now = CommonFunction::GetDateTime(wh::Clock::Now());
    const std::int64_t elapsed = LastBuyTime < now ? static_cast<std::int64_t>(now - LastBuyTime) : 0;
    const std::int64_t left = LastBuyTime == 0 ? 0 : curStoreData->Refresh - elapsed;
    // An overdue row gives a negative number, which UpdateBtn treats like 0. The clamp keeps the
    // 64-bit difference within int before the cast.
    const int needtime =
        static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(left, INT32_MAX), INT32_MIN));
    UpdateBtn(needtime);
    // Any running countdown is dropped first, so a refresh always restarts from the saved purchase
    // time instead of adding to the old count.
    counting_ = false;
    if (needtime > 0) ShowCountDown(needtime);
}

// Shows either the countdown or the one button matching spendtype. BtnLimit is left alone, so rows
// with a limit set it themselves after this has run.
void StoreItemBase::UpdateBtn(int needtime) {
    const bool waiting = needtime > 0;
    store::SetActive(BtnCountDown, waiting);
    store::SetActive(BtnAD, !waiting && spendtype == wh::SpendTypeEnum::AD);
    store::SetActive(BtnGold, !waiting && spendtype == wh::SpendTypeEnum::Gold);
    store::SetActive(BtnGem, !waiting && spendtype == wh::SpendTypeEnum::Gem);
    store::SetActive(BtnCash, !waiting && spendtype == wh::SpendTypeEnum::Cash);
}

void StoreItemBase::ShowCountDown(int needtime) {
    needtime_ = needtime;
    counting_ = true;
    CountDownStep();
}

void StoreItemBase::CountDownStep() {
    // The step comes before the text, so a wait of 180 shows 02:59 at once. After the last step
    // 00:00 stays up for one second, which makes the whole countdown last the full 180 seconds.
    --needtime_;
    if (wh::Text* t = TextCountDown.Get())
        t->SetText(wh::Format("{0:D2}:{1:D2}", needtime_ / 60, needtime_ % 60));
    wait_ = 1.0f;
}

void StoreItemBase::Update() {
    if (!counting_) return;
    wait_ -= wh::Time::DeltaTime();
    // A long frame can cover several seconds, and the overshoot is carried over. With 0.2 left and
    // a frame of 2.5, wait_ is -2.3; three steps take it to -1.3, -0.3 and 0.7, so three seconds
    // are counted.
    while (counting_ && wait_ <= 0.0f) {
        if (needtime_ > 0) {
            const float carry = wait_;
            CountDownStep();
            wait_ += carry;
            continue;
        }
        // Clear the flag before the callback: the callback may call SetValue and start a new
        // countdown, which clearing it afterwards would stop.
        counting_ = false;
        UpdateBtn(0);
        if (CallBackFunc) CallBackFunc(*this); // may give the row another store row
    }
}

// BtnLimit is not in the list because the callers switch it separately: it replaces these buttons
// once the limit is reached.
void StoreItemBase::HideAllButtons() {
    for (const auto* b : {&BtnCountDown, &BtnAD, &BtnGold, &BtnGem, &BtnCash})
        store::SetActive(*b, false);
}

// Tells whether the limit allows another purchase; the price is checked by the handlers. A Limit
// of 0 means unlimited and passes for every store type, even an unknown one. Only a full gift bag
// shows a hint, while the other refusals are silent.
bool StoreItemBase::CheckCanBuy() {
    if (!curStoreData) return false;
    if (curStoreData->Limit == 0) return true;
    const PlayerData* player = PlayerData::Existing();
    switch (curStoreData->StoreType) {
    case GiftBagType:
        // Relies on the count from the gift bag's last UpdateValue; the initial -1 refuses the
        // purchase.
        if (curCanBuyCount > 0) return true;
        CommonFunction::ShowHint(CommonFunction::GetConstString(LimitText));
        return false;
    case FreeType:
    case WealType:
        // Weal rows with a limit count today's purchases as free rows do.
        return player && player->welfareData &&
               player->welfareData->CanStoreFree(curStoreData->ID, curStoreData->Limit);
    default:
        return false;
    }
}

void StoreItemBase::BtnEvent_Limit() {
    // Called for its side effect: a full gift bag shows the limit hint. The result is not needed.
    CheckCanBuy();
}

void StoreItemBase::BtnEvent_Gold() {
    // Passing this check also proves that curStoreData is set, which the lines below depend on.
    if (!CheckCanBuy()) return;
    PlayerData* player = PlayerData::Existing();
    if (!player) return;
    if (player->GoldNum() >= curStoreData->SpendNum) {
        // Payment comes before the grant, and a balance that is too low reaches neither: the
        // player gets the tip and the replenish pop-up instead.
        player->UpdateGold(-static_cast<std::int64_t>(curStoreData->SpendNum), false);
        OnBuySuccess();
    } else {
        CommonFunction::TipNoEnough(wh::SpendTypeEnum::Gold);
        CommonFunction::ShowReplenishUI(wh::SpendTypeEnum::Gold);
    }
}

void StoreItemBase::BtnEvent_Gem() {
    // Follows the same order as the gold purchase: limit, balance, payment, grant.
    if (!CheckCanBuy()) return;
    PlayerData* player = PlayerData::Existing();
    if (!player) return;
    if (player->GemNum() >= curStoreData->SpendNum) {
        player->UpdateGemNum(-static_cast<std::int64_t>(curStoreData->SpendNum), false);
        OnBuySuccess();
    } else {
        CommonFunction::TipNoEnough(wh::SpendTypeEnum::Gem);
        CommonFunction::ShowReplenishUI(wh::SpendTypeEnum::Gem);
    }
}

void StoreItemBase::BtnEvent_AD() {
    if (!CheckCanBuy()) return;
    // The placement selects the callback slot in StoreUI, so it must agree with the row's type. An
    // unlimited row of an unknown type passes CheckCanBuy and is stopped by the default case.
    AwardAdType placement;
    switch (curStoreData->StoreType) {
    case FreeType:
        placement = AwardAdType::free;
        break;
    case WealType:
        placement = AwardAdType::welfare;
        break;
    case GiftBagType:
        placement = AwardAdType::gift;
        break;
    default:
        return;
    }
    // The grant waits in the store's slot of the placement; the row outlives
    // a close of the screen, and the store's handler runs it on the reward.
    wh::Ref<StoreItemBase> self(this);
    StoreUI::PlayAd(this, placement, [self] {
        if (StoreItemBase* row = self.Get()) row->OnBuySuccess();
    });
}

void StoreItemBase::BtnEvent_Cash() {
    if (!CheckCanBuy()) return;
    const auto& table = wh::ConfigManager::Instance().CashData;
    const std::uint32_t id = static_cast<std::uint32_t>(curStoreData->SpendNum);
    const wh::CashData* cash = table ? table->GetData(id) : nullptr;
    // A row without a CashData entry has no product to ask for, so it stops before the purchase
    // service is involved.
    if (!cash) {
        wh::Log::Error("CashData找不到ID = " + std::to_string(id));
        return;
    }
    Purchaser* purchaser = Purchaser::Instance();
    if (!purchaser) {
        wh::Log::Error("Store: no purchase service for store item " + std::to_string(curStoreData->ID));
        return;
    }
    // The answer can arrive after the row is gone. The reference lets the callback notice that,
    // where a captured raw pointer would dangle.
    wh::Ref<StoreItemBase> self(this);
    purchaser->BuyProductID(cash->GPayID, [self](bool success, const Product& product) {
        if (StoreItemBase* row = self.Get()) row->OnBuySuccess(success, product);
    });
}

// Handles the answer of the purchase service, looking the product up again from the row as it
// stands now rather than as it was at the click.
void StoreItemBase::OnBuySuccess(bool success, const Product& product) {
    if (!curStoreData) return;
    const auto& table = wh::ConfigManager::Instance().CashData;
    const wh::CashData* cash =
        table ? table->GetData(static_cast<std::uint32_t>(curStoreData->SpendNum)) : nullptr;
    if (!success) {
        // The purchase service has told the player; the row stays as it was.
        wh::Log::Info("Store: the purchase of store item " + std::to_string(curStoreData->ID) +
                      " did not go through; nothing was granted");
        return;
    }
    // A row can be given another store row while a purchase is pending. Comparing the product IDs
    // keeps a late answer from granting the new row's contents for the old product. The ID is cut
    // to 64 characters for the log.
    if (!cash || product.skuid != cash->GPayID) {
        wh::Log::Warning("Store: a purchase answer for '" + product.skuid.substr(0, 64) +
                         "' is not store item " + std::to_string(curStoreData->ID) +
                         "'s product; not granted");
        return;
    }
    OnBuySuccess();
}

void StoreItemBase::OnBuySuccess() {
    // Gold, gem, video and real-money purchases all end here; an empty row grants nothing.
    if (curStoreData) CommonFunction::ShowStoreBuySuccess(*curStoreData);
}

// ---- the cells ---------------------------------------------------------------------

void ShowStoreCell(PropItem& cell, const wh::StoreData& row, bool weal) {
    // Gold, gems and vit are drawn for free and weal rows alike, with gold and gem amounts
    // shortened. A content type that is not handled, or whose table entry is missing, leaves the
    // cell as it was.
    const auto type = static_cast<wh::PropType>(row.PropType1);
    auto& tables = wh::ConfigManager::Instance();
    switch (type) {
    case wh::PropType::Gold:
    case wh::PropType::Gem:
        cell.SetValue(type == wh::PropType::Gold ? "icon_gold" : "icon_gem", 2, 0);
        cell.SetNum(wh::FloatExtension::ToShortFormat(row.PropNum1));
        return;
    case wh::PropType::Vit:
        cell.SetValue("icon_vit", 2, 0);
        cell.SetNum(row.PropNum1);
        return;
    default:
        break;
    }
    // Props, equipment and heroes are drawn for weal rows alone, so a free row ends here.
    if (!weal) return;
    switch (type) {
    case wh::PropType::Prop: {
        const wh::PropData* prop = tables.PropData ? tables.PropData->GetData(row.PropID1) : nullptr;
        if (!prop) return;
        cell.SetValue(prop->Icon, prop->ColorType, 0);
        cell.SetNum(row.PropNum1);
        return;
    }
    case wh::PropType::Equip: {
        // Two keys come from one ID: EquipID reduces PropID1 to the EquipData key, which gives the
        // icon and wear level, while the full PropID1 finds the colour and stars in
        // EquipDegreeData. IDs up to 999 are logged as errors without a lookup.
        const wh::EquipData* equip = row.PropID1 > 999 && tables.EquipData
                                         ? tables.EquipData->GetData(CommonFunction::EquipID(row.PropID1))
                                         : nullptr;
        if (!equip) {
            wh::Log::Error("错误的装备id " + std::to_string(row.PropID1));
            return;
        }
        const wh::EquipDegreeData* degree =
            tables.EquipDegreeData ? tables.EquipDegreeData->GetData(row.PropID1) : nullptr;
        if (!degree) return;
        cell.SetValue(equip->Icon, degree->ColorType, degree->StarNum);
        cell.SetNum(std::string());
        cell.SetHeroLv(equip->WearLevel);
        return;
    }
    case wh::PropType::Hero:
        if (const wh::NPCData* hero = CommonFunction::GetHeroData(row.PropID1)) {
            cell.SetValue(hero->Icon, 100, 0);
            cell.SetNum(std::string());
        }
        return;
    default:
        return;
    }
}

void StoreFreeItem::SetValue(const wh::StoreData& row, RowCallback callback) {
    StoreItemBase::SetValue(row, std::move(callback));
    if (PropItem* cell = Cell()) ShowStoreCell(*cell, row, false);
}

void StoreFreeItem::UpdateValue() {
    // The base call has to come first, since its UpdateBtn switches the buy button or countdown
    // back on. A full row then hides them again and shows BtnLimit.
    StoreItemBase::UpdateValue();
    if (!curStoreData) return;
    const PlayerData* player = PlayerData::Existing();
    // Missing player or welfare data does not count as full here, yet CheckCanBuy still refuses a
    // limited row in that case.
    const bool full = curStoreData->Limit > 0 && player && player->welfareData &&
                      !player->welfareData->CanStoreFree(curStoreData->ID, curStoreData->Limit);
    if (full) HideAllButtons();
    store::SetActive(BtnLimit, full);
}

void StoreWealItem::Bind() {
    // Test the flag before the base call, which sets it; testing afterwards would always return
    // and leave ObjRandom unbound.
    if (Bound_) return;
    StoreItemBase::Bind();
    ObjRandom = store::Child(GetTransform(), "Random");
}

void StoreWealItem::SetValue(const wh::StoreData& row, RowCallback callback) {
    StoreItemBase::SetValue(row, std::move(callback));
    if (PropItem* cell = Cell()) ShowStoreCell(*cell, row, true);
}

// During the wait the placeholder takes the cell's place. Update calls this with 0 at the end of
// the countdown, so the cell is back before the callback draws the next row.
void StoreWealItem::UpdateBtn(int needtime) {
    StoreItemBase::UpdateBtn(needtime);
    store::SetActive(ObjRandom, needtime > 0);
    store::SetActive(Obj_Cell, needtime <= 0);
}

void StoreWealItem::ShowEmpty() {
    Bind();
    // With no store row, StoreID gives 0, the buy handlers refuse and StoreUI's refresh passes
    // this slot over.
    curStoreData = nullptr;
    HideAllButtons();
    store::SetActive(BtnLimit, false);
    store::SetActive(ObjRandom, true);
    store::SetActive(Obj_Cell, false);
}

void StoreGiftBagItem::Bind() {
    if (Bound_) return;
    StoreItemBase::Bind();
    wh::Transform& root = GetTransform();
    ImgIcon = store::ChildComponent<wh::Image>(root, "Icon");
    TxtName = store::ChildComponent<wh::Text>(root, "Name");
    TxtDes = store::ChildComponent<wh::Text>(root, "Des");
    ObjLimit = store::Child(root, "Limit");
    TxtLimit = store::ChildComponent<wh::Text>(root, "Limit/Text");
}

void StoreGiftBagItem::SetValue(const wh::StoreData& row, RowCallback callback) {
    StoreItemBase::SetValue(row, std::move(callback));
    if (wh::Image* icon = ImgIcon.Get()) {
        // The sprite is set before the native size is applied, so that the size can follow the new
        // picture.
        SetSprite(icon, row.Icon);
        icon->SetNativeSize();
    }
    if (wh::Text* t = TxtName.Get()) t->SetText(row.Name());
    if (wh::Text* t = TxtDes.Get()) t->SetText(row.Des());
}

void StoreGiftBagItem::UpdateValue() {
    StoreItemBase::UpdateValue();
    if (!curStoreData) return;
    const PlayerData* player = PlayerData::Existing();
    const bool limited = curStoreData->Limit > 0;
    store::SetActive(ObjLimit, limited);
    // With Limit 3 and one bag bought, 2 are left. For an unlimited bag this is 0 or less, so full
    // also tests limited; otherwise such a bag would look sold out. CheckCanBuy reads this count
    // on the next click.
    curCanBuyCount = curStoreData->Limit - (player ? player->GetStoreGiftBagCount(curStoreData->ID) : 0);
    if (wh::Text* t = TxtLimit.Get())
        t->SetText(wh::Format(CommonFunction::GetConstString(LeftText), curCanBuyCount));
    const bool full = limited && curCanBuyCount <= 0;
    if (full) HideAllButtons();
    store::SetActive(BtnLimit, full);
}

} // namespace game
