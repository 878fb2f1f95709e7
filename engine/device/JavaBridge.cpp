#include "engine/device/JavaBridge.h"

#include "engine/core/Log.h"

namespace wh {

namespace {
std::mutex& CurrentMutex() {
    static std::mutex m;
    return m;
}
JavaBridge*& CurrentSlot() {
    static JavaBridge* current = nullptr;
    return current;
}
} // namespace

JavaBridge::JavaBridge() {
    std::lock_guard lock(CurrentMutex());
    Previous_ = CurrentSlot();
    CurrentSlot() = this;
}

JavaBridge::~JavaBridge() {
    std::lock_guard lock(CurrentMutex());
    if (CurrentSlot() == this) CurrentSlot() = Previous_;
}

JavaBridge* JavaBridge::Current() {
    std::lock_guard lock(CurrentMutex());
    return CurrentSlot();
}

void JavaBridge::RegisterClass(std::shared_ptr<JavaStandInClass> standIn) {
    if (!standIn) return;
    std::string name = standIn->ClassName();
    std::lock_guard lock(Mutex_);
    Classes_[std::move(name)] = std::move(standIn);
}

void JavaBridge::UnregisterClass(std::string_view className) {
    std::lock_guard lock(Mutex_);
    auto it = Classes_.find(className);
    if (it != Classes_.end()) Classes_.erase(it);
}

bool JavaBridge::HasClass(std::string_view className) const {
    return Find(className) != nullptr;
}

std::vector<std::string> JavaBridge::ClassNames() const {
    std::lock_guard lock(Mutex_);
    std::vector<std::string> out;
    for (const auto& [name, cls] : Classes_)
        out.push_back(name);
    return out;
}

std::shared_ptr<JavaStandInClass> JavaBridge::Find(std::string_view className) const {
    std::lock_guard lock(Mutex_);
    auto it = Classes_.find(className);
    return it == Classes_.end() ? nullptr : it->second;
}

JavaResult JavaBridge::Finish(JavaCallRecord record, JavaResult result) {
    record.Ok = result.Ok;
    if (!result.Ok) {
        Log::Error("Android bridge: " + record.ClassName + "." + record.Method + DescribeArgKinds(record.Args) +
                   " failed: " + result.Error);
    }
    std::lock_guard lock(Mutex_);
    if (Records_.size() >= MaxRecords) Records_.erase(Records_.begin());
    Records_.push_back(std::move(record));
    return result;
}

JavaResult JavaBridge::CallStatic(std::string_view className, std::string_view method, const JavaArgs& args) {
    JavaCallRecord record{std::string(className), std::string(method), JavaCallKind::Static, args, false};
    auto cls = Find(className);
    if (!cls)
        return Finish(std::move(record), JavaResult::Fail("class not found: " + std::string(className)));
    return Finish(std::move(record), cls->CallStatic(method, args));
}

JavaResult JavaBridge::GetStatic(std::string_view className, std::string_view field) {
    JavaCallRecord record{std::string(className), std::string(field), JavaCallKind::Field, {}, false};
    auto cls = Find(className);
    if (!cls)
        return Finish(std::move(record), JavaResult::Fail("class not found: " + std::string(className)));
    return Finish(std::move(record), cls->GetStatic(field));
}

JavaResult JavaBridge::NewObject(std::string_view className, const JavaArgs& args) {
    JavaCallRecord record{std::string(className), "<init>", JavaCallKind::New, args, false};
    auto cls = Find(className);
    if (!cls)
        return Finish(std::move(record), JavaResult::Fail("class not found: " + std::string(className)));
    JavaResult result = cls->NewInstance(args);
    if (result.Ok && !result.Value.AsObject()) result = JavaResult::Fail("constructor returned no object");
    return Finish(std::move(record), std::move(result));
}

JavaResult JavaBridge::CallInstance(const std::shared_ptr<JavaInstance>& target, std::string_view method,
                                    const JavaArgs& args) {
    JavaCallRecord record{target ? target->ClassName() : std::string("null"), std::string(method),
                          JavaCallKind::Instance, args, false};
    if (!target) return Finish(std::move(record), JavaResult::Fail("call on a null object"));
    return Finish(std::move(record), target->Invoke(method, args));
}

void JavaBridge::SetCurrentActivity(std::shared_ptr<JavaInstance> activity) {
    std::lock_guard lock(Mutex_);
    Activity_ = std::move(activity);
}

std::shared_ptr<JavaInstance> JavaBridge::CurrentActivity() const {
    std::lock_guard lock(Mutex_);
    return Activity_;
}

void JavaBridge::SetUiThreadRunner(std::function<void(JavaRunnable)> runner) {
    std::lock_guard lock(Mutex_);
    UiRunner_ = std::move(runner);
}

bool JavaBridge::RunOnUiThread(JavaRunnable work) {
    std::function<void(JavaRunnable)> runner;
    {
        std::lock_guard lock(Mutex_);
        runner = UiRunner_;
    }
    if (!work) return false;
    if (!runner) {
        Log::Error("Android bridge: runOnUiThread without a UI thread; the work is dropped");
        return false;
    }
    runner(std::move(work));
    return true;
}

std::vector<JavaCallRecord> JavaBridge::Records() const {
    std::lock_guard lock(Mutex_);
    return Records_;
}

std::vector<JavaCallRecord> JavaBridge::RecordsOf(std::string_view method) const {
    std::lock_guard lock(Mutex_);
    std::vector<JavaCallRecord> out;
    for (const auto& r : Records_)
        if (r.Method == method) out.push_back(r);
    return out;
}

void JavaBridge::ClearRecords() {
    std::lock_guard lock(Mutex_);
    Records_.clear();
}

} // namespace wh
