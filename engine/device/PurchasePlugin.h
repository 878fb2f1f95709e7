#pragma once
// Stand-in for the in-app purchase plug-in class (by default
// "com.kestrane.googlepurchase.PurchaseActivity"). The game gets its object
// with the static call getInstance(receiverName) and calls, by name:
//   "IniSDK"(String[] inApp, String[] subs, String[] nonConsumable,
//            boolean autoConsume, boolean debug, String key)
//   "BuyInApp"(String id), "BuySubs"(String id),
//   "QueryInventoryInApp"(), "QueryInventorySubs"(),
//   "GetQueryPurchasesInApp"() -> String[], "GetQueryPurchasesSubs"() -> String[],
//   "ValidSubscription"(String id), "IsGooglePlayServicesAvailable"() -> boolean.
// It answers only by messages to the receiver object, through the router, on
// a later frame: "onSetupSuccess", "onSetupFail", "onSetupError",
// "onQuerySuccess" ("id;inapp|subs;price;name"), "onQueryFail",
// "onQueryError", "onPurchaseSuccess" (id), "onPurchaseFail",
// "onPurchaseError", "onConsumeSuccess" (id), "onConsumeFail",
// "onQuerySubValidFinish" ("id;expiryMs"), "onQuerySubValidFail".
//
// The catalogue is the products it was initialised with, priced from the
// settings. Non-consumables and subscriptions stay owned; a consumable is
// used up as soon as it is bought (the store's consume step is implicit), so
// it can be bought again, and with auto-consume on "onConsumeSuccess" follows
// the success. The key is accepted and ignored.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device/DeviceSettings.h"
#include "engine/device/JavaInstance.h"

namespace wh {

class DevicePresenter;
class MessageRouter;

class PurchasePlugin : public JavaInstance, public std::enable_shared_from_this<PurchasePlugin> {
public:
    struct Product {
        std::string Id;
        bool Subscription = false;
        bool NonConsumable = false;
        std::string Price;
        std::string Name;
    };
    struct Owned {
        std::string Id;
        bool Subscription = false;
        std::int64_t PurchaseMs = 0; ///< milliseconds since 1970 (universal)
    };

    /// The Java class: static getInstance(String receiver) returns the one plug-in object.
    class Class : public JavaStandInClass {
    public:
        explicit Class(std::shared_ptr<PurchasePlugin> plugin) : Plugin_(std::move(plugin)) {}
        std::string ClassName() const override;
        JavaResult CallStatic(std::string_view method, const JavaArgs& args) override;

    private:
        std::shared_ptr<PurchasePlugin> Plugin_;
    };

    PurchasePlugin(std::string className, PurchaseSettings settings, MessageRouter* router,
                   DevicePresenter* presenter);

    std::string ClassName() const override { return ClassName_; }
    JavaResult Invoke(std::string_view method, const JavaArgs& args) override;

    /// The outcome of the next purchases, before the settings' default (tests).
    void ScriptNextPurchase(PurchaseOutcome outcome);
    void SetSettings(const PurchaseSettings& settings);

    std::string Receiver() const;
    bool IsSetUp() const;
    bool AutoConsume() const;
    std::vector<Product> Catalogue() const;
    std::vector<Owned> OwnedItems() const;

private:
    void Answer(const std::string& method, const std::string& text);
    void IniSdk(const JavaArgs& args);
    void Buy(const std::string& id, bool subscription);
    void Deliver(const Product& product, PurchaseOutcome outcome);
    void ReportProducts(bool inApp, bool subs);
    std::vector<std::string> OwnedOf(bool subscription) const;
    void ValidSubscription(const std::string& id);
    static std::int64_t NowMs();

    std::string ClassName_;
    MessageRouter* Router_;
    DevicePresenter* Presenter_;

    mutable std::mutex Mutex_;
    PurchaseSettings Settings_;
    std::string Receiver_;
    bool SetUp_ = false;
    bool AutoConsume_ = false;
    std::vector<Product> Catalogue_;
    std::vector<Owned> Owned_;
    std::deque<PurchaseOutcome> Script_;
};

} // namespace wh
