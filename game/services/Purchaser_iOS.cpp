/*
 * Keeps the product list, the waiting purchase and the set-up state in memory, and logs the set-up
 * and product-info requests. The stored callbacks are not called here, and the state goes no
 * further than Initializing.
 */
#include "game/services/Purchaser_iOS.h"

#include "engine/core/Log.h"

namespace game {

void Purchaser_iOS::IniSdk(const std::vector<std::string>& inApp, const std::vector<std::string>& subs,
                           std::function<void()> callback) {
    IniSdkCallBack = std::move(callback);
    _inistate = PurChaserIniState::Initializing;
    _allProducts.clear();
    // The list's address tells the product type, so an id in both lists gets two rows, the inapp
    // one first.
    for (const auto* list : {&inApp, &subs}) {
        for (const std::string& id : *list) {
            Product p;
            p.skuid = id;
            p.productType = list == &subs ? ProductType::subs : ProductType::inapp;
            _allProducts.push_back(std::move(p));
        }
    }
    wh::Log::Info("Purchaser_iOS: set-up requested for " + std::to_string(_allProducts.size()) + " products");
}

bool Purchaser_iOS::BuyProduct(const std::string& productId, BuyCallBack callBack) {
    BuyCallBack_ = std::move(callBack);
    BuyingID = productId;
    return true;
}

std::string Purchaser_iOS::RequestProductInfo(const std::vector<std::string>& ids) const {
    std::string joined;
    for (const std::string& id : ids)
        joined += (joined.empty() ? "" : ",") + id;
    wh::Log::Info("Purchaser_iOS: product info requested: " + joined);
    return joined;
}

// Marks every row with this id; an unknown id changes nothing.
void Purchaser_iOS::UpdatePurchasesState(const std::string& productId) {
    for (Product& p : _allProducts)
        if (p.skuid == productId) p.ishas = true;
}

} // namespace game
