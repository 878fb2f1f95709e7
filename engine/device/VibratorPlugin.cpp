#include "engine/device/VibratorPlugin.h"

#include "engine/device/DevicePresenter.h"

namespace wh {

namespace {
constexpr std::size_t kMaxPulses = 10000;
}

std::string VibratorPlugin::Class::ClassName() const {
    return Plugin_->ClassName();
}

JavaResult VibratorPlugin::Class::CallStatic(std::string_view method, const JavaArgs& args) {
    if (method == "getInstance" && MatchArgs(args, {JavaKind::String})) {
        {
            std::lock_guard lock(Plugin_->Mutex_);
            Plugin_->OwnerName_ = args[0].AsString()->substr(0, 128);
        }
        return JavaResult::Of(JavaValue(std::static_pointer_cast<JavaInstance>(Plugin_)));
    }
    return JavaStandInClass::CallStatic(method, args);
}

VibratorPlugin::VibratorPlugin(std::string className, DevicePresenter* presenter)
    : ClassName_(std::move(className)), Presenter_(presenter) {}

JavaResult VibratorPlugin::Invoke(std::string_view method, const JavaArgs& args) {
    if (method == "StartShock" && MatchArgs(args, {JavaKind::Long, JavaKind::Int})) {
        const std::int64_t ms = *args[0].AsLong();
        const int amplitude = *args[1].AsInt();
        if (ms < 1 || ms > MaxMilliseconds)
            return JavaResult::Fail("vibration length out of range: " + std::to_string(ms));
        if (amplitude != -1 && (amplitude < 1 || amplitude > 255))
            return JavaResult::Fail("amplitude out of range: " + std::to_string(amplitude));
        {
            std::lock_guard lock(Mutex_);
            if (Pulses_.size() >= kMaxPulses) Pulses_.erase(Pulses_.begin());
            Pulses_.push_back(Pulse{ms, amplitude});
        }
        if (Presenter_) Presenter_->Vibrate(ms, amplitude);
        return JavaResult::Void();
    }
    return NoSuchMethod(ClassName_, method, args);
}

std::vector<VibratorPlugin::Pulse> VibratorPlugin::Pulses() const {
    std::lock_guard lock(Mutex_);
    return Pulses_;
}

std::string VibratorPlugin::OwnerName() const {
    std::lock_guard lock(Mutex_);
    return OwnerName_;
}

} // namespace wh
