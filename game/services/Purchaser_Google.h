#pragma once
// The Android back end of the purchases: it talks to the purchase plug-in
// through the Android bridge (calls by name, arguments in the plug-in's
// order) and handles the plug-in's answers, messages with one text each
// addressed to the object "Purchaser", on the main loop.
//
// One purchase waits at a time. A purchase is granted once: the success
// that answers the waiting purchase goes to its callback; a success that
// answers an earlier purchase or that nothing asked for (one the store
// finished while the game was not running) is granted through the store row
// of its product; a repeated or re-delivered success of a product already
// granted, with no new purchase of it started since, grants nothing more.
// Failures answer the waiting purchase with a failure and a toast.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/device/JavaObject.h"
#include "game/framework/MonoSingleton.h"
#include "game/services/Product.h"

namespace game {

class Purchaser_Google : public MonoSingleton<Purchaser_Google> {
public:
    static constexpr const char* PluginClass = "com.kestrane.googlepurchase.PurchaseActivity";
    static constexpr const char* Receiver = "Purchaser";
    static constexpr std::uint32_t StoreUnavailableText = 177; ///< constant text of the store toasts
    /// Every message the plug-in sends, handled by HandleMessage.
    static const std::vector<std::string>& MessageNames();

    std::function<void()> OnSubChange; ///< a subscription's state changed

    void IniSdk(const std::vector<std::string>& inApp, const std::vector<std::string>& subs,
                const std::vector<std::string>& nonConsumable, std::function<void()> callback, bool debugable,
                bool autoConsume);
    void BuyInApp(const std::string& productId, BuyCallBack callBack);
    void BuySubs(const std::string& productId, BuyCallBack callBack);
    /// Asks the plug-in to report both inventories again.
    void QueryInventory();
    void UpdatePurchasesState();
    void QuerySubscriptionState(const std::vector<std::string>& ids);
    bool GetIsGooglePlayServicesAvailable();

    /// A message from the plug-in; false for a name it does not send.
    bool HandleMessage(const std::string& method, const std::string& text);

    PurChaserIniState State() const { return _inistate; }
    bool IsInitialized() const { return _inistate == PurChaserIniState::IniSucceed; }
    Product* GetProduct(const std::string& productId);
    const std::vector<Product>& Products() const { return _allProducts; }
    const std::string& WaitingID() const { return BuyingID; }
    /// Answers a purchase the game cannot start with a failure and the store toast.
    static void Refuse(const std::string& productId, const BuyCallBack& callBack);

    // Plug-in messages.
    void onSetupSuccess(const std::string& text);
    void onSetupFail(const std::string& reason);
    void onSetupError(const std::string& reason);
    void onQuerySuccess(const std::string& msg);
    void onPurchaseSuccess(const std::string& productId);
    void onPurchaseFailed(const std::string& method, const std::string& reason);
    void onQuerySubValidFinish(const std::string& msg);

    /// "a;b;" -> {"a", "b"}: split on ';', one trailing empty item dropped.
    static std::vector<std::string> SplitFields(const std::string& text);

private:
    bool EnsurePlugin();
    void Buy(const char* call, const std::string& productId, BuyCallBack callBack);

    PurChaserIniState _inistate = PurChaserIniState::NoInit;
    wh::JavaObject Plugin_;
    std::string appkey;
    std::function<void()> IniSdkCallBack;
    BuyCallBack BuyCallBack_;
    std::string BuyingID;
    std::vector<Product> _allProducts;
    std::set<std::string> Asked_;   ///< products with a purchase started and not answered yet
    std::set<std::string> Granted_; ///< products granted since their last purchase started
};

} // namespace game
