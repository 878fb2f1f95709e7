#pragma once
// Stand-ins for the Android classes the game uses to open a page:
// "android.net.Uri" (static parse(String) -> Uri; toString()) and
// "android.content.Intent" (static fields ACTION_VIEW and ACTION_SEND;
// new Intent(String action[, Uri data]); putExtra(String, String) and
// setType(String) return the intent; static createChooser(Intent, String)).
// An intent only carries data: starting it is the activity's business, and
// the stand-in activity never executes one.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/device/JavaInstance.h"

namespace wh {

class AndroidIntent : public JavaInstance, public std::enable_shared_from_this<AndroidIntent> {
public:
    static constexpr const char* ClassNameText = "android.content.Intent";
    static constexpr const char* UriClassName = "android.net.Uri";
    static constexpr const char* ActionView = "android.intent.action.VIEW";
    static constexpr const char* ActionSend = "android.intent.action.SEND";
    static constexpr std::size_t MaxText = 2048; ///< longer texts are cut

    /// A parsed URI: keeps its text.
    class Uri : public JavaInstance {
    public:
        explicit Uri(std::string text) : Text_(std::move(text)) {}
        std::string ClassName() const override { return UriClassName; }
        JavaResult Invoke(std::string_view method, const JavaArgs& args) override;
        const std::string& Text() const { return Text_; }

    private:
        std::string Text_;
    };
    class UriClass : public JavaStandInClass {
    public:
        std::string ClassName() const override { return UriClassName; }
        JavaResult CallStatic(std::string_view method, const JavaArgs& args) override;
    };
    class Class : public JavaStandInClass {
    public:
        std::string ClassName() const override { return ClassNameText; }
        JavaResult CallStatic(std::string_view method, const JavaArgs& args) override;
        JavaResult GetStatic(std::string_view field) override;
        JavaResult NewInstance(const JavaArgs& args) override;
    };

    AndroidIntent(std::string action, std::string data);
    std::string ClassName() const override { return ClassNameText; }
    JavaResult Invoke(std::string_view method, const JavaArgs& args) override;

    std::string Action() const;
    std::string Data() const;
    std::string Type() const;
    std::map<std::string, std::string> Extras() const;
    /// The intent a chooser wraps (null for a plain intent).
    std::shared_ptr<AndroidIntent> Target() const;
    std::string ChooserTitle() const;

private:
    mutable std::mutex Mutex_;
    std::string Action_, Data_, Type_, ChooserTitle_;
    std::map<std::string, std::string> Extras_;
    std::shared_ptr<AndroidIntent> Target_;
};

} // namespace wh
