/*
 * Drives the Android purchase plug-in and keeps the product list, the set-up state and the one
 * waiting purchase. Calls go out through the cached plug-in object; answers come back later as
 * named messages, which HandleMessage sends to the matching handler. Set-up must succeed before
 * the purchase service lets a purchase through, and query answers fill the product list one at a
 * time. Two id sets, asked for and granted, decide whether a success goes to the waiting callback,
 * to the store row or nowhere.
 */
#include "game/services/Purchaser_Google.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/device/JavaClass.h"
#include "game/framework/CommonFunction.h"
#include "game/services/Purchaser.h"
#include "game/services/ServiceHint.h"
#include "game/services/ServiceKeys.h"

namespace game {

namespace {
constexpr const char* kLog = "Purchaser_Google: ";
/// Milliseconds after 1970 that still fit the date type (up to 9999-12-31).
constexpr std::int64_t kMaxExpiryMs =
    (wh::DateTime::MaxTicks - wh::DateTime::UnixEpochTicks) / wh::DateTime::TicksPerMillisecond;
} // namespace

// Purchaser registers exactly these names, so the list and the branches of HandleMessage must
// change together: a name missing here is not registered, and one missing there returns false.
const std::vector<std::string>& Purchaser_Google::MessageNames() {
    static const std::vector<std::string> names{
        "onSetupSuccess",  "onSetupFail",           "onSetupError",       "onQuerySuccess",
        "onQueryFail",     "onQueryError",          "onPurchaseSuccess",  "onPurchaseFail",
        "onPurchaseError", "onConsumeSuccess",      "onConsumeFail",      "onVerifyFinish",
        "onVerifyError",   "onQuerySubValidFinish", "onQuerySubValidFail"};
    return names;
}

std::vector<std::string> Purchaser_Google::SplitFields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Drops a single empty field at the end, so "a;b;" gives {a, b} and an empty text gives no
    // fields. Empty fields elsewhere stay: "a;;b" gives three.
    if (!fields.empty() && fields.back().empty()) fields.pop_back();
    return fields;
}

// Fetches the plug-in on first need and keeps it. A failed fetch is not remembered, so the next
// call tries again.
bool Purchaser_Google::EnsurePlugin() {
    if (Plugin_) return true;
    const wh::JavaClass plugin(PluginClass);
    Plugin_ = plugin.CallStatic<wh::JavaObject>("getInstance", std::string(Receiver));
    if (!Plugin_) wh::Log::Error(std::string(kLog) + "the purchase plug-in is not available");
    return static_cast<bool>(Plugin_);
}

void Purchaser_Google::IniSdk(const std::vector<std::string>& inApp, const std::vector<std::string>& subs,
                              const std::vector<std::string>& nonConsumable, std::function<void()> callback,
                              bool debugable, bool autoConsume) {
    // Set-up runs once: after a failure the state stays IniFail, and calling again does nothing.
    if (_inistate != PurChaserIniState::NoInit) return;
    IniSdkCallBack = std::move(callback);
    // The set-up handlers act only in this state, so it has to be set before the plug-in is
    // called.
    _inistate = PurChaserIniState::Initializing;
    appkey = ServiceKeys::Get().PurchaseAppKey;
    if (!EnsurePlugin()) {
        _inistate = PurChaserIniState::IniFail;
        return;
    }
    // The plug-in takes auto-consume before debug.
    Plugin_.Call("IniSDK", inApp, subs, nonConsumable, autoConsume, debugable, appkey);
}

// Shows the hint first, then answers with a product that holds nothing but the id asked for. An
// empty callback is allowed.
void Purchaser_Google::Refuse(const std::string& productId, const BuyCallBack& callBack) {
    ServiceHint::Show(StoreUnavailableText);
    Product asked;
    asked.skuid = productId;
    if (callBack) callBack(false, asked);
}

// Example: buying A and then B while A waits answers A with failure at once and leaves both ids in
// Asked_. A success for B then reaches B's callback, while a late success for A is granted through
// its store row.
void Purchaser_Google::Buy(const char* call, const std::string& productId, BuyCallBack callBack) {
    if (!EnsurePlugin()) {
        Refuse(productId, callBack);
        return;
    }
    if (BuyCallBack_) {
        // Only one purchase waits: the one replaced is answered, and should
        // its success still come it is granted through its store row.
        BuyCallBack replaced = std::move(BuyCallBack_);
        Product asked;
        // BuyingID still names the older purchase at this point; it is overwritten only after that
        // one has been answered.
        asked.skuid = BuyingID;
        replaced(false, asked);
    }
    BuyCallBack_ = std::move(callBack);
    BuyingID = productId;
    Asked_.insert(productId);
    Granted_.erase(productId); // a new purchase of it may be granted again
    Plugin_.Call(call, productId);
}

void Purchaser_Google::BuyInApp(const std::string& productId, BuyCallBack callBack) {
    Buy("BuyInApp", productId, std::move(callBack));
}

