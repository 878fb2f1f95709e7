#pragma once
// A serializable test record of the developer scenes, with its sub-records.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace game {

struct TestDBB {
    std::int32_t id = 1;
    std::int32_t act = 1000;
};

struct TestDBA {
    std::int32_t id = 123;
    std::string name = "123545";
    float time = wh::Time::GameTime(); ///< the game time at creation, seconds
    std::vector<TestDBB> testDBBs{{1, 1000}, {2, 100}};
    std::map<std::int32_t, std::int32_t> testDic;
};

} // namespace game
