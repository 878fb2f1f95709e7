#pragma once
// A loaded player on a set clock with design rows built in memory: the
// fixture of the task, red-point, map, welfare and reward tests. The
// preferences live in the fixture's data folder; the scheduler is ticked by
// Step(), as Main does in the running game.
#include <gtest/gtest.h>

#include "support/DesignRows.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlayerDataTestSupport.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "game/ConfigScripts/ConfigManager.h"
#include "game/framework/MessageCenter.h"
#include "game/framework/Scheduler.h"
#include "game/ui/home/CoinFlyUI.h"

/// Counts the messages of the ids it declares.
class MessageLog : public game::IObserver {
public:
    explicit MessageLog(std::vector<std::uint32_t> ids) : Ids_(std::move(ids)) {}
    void OnRegister() override {}
    void OnRemove() override {}
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override { return Ids_; }
    void NotificationHandle(std::uint32_t id, const wh::Args& args) override {
        Received.push_back(id);
        Contents.push_back(args);
    }
    int Count(std::uint32_t id) const { return int(std::count(Received.begin(), Received.end(), id)); }
    std::vector<std::uint32_t> Received;
    std::vector<wh::Args> Contents;

private:
    std::vector<std::uint32_t> Ids_;
};

class RewardTestWorld : public PlayerDataFixture {
protected:
    wh::ConfigManager& tables = wh::ConfigManager::Instance();

    void SetUp() override {
        tables.Clear();
        game::Scheduler::Instance().Dispose();
        game::MessageCenter::Instance().Initialize();
        wh::Random::Global().Seed(7);
        PlayerDataFixture::SetUp();
        wh::Preferences::Open(dir);
    }
    void TearDown() override {
        world.reset();
        game::Scheduler::Instance().Dispose();
        game::MessageCenter::Instance().Initialize();
        game::CoinFlyUI::AllFlyData().clear();
        tables.Clear();
        wh::Preferences::DeleteAll();
        PlayerDataFixture::TearDown();
    }

    /// Advances game time by `seconds` in frames and ticks the scheduler each frame.
    void Step(double seconds) {
        const double frame = 1.0 / 60.0;
        for (double t = 0; t < seconds - 1e-9; t += frame) {
            world->Step(frame);
            game::Scheduler::Instance().Update();
        }
    }

    wh::DropData& Drop(std::uint32_t id, std::vector<wh::DropPropData> entries) {
        auto& row = AddTableRow<wh::DropDataConfig, wh::DropData>(tables.DropData, id);
        for (std::size_t i = 0; i < entries.size() && i < row.DropProp.size(); ++i)
            row.DropProp[i] = entries[i];
        return row;
    }
    static wh::DropPropData Entry(wh::PropType type, std::uint32_t id, std::int32_t num,
                                  std::int32_t rate = 10000) {
        wh::DropPropData entry(type, id, num);
        entry.PropRate = rate;
        return entry;
    }
    wh::PropData& Item(std::uint32_t id, int canMultip) {
        auto& row = AddTableRow<wh::PropDataConfig, wh::PropData>(tables.PropData, id);
        row.CanMultip = canMultip;
        row.Icon = "item_" + std::to_string(id);
        return row;
    }
};
