/*
 * Connects the game's purchase calls to the Google back end and the config tables. Init registers
 * the plug-in's messages and passes them on; Initialize picks the store, builds the product lists
 * and starts the back end. Queries and purchases then check the chosen platform and the back end's
 * state first, and without a store they return empty answers or a refusal. Product data lives in
 * the back end, while this class keeps the subscription ids and the change callback.
 */
#include "game/services/Purchaser.h"

#include "engine/core/Log.h"
#include "engine/device/JavaBridge.h"
#include "engine/platform/Clock.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/ConfigScripts/ConfigParse.h"
#include "game/framework/CommonFunction.h"
#include "game/services/Purchaser_Google.h"

namespace game {

namespace {
Purchaser_Google* Google(PlatformType platform) {
    return platform == PlatformType::Google ? Purchaser_Google::Instance() : nullptr;
}
} // namespace

void Purchaser::Init() {
    // The plug-in answers this object by name; the Android back end handles the answers.
    for (const std::string& method : Purchaser_Google::MessageNames()) {
        // The name is captured by copy, since the handler outlives the loop. The back end is
        // looked up for every message instead of being held by pointer.
        RegisterMessage(method, [method](const std::string& text) {
            if (Purchaser_Google* google = Purchaser_Google::Instance()) google->HandleMessage(method, text);
        });
    }
}

// Sorts the cash rows into the lists the plug-in takes. Rows A (inapp), B (nonConsumableSku) and C
// (subs) give InApp {A, B}, NonConsumable {B} and Subs {C}. An unloaded table gives three empty
// lists.
Purchaser::ProductLists Purchaser::BuildProductLists() {
    ProductLists lists;
    const auto& table = wh::ConfigManager::Instance().CashData;
    if (!table) {
        wh::Log::Error("Purchaser: the cash table is not loaded; no products");
        return lists;
    }
    for (const wh::CashData* row : table->GetDataList()) {
        // A row without a store id cannot be bought through the store, so it enters no list.
        if (wh::ConfigParse::StringIsNull(row->GPayID)) continue;
        switch (row->eProductType) {
        case wh::EProductType::subs:
            lists.Subs.push_back(row->GPayID);
            break;
        case wh::EProductType::nonConsumableSku:
            lists.InApp.push_back(row->GPayID);
            lists.NonConsumable.push_back(row->GPayID);
            break;
        case wh::EProductType::inapp:
            lists.InApp.push_back(row->GPayID);
            break;
        default:
            break;
        }
    }
    return lists;
}

void Purchaser::Initialize() {
    wh::JavaBridge* bridge = wh::JavaBridge::Current();
    // Every later check reads this field, so it is settled first: the plug-in's class must be
    // present in the bridge.
    purchaserPlatform =
        bridge && bridge->HasClass(Purchaser_Google::PluginClass) ? PlatformType::Google : PlatformType::None;
    ProductLists lists = BuildProductLists();
    subsSkusArr = lists.Subs;
    if (purchaserPlatform != PlatformType::Google) {
        wh::Log::Warning("Purchaser: no store on this device; purchases are refused");
        return;
    }
    Purchaser_Google* google = Purchaser_Google::Instance();
    if (!google) return;
    // Set before IniSdk, so the back end has its listener before the plug-in can report anything.
    // The handler looks the service up anew each time and does nothing if it is gone.
    google->OnSubChange = [] {
        if (Purchaser* purchaser = Purchaser::Existing()) purchaser->UpdateSubscription();
    };
    // The two closing flags are debugable and autoConsume, in that order. A second Initialize
    // rebuilds the lists, but the back end ignores every IniSdk after the first.
    google->IniSdk(
        lists.InApp, lists.Subs, lists.NonConsumable,
        [] {
            if (Purchaser* purchaser = Purchaser::Existing()) purchaser->OnInitialized();
        },
        false, false);
}

// True once set-up has succeeded; products are reported separately and may still be missing then.
bool Purchaser::IsInitialized() const {
    const Purchaser_Google* google =
        purchaserPlatform == PlatformType::Google ? Purchaser_Google::Existing() : nullptr;
    return google && google->IsInitialized();
}

// The pointer leads into the back end's product vector, and a newly reported product can move the
// elements. Use it at once and do not keep it.
const Product* Purchaser::GetProductsByID(const std::string& productId) const {
    Purchaser_Google* google =
        purchaserPlatform == PlatformType::Google ? Purchaser_Google::Existing() : nullptr;
    return google ? google->GetProduct(productId) : nullptr;
}

void Purchaser::BuyProductID(const std::string& storeid, BuyCallBack callBack) {
    if (!IsInitialized()) {
        wh::Log::Warning("BuyProductID FAIL. Not initialized.");
        Purchaser_Google::Refuse(storeid, callBack);
        return;
    }
    // IsInitialized has just shown that the platform is Google and the back end exists, so the
    // pointer is used without a test.
    Purchaser_Google* google = Google(purchaserPlatform);
    const Product* product = google->GetProduct(storeid);
    if (!product) {
        google->QueryInventory();
        wh::Log::Warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
        // The row hears at once; the player taps again once the store has reported the product.
        Purchaser_Google::Refuse(storeid, callBack);
        return;
    }
    // Copied because the log line below runs after the purchase call, when the product pointer
    // should no longer be relied on.
    const std::string name = product->productName;
    if (product->productType == ProductType::subs)
        google->BuySubs(product->skuid, std::move(callBack));
    else
        google->BuyInApp(product->skuid, std::move(callBack));
    wh::Log::Info("Purchasing product asychronously: '" + name + "'");
}

std::vector<Product> Purchaser::GetAllProducts() const {
    const Purchaser_Google* google =
        purchaserPlatform == PlatformType::Google ? Purchaser_Google::Existing() : nullptr;
    return google ? google->Products() : std::vector<Product>{};
}

// An unknown product yields the current time, so it never appears to have time left.
wh::DateTime Purchaser::GetExpireData(const std::string& storeid) const {
    const Product* product = GetProductsByID(storeid);
    return product ? product->ExpiryTime : wh::Clock::Now();
}

bool Purchaser::CheckSub(const std::string& storeid) const {
    const Product* product = GetProductsByID(storeid);
    return product && product->ishas;
}

void Purchaser::QuerySubscriptionState() {
    if (!IsInitialized()) return;
    // Passes the ids from the cash table; the back end clears the owned mark of those the store no
    // longer lists.
    Google(purchaserPlatform)->QuerySubscriptionState(subsSkusArr);
}

void Purchaser::UpdateSubscription() {
    if (OnSubChange) OnSubChange();
}

void Purchaser::RestorePurchases(const std::string&) {
    if (!IsInitialized()) wh::Log::Warning("RestorePurchases FAIL. Not initialized.");
}

// Goes from the store id to the cash row, and from that row's ID to the store row priced with it.
// A missing link ends the search without showing anything, and an id that the store has not
// reported stops at the first test.
void Purchaser::UpdateAddPurchaseStore(const std::string& storeid) {
    Purchaser* purchaser = Purchaser::Existing();
    if (!purchaser || !purchaser->GetProductsByID(storeid)) return;
    auto& tables = wh::ConfigManager::Instance();
    const wh::CashData* cash = tables.CashData ? tables.CashData->GetDataByStoreID(storeid) : nullptr;
    if (!cash) {
        // Ids and messages from outside are cut to a fixed length before they are logged.
        wh::Log::Error("获得购买ID不存在  ID = " + storeid.substr(0, 64));
        return;
    }
    const wh::StoreData* row = tables.StoreData ? tables.StoreData->GetDataByCashID(cash->ID) : nullptr;
    if (!row) {
        wh::Log::Warning("Purchaser: no store row is priced with cash row " + std::to_string(cash->ID));
        return;
    }
    CommonFunction::ShowStoreBuySuccess(*row);
}

} // namespace game
