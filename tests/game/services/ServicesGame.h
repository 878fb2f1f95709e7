#pragma once
// The whole game booted headless over device stand-ins whose outcomes the
// test chooses: the harness's World gets a DeviceServices before start-up,
// so the analytics, purchase and ads managers meet the stand-ins as they do
// in a run. In manual mode the SDKs report only when Settle() pumps them,
// on the test's thread; Settle then steps frames so the main loop handles
// what they queued.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/DeviceServices.h"
#include "support/GameHarness.h"

class ServicesGame {
public:
    /// Every SDK in manual mode, the analytics check passing when pumped.
    static wh::DeviceSettings ManualSettings() {
        wh::DeviceSettings s;
        s.Ads.Mode = wh::DeviceThreadMode::Manual;
        s.Analytics.Mode = wh::DeviceThreadMode::Manual;
        s.Attribution.Mode = wh::DeviceThreadMode::Manual;
        return s;
    }

    explicit ServicesGame(wh::DeviceSettings settings = ManualSettings(), GameHarnessOptions options = {})
        : Game([&] {
              options.boot = false;
              return options;
          }()) {
        wh::DeviceServices::Options device;
        device.DataFolder = Game.DataDir();
        Devices = std::make_unique<wh::DeviceServices>(Game.World(), std::move(settings), device);
        Game.Boot();
        Game.StepFrames(1); // start-up
    }
    ~ServicesGame() {
        Game.Quit();
        Devices.reset(); // stops the SDK threads while the world stands
    }

    /// Lets every SDK report and the main loop handle it, `rounds` times.
    void Settle(int rounds = 4) {
        for (int i = 0; i < rounds; ++i) {
            Devices->FlushSdks();
            Game.StepFrames(1);
        }
    }
    /// Game time passes, then everything settles.
    void Advance(double seconds) {
        Game.StepSeconds(seconds);
        Settle();
    }

    /// The analytics record's event lines as "name k=v k=#1" (integers marked '#').
    std::vector<std::string> Events(const std::string& only = {}) const {
        std::vector<std::string> out;
        for (const auto& line : Devices->EventLog().Lines()) {
            if (line.value("call", "") != "logEvent") continue;
            std::string text = line.value("name", "");
            if (!only.empty() && text != only) continue;
            if (line.contains("params"))
                for (const auto& p : line["params"])
                    text += " " + p.value("name", "") + "=" +
                            (p.contains("int") ? "#" + std::to_string(p["int"].get<std::int64_t>())
                                               : p.value("string", ""));
            out.push_back(text);
        }
        return out;
    }
    std::vector<std::string> UserProperties() const {
        std::vector<std::string> out;
        for (const auto& line : Devices->EventLog().Lines())
            if (line.value("call", "") == "setUserProperty")
                out.push_back(line.value("name", "") + "=" + line.value("value", ""));
        return out;
    }

    GameHarness Game;
    std::unique_ptr<wh::DeviceServices> Devices;
};
