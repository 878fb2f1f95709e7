#pragma once
// The Android bridge of the desktop build: a registry of stand-in Java
// classes keyed by class name. The game's plug-in code creates class and
// object handles (JavaClass, JavaObject) by name as it would on the phone;
// each call goes through the bridge in force, which records it (tests check
// argument order and contents) and hands it to the stand-in. A class that is
// not registered fails with an error naming it; nothing crashes.
//
// The bridge is thread-safe: calls may come from any thread. The registry and
// the call record sit behind one lock, which is released while a stand-in runs.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/JavaInstance.h"
#include "engine/device/JavaValue.h"

namespace wh {

enum class JavaCallKind : std::uint8_t { Static, Field, New, Instance };

struct JavaCallRecord {
    std::string ClassName;
    std::string Method; ///< the method, the field, or "<init>"
    JavaCallKind Kind = JavaCallKind::Instance;
    JavaArgs Args;
    bool Ok = false;
};

class JavaBridge {
public:
    static constexpr std::size_t MaxRecords = 10000; ///< oldest records are dropped beyond this

    /// Becomes the bridge in force until destroyed (the previous one returns).
    JavaBridge();
    ~JavaBridge();
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    /// The bridge the handles talk to; null when none exists.
    static JavaBridge* Current();

    /// Registers (or replaces) the stand-in for its ClassName().
    void RegisterClass(std::shared_ptr<JavaStandInClass> standIn);
    void UnregisterClass(std::string_view className);
    bool HasClass(std::string_view className) const;
    std::vector<std::string> ClassNames() const;

    JavaResult CallStatic(std::string_view className, std::string_view method, const JavaArgs& args);
    JavaResult GetStatic(std::string_view className, std::string_view field);
    JavaResult NewObject(std::string_view className, const JavaArgs& args);
    JavaResult CallInstance(const std::shared_ptr<JavaInstance>& target, std::string_view method,
                            const JavaArgs& args);

    /// The activity the game reaches through the player class's
    /// "currentActivity" field. Null until the device services set one.
    void SetCurrentActivity(std::shared_ptr<JavaInstance> activity);
    std::shared_ptr<JavaInstance> CurrentActivity() const;

    /// Where runOnUiThread work goes: the device services route it to the
    /// main loop's next frame. Without a runner the work is dropped with an error.
    void SetUiThreadRunner(std::function<void(JavaRunnable)> runner);
    bool RunOnUiThread(JavaRunnable work);

    std::vector<JavaCallRecord> Records() const;
    /// Records of one method name (any class), in call order.
    std::vector<JavaCallRecord> RecordsOf(std::string_view method) const;
    void ClearRecords();

private:
    std::shared_ptr<JavaStandInClass> Find(std::string_view className) const;
    JavaResult Finish(JavaCallRecord record, JavaResult result);

    mutable std::mutex Mutex_;
    std::map<std::string, std::shared_ptr<JavaStandInClass>, std::less<>> Classes_;
    std::vector<JavaCallRecord> Records_;
    std::shared_ptr<JavaInstance> Activity_;
    std::function<void(JavaRunnable)> UiRunner_;
    JavaBridge* Previous_ = nullptr;
};

} // namespace wh
