#pragma once
// What the purchase services know of a store product, and their states.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/platform/DateTime.h"

namespace game {

enum class PlatformType : std::int32_t { None = 0, Google = 1, iOS = 2, Inland = 3 };
enum class PurChaserIniState : std::int32_t { NoInit = 0, Initializing = 1, IniSucceed = 2, IniFail = 3 };
/// The plug-in's product kind; it writes the names "inapp" and "subs".
enum class ProductType : std::int32_t { inapp = 0, subs = 1 };

struct Product {
    std::string skuid; ///< the store's product id
    std::string price; ///< the price text as the store formats it, shown as is
    ProductType productType = ProductType::inapp;
    std::string productName;
    bool ishas = false;      ///< owned
    wh::DateTime ExpiryTime; ///< subscriptions: when the subscription ends
    std::string isoCurrencyCode;
    float localizedPrice = 0;
};

/// The answer to one purchase: success with the product bought, or failure
/// (not set up, unknown product, failed, errored or replaced) with the id asked for.
using BuyCallBack = std::function<void(bool success, const Product& product)>;

} // namespace game
