#pragma once
// The iPhone back end of the purchases: a stub that never talks to a store.
// It keeps the same state as the Android one, but as its set-up never
// succeeds, purchases on that platform stop at "Not initialized".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/framework/MonoSingleton.h"
#include "game/services/Product.h"

namespace game {

class Purchaser_iOS : public MonoSingleton<Purchaser_iOS> {
public:
    static inline wh::Event<> OnRestoreEvt; ///< never raised

    void IniSdk(const std::vector<std::string>& inApp, const std::vector<std::string>& subs,
                std::function<void()> callback);
    bool BuyProduct(const std::string& productId, BuyCallBack callBack);
    /// The comma-joined id list a product-info request would send.
    std::string RequestProductInfo(const std::vector<std::string>& ids) const;
    void RestorePurchases() {}
    /// Marks a listed product as owned.
    void UpdatePurchasesState(const std::string& productId);

    PurChaserIniState State() const { return _inistate; }
    bool IsInitialized() const { return _inistate == PurChaserIniState::IniSucceed; }
    const std::vector<Product>& Products() const { return _allProducts; }

private:
    PurChaserIniState _inistate = PurChaserIniState::NoInit;
    std::function<void()> IniSdkCallBack;
    BuyCallBack BuyCallBack_;
    std::string BuyingID;
    std::vector<Product> _allProducts;
};

} // namespace game
