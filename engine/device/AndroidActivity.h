#pragma once
// The stand-in for the game's Android activity, reached as the static field
// "currentActivity" of the player class (a build setting). It answers
// startActivity(Intent) by recording the intent and logging its link: no
// page, store or deep link is ever opened on the desktop. runOnUiThread
// (Runnable) hands the work to the main loop's next frame. The engine's URL
// opener lands here too and is recorded the same way.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device/JavaInstance.h"

namespace wh {

class AndroidActivity : public JavaInstance {
public:
    static constexpr const char* ClassNameText = "android.app.Activity";
    static constexpr const char* PackageName = "com.kestrane.warhost";
    static constexpr std::size_t MaxLinks = 1000; ///< oldest records are dropped beyond this

    struct Link {
        std::string Action; ///< the intent's action, or "url" for the URL opener
        std::string Data;   ///< the link; for a chooser the wrapped intent's link
        std::string Via;    ///< "startActivity" or "OpenURL"
    };

    /// The player class: static field "currentActivity".
    class PlayerClass : public JavaStandInClass {
    public:
        PlayerClass(std::string className, std::shared_ptr<AndroidActivity> activity)
            : ClassName_(std::move(className)), Activity_(std::move(activity)) {}
        std::string ClassName() const override { return ClassName_; }
        JavaResult GetStatic(std::string_view field) override;

    private:
        std::string ClassName_;
        std::shared_ptr<AndroidActivity> Activity_;
    };

    explicit AndroidActivity(std::function<bool(JavaRunnable)> uiThread);

    std::string ClassName() const override { return ClassNameText; }
    JavaResult Invoke(std::string_view method, const JavaArgs& args) override;

    /// The engine's URL opener: recorded and logged, never opened.
    void OpenUrl(const std::string& url);
    /// Makes startActivity fail, as on a phone without the store app (tests).
    void SetStartActivityFails(bool fails);

    std::vector<Link> Links() const;

private:
    void Record(Link link);

    std::function<bool(JavaRunnable)> UiThread_;
    mutable std::mutex Mutex_;
    bool StartFails_ = false;
    std::vector<Link> Links_;
};

} // namespace wh
