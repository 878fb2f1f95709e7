#pragma once
// The analytics platform the game's event catalogue talks to. An event has a
// name and parameters, each a name with a text or a 64-bit integer value.
// The parameter list is built here once for every platform:
//  - the array form takes name, value, name, value ...; an odd last element
//    is ignored, so {"a", "1", "b"} gives one parameter;
//  - the map form takes the text parameters first, in their order, then the
//    integer ones, each widened to 64 bits with its sign; either may be null.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/AnalyticsSdk.h"

namespace game {

using StringParams = std::vector<std::pair<std::string, std::string>>; ///< in the order they were added
using IntParams = std::vector<std::pair<std::string, std::int32_t>>;
using EventParams = std::vector<wh::AnalyticsParameter>;

class IAnalyticsPlatform {
public:
    virtual ~IAnalyticsPlatform() = default;

    virtual void Initialize() = 0;
    virtual void SendEvent(const std::string& eventid) = 0;
    virtual void SendMapEvent(const std::string& eventid, const std::vector<std::string>& objs) = 0;
    virtual void SendMapEvent(const std::string& eventid, const StringParams* strdic,
                              const IntParams* intdic) = 0;

    static EventParams BuildParams(const std::vector<std::string>& objs) {
        EventParams out;
        for (std::size_t i = 0; i + 1 < objs.size(); i += 2)
            out.push_back(wh::AnalyticsParameter::String(objs[i], objs[i + 1]));
        return out;
    }
    static EventParams BuildParams(const StringParams* strdic, const IntParams* intdic) {
        EventParams out;
        if (strdic)
            for (const auto& [name, value] : *strdic)
                out.push_back(wh::AnalyticsParameter::String(name, value));
        if (intdic)
            for (const auto& [name, value] : *intdic)
                out.push_back(wh::AnalyticsParameter::Int(name, static_cast<std::int64_t>(value)));
        return out;
    }
};

} // namespace game
