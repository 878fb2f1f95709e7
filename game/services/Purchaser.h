#pragma once
// The game-facing purchase service, on the object "Purchaser" under "Main".
// Initialize builds the product lists from the cash table and starts the
// back end of the device's store (the Android plug-in when the bridge has
// it, else none: purchases are then refused). The store asks it for a
// product's price text and buys a product id with a callback. The plug-in's
// messages, addressed to this object, are handed to the Android back end.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/framework/MonoSingleton.h"
#include "game/services/Product.h"

namespace game {

class Purchaser : public MonoSingleton<Purchaser> {
public:
    static constexpr const char* key_IsFirstBuy = "key_IsFirstBuy";

    /// The "IniSDK" lists: cash rows in table order by product kind.
    struct ProductLists {
        std::vector<std::string> InApp; ///< consumables and non-consumables
        std::vector<std::string> Subs;
        std::vector<std::string> NonConsumable; ///< also in InApp
    };

    PlatformType purchaserPlatform = PlatformType::None;
    std::vector<std::string> subsSkusArr;
    std::function<void()> OnSubChange;                         ///< the game never sets it
    static inline wh::Event<std::string> OnPurchaseSuccessEvt; ///< never raised
    static inline wh::Event<> OnNoAdsStateEvt;                 ///< never raised

    void Init() override;
    void Initialize();
    static ProductLists BuildProductLists();

    bool IsInitialized() const;
    /// The back end's product, or null.
    const Product* GetProductsByID(const std::string& productId) const;
    /// Buys `storeid`; `callBack` gets the answer (a failure too, with a toast).
    void BuyProductID(const std::string& storeid, BuyCallBack callBack);
    std::vector<Product> GetAllProducts() const;
    static std::string GetStoreID(const Product& product) { return product.skuid; }
    static std::string GetStorePrice(const Product& product) { return product.price; }
    wh::DateTime GetExpireData(const std::string& storeid) const;
    bool CheckSub(const std::string& storeid) const;
    void QuerySubscriptionState();
    void UpdateSubscription();
    void RestorePurchases(const std::string& productId);
    /// Grants the cash-priced store row of a confirmed product that no purchase waited for.
    static void UpdateAddPurchaseStore(const std::string& storeid);

    void OnInitialized() {}
    void UpdateNoAdsState() {}
    void OnPurchaseSuccess(const std::string&, int) {}
    void OnPurchaseFail(const std::string&, const std::string&) {}
    void onVerify(const std::string&, int) {}
};

} // namespace game
