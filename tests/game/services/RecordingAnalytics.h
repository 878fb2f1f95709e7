#pragma once
// An analytics platform that writes down what the catalogue hands it, one
// line per event: "Welfare Welfare_type=daily Welfare_id=3 claim_count=1";
// integers are marked with '#' ("claim_count=#1") so a number sent as text
// shows. Install it with Install(); tests compare the lines.
#include <memory>
#include <string>
#include <vector>

#include "game/services/GameAnalyticManager.h"
#include "game/services/IAnalyticsPlatform.h"

class RecordingAnalytics : public game::IAnalyticsPlatform {
public:
    std::vector<std::string> Lines;

    /// A recorder in use by the analytics manager (made under "Main" when missing).
    static std::shared_ptr<RecordingAnalytics> Install() {
        auto recorder = std::make_shared<RecordingAnalytics>();
        if (game::GameAnalyticManager* manager = game::GameAnalyticManager::Instance())
            manager->UsePlatform(recorder);
        return recorder;
    }

    static std::string Describe(const std::string& eventid, const game::EventParams& params) {
        std::string line = eventid;
        for (const wh::AnalyticsParameter& p : params) {
            line += " " + p.Name + "=";
            if (const auto* text = std::get_if<std::string>(&p.Value))
                line += *text;
            else
                line += "#" + std::to_string(std::get<std::int64_t>(p.Value));
        }
        return line;
    }

    void Initialize() override {}
    void SendEvent(const std::string& eventid) override { Lines.push_back(eventid); }
    void SendMapEvent(const std::string& eventid, const std::vector<std::string>& objs) override {
        Lines.push_back(Describe(eventid, BuildParams(objs)));
    }
    void SendMapEvent(const std::string& eventid, const game::StringParams* strdic,
                      const game::IntParams* intdic) override {
        Lines.push_back(Describe(eventid, BuildParams(strdic, intdic)));
    }
};
