#pragma once
// Shared pieces of the device tests: a temporary data folder, a receiver
// object that records the plug-in messages it gets (with the frame they
// arrived in), and a fixture with a World and the device services on it.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/DeviceServices.h"

namespace wh::test {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        std::random_device rd;
        Path_ = std::filesystem::temp_directory_path() /
                ("warhost-device-" + std::to_string(rd()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(Path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(Path_, ec);
    }
    const std::filesystem::path& Path() const { return Path_; }

private:
    std::filesystem::path Path_;
};

struct ReceivedMessage {
    std::string Method;
    std::string Text;
    std::int64_t Frame = 0;
};

/// Answers every message name of the purchase plug-in and records it.
class MessageRecorder : public Behaviour {
public:
    std::vector<ReceivedMessage>* Into = nullptr;
    void Awake() override {
        for (const char* m : {"onSetupSuccess", "onSetupFail", "onSetupError", "onQuerySuccess",
                              "onQueryFail", "onQueryError", "onPurchaseSuccess", "onPurchaseFail",
                              "onPurchaseError", "onConsumeSuccess", "onConsumeFail", "onVerifyFinish",
                              "onVerifyError", "onQuerySubValidFinish", "onQuerySubValidFail"}) {
            std::string method = m;
            RegisterMessage(method, [this, method](const std::string& text) {
                if (Into) Into->push_back(ReceivedMessage{method, text, Time::FrameCount()});
            });
        }
    }
};

inline std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        out.push_back(nlohmann::json::parse(line));
    return out;
}

/// A World with the device services; manual SDK threads unless a test asks otherwise.
class DeviceFixture : public ::testing::Test {
protected:
    static DeviceSettings ManualSettings() {
        DeviceSettings s;
        s.Ads.Mode = DeviceThreadMode::Manual;
        s.Analytics.Mode = DeviceThreadMode::Manual;
        s.Attribution.Mode = DeviceThreadMode::Manual;
        return s;
    }
    void Start(DeviceSettings settings, DevicePresenter* presenter = nullptr) {
        DeviceServices::Options options;
        options.DataFolder = Data.Path();
        options.SoundFolder = Data.Path() / "Sound";
        options.Presenter = presenter;
        Device = std::make_unique<DeviceServices>(world, std::move(settings), std::move(options));
    }
    void AddReceiver(const std::string& name = "Purchaser") {
        world.CreateObject(name).AddComponent<MessageRecorder>()->Into = &Received;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(1.0 / 60);
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const auto& m : Received)
            out.push_back(m.Method);
        return out;
    }

    TempFolder Data;
    std::vector<ReceivedMessage> Received; // before the World: the recorder writes into it
    World world;
    std::unique_ptr<DeviceServices> Device; // after the World: it hooks into it

    void TearDown() override { Device.reset(); }
};

} // namespace wh::test
