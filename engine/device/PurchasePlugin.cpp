/*
 * Carries out purchase calls that arrive by method name, answering most of them by router messages
 * and a few by return value. IniSdk has to run before buying: it builds the catalogue and sets
 * SetUp_, without which Buy refuses and inventory queries answer an error. Buy settles an outcome,
 * and Deliver turns it into ownership and messages, either at once or after the presenter's
 * confirmation. State shared between threads sits behind Mutex_; handlers copy what they need and
 * release the lock before calling Answer, which takes the same non-recursive mutex.
 */
#include "engine/device/PurchasePlugin.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/device/DevicePresenter.h"
#include "engine/device/MessageRouter.h"
#include "engine/platform/Clock.h"

namespace wh {

namespace {

constexpr std::size_t kMaxProducts = 256;
// Also bounds the receiver name in getInstance: 128 characters pass, 129 are refused.
constexpr std::size_t kMaxIdLength = 128;

// Ids go back out inside ';'-separated messages: refuse anything that would
// break the message format.
bool ValidProductId(const std::string& id) {
    // The empty case needs its own test, because all_of is true for an empty range.
    if (id.empty() || id.size() > kMaxIdLength) return false;
    return std::all_of(id.begin(), id.end(), [](char ch) {
        // isalnum is undefined for negative values, which a byte above 127 becomes where char is
        // signed.
        const unsigned char c = static_cast<unsigned char>(ch);
        return std::isalnum(c) || c == '.' || c == '_' || c == '-';
    });
}

} // namespace

std::string PurchasePlugin::Class::ClassName() const {
    return Plugin_->ClassName();
}

// Every getInstance call hands out the same object and overwrites its receiver. Answer reads the
// name at the moment it sends, so a purchase still waiting for confirmation answers to the newest
// receiver.
JavaResult PurchasePlugin::Class::CallStatic(std::string_view method, const JavaArgs& args) {
    if (method == "getInstance" && MatchArgs(args, {JavaKind::String})) {
        const std::string& receiver = *args[0].AsString();
        if (receiver.empty() || receiver.size() > kMaxIdLength)
            return JavaResult::Fail("getInstance wants a receiver object name");
        {
            std::lock_guard lock(Plugin_->Mutex_);
            Plugin_->Receiver_ = receiver;
        }
        return JavaResult::Of(JavaValue(std::static_pointer_cast<JavaInstance>(Plugin_)));
    }
    return JavaStandInClass::CallStatic(method, args);
}

PurchasePlugin::PurchasePlugin(std::string className, PurchaseSettings settings, MessageRouter* router,
                               DevicePresenter* presenter)
    : ClassName_(std::move(className)), Router_(router), Presenter_(presenter),
      Settings_(std::move(settings)) {}

// Whole milliseconds since 1970; the division drops the remainder. PurchaseMs and the subscription
// expiry use this scale.
std::int64_t PurchasePlugin::NowMs() {
    return (Clock::UtcNow().Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
}

// Must be called without Mutex_ held, as it locks it to copy the receiver and delay. The lock is
// released again before the router takes its own.
void PurchasePlugin::Answer(const std::string& method, const std::string& text) {
    std::string receiver;
    int delay;
    {
        std::lock_guard lock(Mutex_);
        receiver = Receiver_;
        delay = Settings_.MessageDelayFrames;
    }
    // Only the message is dropped here; a state change made before the call, such as a granted
    // purchase, stands.
    if (!Router_) {
        Log::Error("purchase plug-in: no message router; " + method + " is lost");
        return;
    }
    Router_->Send(receiver, method, text, delay);
}

// Both the name and the argument kinds must match, so "BuyInApp" with two strings ends in
// NoSuchMethod. A refused purchase still returns Void, and the reason arrives as a message.
JavaResult PurchasePlugin::Invoke(std::string_view method, const JavaArgs& args) {
    using K = JavaKind;
    if (method == "IniSDK" &&
        MatchArgs(args, {K::StringArray, K::StringArray, K::StringArray, K::Bool, K::Bool, K::String})) {
        IniSdk(args);
        return JavaResult::Void();
    }
    // The flag becomes part of the catalogue lookup: "BuySubs" with the id of an in-app product is
    // answered as unavailable.
    if ((method == "BuyInApp" || method == "BuySubs") && MatchArgs(args, {K::String})) {
        Buy(*args[0].AsString(), method == "BuySubs");
        return JavaResult::Void();
    }
    if ((method == "QueryInventoryInApp" || method == "QueryInventorySubs") && args.empty()) {
        if (!IsSetUp())
            Answer("onQueryError", "billing is not set up");
        else
            ReportProducts(method == "QueryInventoryInApp", method == "QueryInventorySubs");
        return JavaResult::Void();
    }
    if (method == "GetQueryPurchasesInApp" && args.empty()) return JavaResult::Of(OwnedOf(false));
    if (method == "GetQueryPurchasesSubs" && args.empty()) return JavaResult::Of(OwnedOf(true));
    if (method == "ValidSubscription" && MatchArgs(args, {K::String})) {
        ValidSubscription(*args[0].AsString());
        return JavaResult::Void();
    }
    if (method == "IsGooglePlayServicesAvailable" && args.empty()) {
        std::lock_guard lock(Mutex_);
        return JavaResult::Of(Settings_.PlayServicesAvailable);
    }
    return NoSuchMethod(ClassName_, method, args);
}

// Starts from nothing on each call: the catalogue is replaced and ownership goes back to the list
// in the settings. The arguments are indexed unchecked because Invoke has already matched their
// number and kinds.
void PurchasePlugin::IniSdk(const JavaArgs& args) {
    const auto& inApp = *args[0].AsStringArray();
    const auto& subs = *args[1].AsStringArray();
    const auto& nonConsumable = *args[2].AsStringArray();
    PurchaseSetupOutcome setup;
    std::vector<std::string> pending;
    {
        std::lock_guard lock(Mutex_);
        AutoConsume_ = *args[3].AsBool();
        // args[4] (debug) and args[5] (the key) change nothing here.
        Catalogue_.clear();
        // Runs with Mutex_ held, so it must not call Answer or anything else that locks. In-app
        // ids are added first, so an id given in both lists keeps its in-app entry.
        auto add = [&](const std::string& id, bool subscription) {
            if (!ValidProductId(id)) {
                Log::Error("purchase plug-in: product id refused: \"" + id.substr(0, 64) + "\"");
                return;
            }
            // Tested before the duplicate check, so once 256 products are in, even a repeated id
            // is logged as left out.
            if (Catalogue_.size() >= kMaxProducts) {
                Log::Error("purchase plug-in: more than " + std::to_string(kMaxProducts) + " products; " +
                           id + " is left out");
                return;
            }
            if (std::any_of(Catalogue_.begin(), Catalogue_.end(),
                            [&](const Product& p) { return p.Id == id; }))
                return;
            Product p;
            p.Id = id;
            p.Subscription = subscription;
            // A subscription counts as non-consumable even when the third list omits it; Deliver
            // relies on this to record it as owned and to send no consume message for it.
            p.NonConsumable = subscription || std::find(nonConsumable.begin(), nonConsumable.end(), id) !=
                                                  nonConsumable.end();
            auto price = Settings_.Prices.find(id);
            p.Price = price != Settings_.Prices.end() ? price->second : Settings_.DefaultPrice;
            auto name = Settings_.Names.find(id);
            p.Name = name != Settings_.Names.end() ? name->second : id;
            Catalogue_.push_back(std::move(p));
        };
        for (const auto& id : inApp)
            add(id, false);
        for (const auto& id : subs)
            add(id, true);
        setup = Settings_.Setup;
        SetUp_ = setup == PurchaseSetupOutcome::Success;
        Owned_.clear();
        if (SetUp_) {
            // One time stamp serves all the items owned at start, so their subscriptions run from
            // this set-up.
            const std::int64_t now = NowMs();
            for (const auto& id : Settings_.Owned) {
                auto it = std::find_if(Catalogue_.begin(), Catalogue_.end(),
                                       [&](const Product& p) { return p.Id == id; });
                // Consumables and ids outside the catalogue are passed over, which keeps Owned_ to
                // items that can stay owned.
                if (it != Catalogue_.end() && it->NonConsumable)
                    Owned_.push_back(Owned{id, it->Subscription, now});
            }
            pending = Settings_.PendingAtStartup;
        }
    }
    // The lock is free from here on, as Answer and Deliver need it. On failure the catalogue stays
    // filled but SetUp_ is false, so purchases are still refused.
    switch (setup) {
    case PurchaseSetupOutcome::Fail:
        Answer("onSetupFail", "billing is unavailable on this device");
        return;
    case PurchaseSetupOutcome::Error:
        Answer("onSetupError", "billing set-up error");
        return;
    case PurchaseSetupOutcome::Success:
        break;
    }
    Answer("onSetupSuccess", "Setup successful.");
    ReportProducts(true, true);
    // A purchase the store finished while the game was not running.
    for (const auto& id : pending) {
        Product product;
        {
            std::lock_guard lock(Mutex_);
            auto it = std::find_if(Catalogue_.begin(), Catalogue_.end(),
                                   [&](const Product& p) { return p.Id == id; });
            if (it == Catalogue_.end()) {
                Log::Warning("purchase plug-in: pending purchase " + id + " is not in the catalogue");
                // Only the id is set, so both flags stay false and Deliver treats it as a
                // consumable: success is reported, nothing becomes owned, and a consume message
                // follows if auto-consume is on.
                product.Id = id;
            } else {
                product = *it;
            }
        }
        // Goes past Buy, so no ownership check, scripted outcome or confirmation window applies.
        Deliver(product, PurchaseOutcome::Success);
    }
}

// Sends one message per matching product, so a successful query with no matches sends nothing at
// all.
void PurchasePlugin::ReportProducts(bool inApp, bool subs) {
    std::vector<Product> list;
    PurchaseQueryOutcome query;
    {
        std::lock_guard lock(Mutex_);
        query = Settings_.Query;
        for (const auto& p : Catalogue_)
            if ((p.Subscription && subs) || (!p.Subscription && inApp)) list.push_back(p);
    }
    switch (query) {
    case PurchaseQueryOutcome::Fail:
        Answer("onQueryFail", "inventory query failed");
        return;
    case PurchaseQueryOutcome::Error:
        Answer("onQueryError", "inventory query error");
        return;
    case PurchaseQueryOutcome::Success:
    case PurchaseQueryOutcome::Malformed:
        break;
    }
    // An in-app product "gems" priced "0.99" and named "Gem pack" gives "gems;inapp;0.99;Gem
    // pack".
    for (const auto& p : list) {
        std::string text = p.Id + ";" + (p.Subscription ? "subs" : "inapp") + ";" + p.Price;
        // A malformed report leaves out the name: three fields instead of four.
        if (query == PurchaseQueryOutcome::Success) text += ";" + p.Name;
        Answer("onQuerySuccess", text);
    }
}

// The checks and the choice of outcome share one lock, so two threads cannot take the same
// scripted outcome. A refused purchase leaves the script untouched.
void PurchasePlugin::Buy(const std::string& id, bool subscription) {
    Product product;
    PurchaseOutcome outcome = PurchaseOutcome::Success;
    bool confirm = false;
    std::string refusal;
    {
        std::lock_guard lock(Mutex_);
        auto it = std::find_if(Catalogue_.begin(), Catalogue_.end(), [&](const Product& p) {
            return p.Id == id && p.Subscription == subscription;
        });
        // Consumables never enter Owned_, so this does not stop them from being bought again.
        const bool owned =
            std::any_of(Owned_.begin(), Owned_.end(), [&](const Owned& o) { return o.Id == id; });
        // The missing-product test also protects the dereference below: refusal is empty only when
        // the iterator points at a product.
        if (!SetUp_)
            refusal = "billing is not set up";
        else if (it == Catalogue_.end())
            refusal = "item unavailable: " + id.substr(0, 64);
        else if (owned)
            refusal = "item already owned: " + id;
        if (refusal.empty()) {
            product = *it;
            // With Fail scripted once and Success in the settings, the first accepted purchase
            // fails and the second succeeds.
            if (!Script_.empty()) {
                outcome = Script_.front();
                Script_.pop_front();
            } else {
                outcome = Settings_.Outcome;
            }
            confirm = Settings_.ConfirmInWindow;
        }
    }
    if (!refusal.empty()) {
        Answer("onPurchaseError", refusal);
        return;
    }
    // The window opens only for outcomes that would report a success; scripted failures and
    // cancellations are delivered straight away.
    const bool asks = confirm && Presenter_ && Presenter_->Interactive() &&
                      outcome != PurchaseOutcome::Fail && outcome != PurchaseOutcome::Error &&
                      outcome != PurchaseOutcome::Cancel;
    if (!asks) {
        Deliver(product, outcome);
        return;
    }
    // Holding the plug-in weakly lets it be destroyed while the window is open; the reply then
    // does nothing. The product is captured by value because this call has returned by then.
    std::weak_ptr<PurchasePlugin> self = weak_from_this();
    Presenter_->ConfirmPurchase(product.Name, product.Price, [self, product, outcome](bool approved) {
        if (auto plugin = self.lock()) plugin->Deliver(product, approved ? outcome : PurchaseOutcome::Cancel);
    });
}

void PurchasePlugin::Deliver(const Product& product, PurchaseOutcome outcome) {
    bool autoConsume;
    std::string unknownId;
    {
        // Copied first because the code below calls grant and Answer, which each lock for
        // themselves.
        std::lock_guard lock(Mutex_);
        autoConsume = AutoConsume_;
        unknownId = Settings_.UnknownProductId;
    }
    // Ownership is tested again because two windows for the same item may both be approved after
    // Buy found it unowned; the second adds no duplicate entry.
    auto grant = [&] {
        std::lock_guard lock(Mutex_);
        const bool owned =
            std::any_of(Owned_.begin(), Owned_.end(), [&](const Owned& o) { return o.Id == product.Id; });
        if (product.NonConsumable && !owned)
            Owned_.push_back(Owned{product.Id, product.Subscription, NowMs()});
    };
    switch (outcome) {
    case PurchaseOutcome::Success:
    case PurchaseOutcome::DuplicateSuccess:
        // Ownership is recorded before the message is sent, so a receiver that asks for its
        // purchases on hearing it finds the item listed.
        grant();
        Answer("onPurchaseSuccess", product.Id);
        // The repeat is in the message only, as grant ran once. A consumable with auto-consume on
        // yields success, success, consume.
        if (outcome == PurchaseOutcome::DuplicateSuccess) Answer("onPurchaseSuccess", product.Id);
        if (autoConsume && !product.NonConsumable) Answer("onConsumeSuccess", product.Id);
        break;
    // Nothing is granted, and the id sent comes from the settings, not from the product bought.
    case PurchaseOutcome::UnknownId:
        Answer("onPurchaseSuccess", unknownId);
        break;
    case PurchaseOutcome::Fail:
        Answer("onPurchaseFail", "purchase failed");
        break;
    case PurchaseOutcome::Error:
        Answer("onPurchaseError", "purchase error");
        break;
    case PurchaseOutcome::Cancel:
        // Shares its method with a failed purchase; only the text tells them apart.
        Answer("onPurchaseFail", "user cancelled");
        break;
    }
}

std::vector<std::string> PurchasePlugin::OwnedOf(bool subscription) const {
    std::lock_guard lock(Mutex_);
    std::vector<std::string> out;
    for (const auto& o : Owned_)
        if (o.Subscription == subscription) out.push_back(o.Id);
    return out;
}

void PurchasePlugin::ValidSubscription(const std::string& id) {
    // Stays negative when no owned subscription has this id, which selects the failure answer.
    std::int64_t expiry = -1;
    {
        std::lock_guard lock(Mutex_);
        // A day is 86,400,000 ms, so 30 days add 2,592,000,000, too much for 32 bits; the LL
        // suffix keeps the product in 64.
        for (const auto& o : Owned_)
            if (o.Id == id && o.Subscription)
                expiry = o.PurchaseMs + Settings_.SubscriptionDays * 86'400'000LL;
    }
    if (expiry < 0)
        Answer("onQuerySubValidFail", "not subscribed: " + id.substr(0, 64));
    else
        Answer("onQuerySubValidFinish", id + ";" + std::to_string(expiry));
}

void PurchasePlugin::ScriptNextPurchase(PurchaseOutcome outcome) {
    std::lock_guard lock(Mutex_);
    Script_.push_back(outcome);
}

// Outcome, query result and message delay apply from the next use. Prices, names and ownership
// were copied by IniSdk and change only when it runs again.
void PurchasePlugin::SetSettings(const PurchaseSettings& settings) {
    std::lock_guard lock(Mutex_);
    Settings_ = settings;
}

std::string PurchasePlugin::Receiver() const {
    std::lock_guard lock(Mutex_);
    return Receiver_;
}

bool PurchasePlugin::IsSetUp() const {
    std::lock_guard lock(Mutex_);
    return SetUp_;
}

bool PurchasePlugin::AutoConsume() const {
    std::lock_guard lock(Mutex_);
    return AutoConsume_;
}

// Returns a copy, since a reference would be read after the lock is released.
std::vector<PurchasePlugin::Product> PurchasePlugin::Catalogue() const {
    std::lock_guard lock(Mutex_);
    return Catalogue_;
}

std::vector<PurchasePlugin::Owned> PurchasePlugin::OwnedItems() const {
    std::lock_guard lock(Mutex_);
    return Owned_;
}

} // namespace wh
