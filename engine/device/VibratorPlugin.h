#pragma once
// Stand-in for the vibration plug-in class (a build setting, by default
// "com.kestrane.device.VibratorPlugin"): static getInstance(String name)
// returns its one object; StartShock(long milliseconds, int amplitude)
// vibrates. Each pulse is recorded and handed to the presenter (a brief
// window shake, or a log line without a window). Arguments the phone would
// refuse (a length outside 1..60000 ms, an amplitude outside 1..255 other
// than -1 for the device default) fail the call and change nothing.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device/JavaInstance.h"

namespace wh {

class DevicePresenter;

class VibratorPlugin : public JavaInstance {
public:
    static constexpr std::int64_t MaxMilliseconds = 60000;

    struct Pulse {
        std::int64_t Milliseconds = 0;
        int Amplitude = 0;
    };

    class Class : public JavaStandInClass {
    public:
        explicit Class(std::shared_ptr<VibratorPlugin> plugin) : Plugin_(std::move(plugin)) {}
        std::string ClassName() const override;
        JavaResult CallStatic(std::string_view method, const JavaArgs& args) override;

    private:
        std::shared_ptr<VibratorPlugin> Plugin_;
    };

    VibratorPlugin(std::string className, DevicePresenter* presenter);

    std::string ClassName() const override { return ClassName_; }
    JavaResult Invoke(std::string_view method, const JavaArgs& args) override;

    std::vector<Pulse> Pulses() const;
    /// The name given to getInstance ("" before the first call).
    std::string OwnerName() const;

private:
    std::string ClassName_;
    DevicePresenter* Presenter_;
    mutable std::mutex Mutex_;
    std::string OwnerName_;
    std::vector<Pulse> Pulses_;
};

} // namespace wh