void Purchaser_Google::BuySubs(const std::string& productId, BuyCallBack callBack) {
    Buy("BuySubs", productId, std::move(callBack));
}

// The answers arrive later through onQuerySuccess, so the product list is unchanged when this
// returns.
void Purchaser_Google::QueryInventory() {
    if (!EnsurePlugin()) return;
    Plugin_.Call("QueryInventoryInApp");
    Plugin_.Call("QueryInventorySubs");
}

// Returns a pointer into the vector, valid only until the next product is added.
Product* Purchaser_Google::GetProduct(const std::string& productId) {
    auto it = std::find_if(_allProducts.begin(), _allProducts.end(),
                           [&](const Product& p) { return p.skuid == productId; });
    return it == _allProducts.end() ? nullptr : &*it;
}

// Marks in-app products as owned straight from the plug-in's list. Subscriptions are only sent for
// validation here; onQuerySubValidFinish sets their mark and end date. This never clears a mark,
// which is the job of QuerySubscriptionState.
void Purchaser_Google::UpdatePurchasesState() {
    if (!EnsurePlugin()) return;
    for (const std::string& id : Plugin_.Call<std::vector<std::string>>("GetQueryPurchasesInApp"))
        if (Product* p = GetProduct(id)) p->ishas = true;
    // Products not yet reported are skipped, as there would be no entry to store the answer in.
    for (const std::string& id : Plugin_.Call<std::vector<std::string>>("GetQueryPurchasesSubs"))
        if (GetProduct(id)) Plugin_.Call("ValidSubscription", id);
}

void Purchaser_Google::QuerySubscriptionState(const std::vector<std::string>& ids) {
    if (!EnsurePlugin()) return;
    const auto owned = Plugin_.Call<std::vector<std::string>>("GetQueryPurchasesSubs");
    for (const std::string& id : ids) {
        // A subscription still listed keeps its present mark; only the absent ones are cleared.
        // Listeners are told afterwards even if nothing changed.
        if (std::find(owned.begin(), owned.end(), id) != owned.end()) continue;
        if (Product* p = GetProduct(id)) p->ishas = false;
    }
    if (OnSubChange) OnSubChange();
}

bool Purchaser_Google::GetIsGooglePlayServicesAvailable() {
    // The plug-in is asked only if it could be fetched; otherwise the answer is false.
    const bool available = EnsurePlugin() && Plugin_.Call<bool>("IsGooglePlayServicesAvailable");
    wh::Log::Info(std::string(kLog) + "IsGooglePlayServicesAvailable: " + (available ? "True" : "False"));
    return available;
}

bool Purchaser_Google::HandleMessage(const std::string& method, const std::string& text) {
    if (method == "onSetupSuccess") {
        onSetupSuccess(text);
    } else if (method == "onSetupFail") {
        onSetupFail(text);
    } else if (method == "onSetupError") {
        onSetupError(text);
    } else if (method == "onQuerySuccess") {
        onQuerySuccess(text);
    } else if (method == "onPurchaseSuccess") {
        onPurchaseSuccess(text);
    } else if (method == "onPurchaseFail" || method == "onPurchaseError") {
        onPurchaseFailed(method, text);
    } else if (method == "onConsumeSuccess") {
        UpdatePurchasesState();
    } else if (method == "onQuerySubValidFinish") {
        onQuerySubValidFinish(text);
    } else if (method == "onQueryFail" || method == "onQueryError" || method == "onConsumeFail" ||
               method == "onVerifyFinish" || method == "onVerifyError" || method == "onQuerySubValidFail") {
        // These answers change no state and are only logged. A failed query therefore leaves the
        // known products as they were.
        wh::Log::Info(kLog + method + ": " + text.substr(0, 200));
    } else {
        return false;
    }
    return true;
}

void Purchaser_Google::onSetupSuccess(const std::string&) {
    // A success counts only while set-up is running, so one that arrives after a failure does not
    // revive the store.
    if (_inistate == PurChaserIniState::Initializing) _inistate = PurChaserIniState::IniSucceed;
}

void Purchaser_Google::onSetupFail(const std::string& reason) {
    wh::Log::Warning(std::string(kLog) + "set-up failed: " + reason.substr(0, 200));
    if (_inistate == PurChaserIniState::Initializing) _inistate = PurChaserIniState::IniFail;
    ServiceHint::Show(StoreUnavailableText);
}

void Purchaser_Google::onSetupError(const std::string& reason) {
    wh::Log::Warning(std::string(kLog) + "set-up error: " + reason.substr(0, 200));
    // A set-up that erred never finishes: later purchases are refused with a reason instead of waiting.
    if (_inistate == PurChaserIniState::Initializing) _inistate = PurChaserIniState::IniFail;
    ServiceHint::Show(StoreUnavailableText);
}

