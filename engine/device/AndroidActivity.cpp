/*
 * Answers Java-style calls on an activity by matching the method name and argument kinds, and
 * records links instead of opening them. Both startActivity and OpenUrl end in Record, which logs
 * the link and adds it to a bounded list that Links copies out. Mutex_ guards that list and the
 * switch that makes startActivity fail.
 */
#include "engine/device/AndroidActivity.h"

#include "engine/core/Log.h"
#include "engine/device/AndroidIntent.h"

namespace wh {

namespace {
// Links come from game data or the network: keep log lines to one short line.
std::string Printable(const std::string& s) {
    std::string out;
    // Without the cast, bytes from 0x80 up could be negative and turn into '?'. Only the log text
    // is altered; the stored link keeps its data.
    for (char c : s.substr(0, 512))
        out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return out;
}
} // namespace

JavaResult AndroidActivity::PlayerClass::GetStatic(std::string_view field) {
    if (field == "currentActivity")
        return JavaResult::Of(JavaValue(std::static_pointer_cast<JavaInstance>(Activity_)));
    return JavaStandInClass::GetStatic(field);
}

AndroidActivity::AndroidActivity(std::function<bool(JavaRunnable)> uiThread)
    : UiThread_(std::move(uiThread)) {}

JavaResult AndroidActivity::Invoke(std::string_view method, const JavaArgs& args) {
    if (method == "startActivity" && MatchArgs(args, {JavaKind::Object})) {
        auto intent = std::dynamic_pointer_cast<AndroidIntent>(args[0].AsObject());
        // The cast gives null both for a null object and for one of another class.
        if (!intent) return JavaResult::Fail("startActivity wants an intent");
        {
            std::lock_guard lock(Mutex_);
            if (StartFails_) return JavaResult::Fail("no activity found to handle " + intent->Action());
        }
        // With a wrapped intent, the link combines the outer action with the inner intent's data.
        auto shown = intent->Target() ? intent->Target() : intent;
        Record(Link{intent->Action(), shown->Data(), "startActivity"});
        return JavaResult::Void();
    }
    if (method == "runOnUiThread" && MatchArgs(args, {JavaKind::Runnable})) {
        const JavaRunnable* work = args[0].AsRunnable();
        if (!work || !*work) return JavaResult::Fail("runOnUiThread wants a runnable");
        // An unset UiThread_ is tested before the call; a false return from it is reported as the
        // same failure.
        if (!UiThread_ || !UiThread_(*work)) return JavaResult::Fail("no UI thread");
        return JavaResult::Void();
    }
    if (method == "getPackageName" && args.empty()) return JavaResult::Of(std::string(PackageName));
    return NoSuchMethod(ClassNameText, method, args);
}

void AndroidActivity::OpenUrl(const std::string& url) {
    Record(Link{"url", url.substr(0, AndroidIntent::MaxText), "OpenURL"});
}

void AndroidActivity::Record(Link link) {
    Log::Info("device: " + link.Via + " " + Printable(link.Data) +
              " (recorded; nothing is opened on the desktop)");
    std::lock_guard lock(Mutex_);
    // At the limit the oldest link makes room for the new one.
    if (Links_.size() >= MaxLinks) Links_.erase(Links_.begin());
    Links_.push_back(std::move(link));
}

void AndroidActivity::SetStartActivityFails(bool fails) {
    // Affects later startActivity calls; OpenUrl doesn't consult it.
    std::lock_guard lock(Mutex_);
    StartFails_ = fails;
}

std::vector<AndroidActivity::Link> AndroidActivity::Links() const {
    std::lock_guard lock(Mutex_);
    return Links_;
}

} // namespace wh