// Each message describes one product as id;kind;price;name. For example "gem_a;inapp;1.99;Gems"
// adds gem_a with the price text 1.99. An empty message or "0" brings no product but still runs
// the steps at the end.
void Purchaser_Google::onQuerySuccess(const std::string& msg) {
    wh::Log::Info(std::string(kLog) + "onQuerySuccess: " + msg.substr(0, 200));
    if (!msg.empty() && msg != "0") {
        const std::vector<std::string> fields = SplitFields(msg);
        // The count must be exact: a semicolon inside the name makes five fields, and an empty
        // name leaves three because the last empty field is dropped. Both are refused.
        if (fields.size() == 4) {
            Product product;
            product.skuid = fields[0];
            // An unknown kind is logged, and the product stays in the list with the default kind,
            // inapp.
            if (fields[1] == "subs")
                product.productType = ProductType::subs;
            else if (fields[1] != "inapp")
                wh::Log::Error("未知类型" + fields[1].substr(0, 32));
            product.price = fields[2];
            product.productName = fields[3];
            if (!GetProduct(product.skuid))
                _allProducts.push_back(std::move(product)); // the first report wins
        } else {
            wh::Log::Error("错误的数据" + msg.substr(0, 200));
        }
    }
    // The callback is kept after use, so every successful query runs it and refreshes ownership,
    // now that the reported product is in the list.
    if (IniSdkCallBack) {
        IniSdkCallBack();
        UpdatePurchasesState();
    }
}

void Purchaser_Google::onPurchaseSuccess(const std::string& productId) {
    UpdatePurchasesState();
    // The id has to match as well, because a success may belong to an earlier purchase that was
    // replaced.
    if (BuyCallBack_ && productId == BuyingID) {
        // The waiting state is emptied before the callback runs, so a new purchase started inside
        // it does not find this one still waiting and answer it a second time.
        BuyCallBack callBack = std::move(BuyCallBack_);
        BuyCallBack_ = nullptr;
        BuyingID.clear();
        Asked_.erase(productId);
        Granted_.insert(productId);
        // If the store has not reported the product, the callback still gets its id; otherwise it
        // gets a full copy with price and name.
        Product bought;
        bought.skuid = productId;
        if (const Product* known = GetProduct(productId)) bought = *known;
        callBack(true, bought);
        return;
    }
    if (Asked_.erase(productId)) { // an earlier purchase that was replaced while it waited
        Granted_.insert(productId);
        Purchaser::UpdateAddPurchaseStore(productId);
        return;
    }
    // Checked after Asked_, so a product bought again is not mistaken for a repeat: Buy puts its
    // id into Asked_ and takes it out of Granted_.
    if (Granted_.count(productId)) {
        wh::Log::Warning(std::string(kLog) + "a repeated purchase success of " + productId.substr(0, 64) +
                         " is ignored: it was granted already");
        return;
    }
    // Nothing asked for it (the store finished it while the game was not running): granted once.
    wh::Log::Info(std::string(kLog) + "a purchase of " + productId.substr(0, 64) + " nobody waited for");
    Granted_.insert(productId);
    Purchaser::UpdateAddPurchaseStore(productId);
}

void Purchaser_Google::onPurchaseFailed(const std::string& method, const std::string& reason) {
    wh::Log::Info(kLog + method + ": " + reason.substr(0, 200));
    // The message brings a reason and no product id, so the failure is taken to be that of the
    // waiting purchase. With none waiting it is only logged.
    if (!BuyCallBack_) return;
    BuyCallBack callBack = std::move(BuyCallBack_);
    BuyCallBack_ = nullptr;
    Asked_.erase(BuyingID);
    // The id is moved out and the fields cleared before Refuse, since its callback may start
    // another purchase and set them again.
    const std::string asked = std::move(BuyingID);
    BuyingID.clear();
    Refuse(asked, callBack);
}

// Takes the product id and the end of the subscription in milliseconds after 1970; further fields
// are ignored. A value of 86400000 stands for one day after the epoch.
void Purchaser_Google::onQuerySubValidFinish(const std::string& msg) {
    if (msg.empty()) return;
    const std::vector<std::string> fields = SplitFields(msg);
    if (fields.size() < 2) return;
    std::int64_t ms = 0;
    const std::string& value = fields[1];
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), ms);
    // The whole field must be a number: "123x", an empty text and a value too large for 64 bits
    // all end here with the product unchanged.
    if (ec != std::errc() || end != value.data() + value.size()) return;
    // Checked before the conversion, so that the date type is never given a value it cannot hold.
    if (ms < 0 || ms > kMaxExpiryMs) {
        wh::Log::Error(std::string(kLog) +
                       "subscription expiry out of range refused: " + value.substr(0, 32));
        return;
    }
    Product* product = GetProduct(fields[0]);
    if (!product) return;
    product->ExpiryTime = CommonFunction::DateTimeValToDateTime(ms);
    product->ishas = true;
    if (OnSubChange) OnSubChange();
}

} // namespace game
