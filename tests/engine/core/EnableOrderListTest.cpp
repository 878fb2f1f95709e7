#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EnableOrderList.h"

using namespace wh;

namespace {

struct Item {
    char Name;
    std::uint64_t Sequence = 0;
};

std::string Order(EnableOrderList<Item>& list) {
    std::string out;
    list.ForEach([&](Item& i) { out += i.Name; });
    return out;
}

struct OrderCase {
    const char* Name;
    const char* Steps; ///< "+X" enables X, "-X" disables X
    const char* Expected;
};

} // namespace

TEST(EnableOrderList, ItemsKeepTheOrderOfTheirFirstEnable) {
    const OrderCase cases[] = {
        {"in enable order", "+A+B+C", "ABC"},
        {"re-enabled goes back to its first place", "+A+B+C-A+A", "ABC"},
        {"a newcomer goes last", "+A+B-A+C+A", "ABC"},
        {"enabled twice is listed once", "+A+A+B", "AB"},
        {"disabled twice is harmless", "+A+B-B-B", "A"},
        {"first enable decides, not creation", "+C+A+B", "CAB"},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Item items[] = {{'A'}, {'B'}, {'C'}};
        EnableOrderList<Item> list;
        for (const char* s = c.Steps; *s; s += 2) {
            Item& item = items[s[1] - 'A'];
            if (s[0] == '+')
                list.Add(item, item.Sequence);
            else
                list.Remove(item);
        }
        EXPECT_EQ(Order(list), c.Expected);
        EXPECT_EQ(list.Size(), std::string(c.Expected).size());
    }
}

TEST(EnableOrderList, LeaversDuringAWalkAreSkippedAndJoinersWaitForTheNext) {
    Item a{'A'}, b{'B'}, c{'C'}, d{'D'};
    EnableOrderList<Item> list;
    list.Add(a, a.Sequence);
    list.Add(b, b.Sequence);
    list.Add(c, c.Sequence);
    list.Remove(b);
    std::string seen;
    list.ForEach([&](Item& i) {
        seen += i.Name;
        if (i.Name == 'A') {
            list.Remove(c);             // later in the walk: skipped
            list.Add(d, d.Sequence);    // new: from the next walk, at the end
            list.Add(b, b.Sequence);    // back to its first place, from the next walk
            EXPECT_EQ(list.Size(), 3u); // A, and the joiners B and D
            EXPECT_TRUE(list.Contains(b));
        }
    });
    EXPECT_EQ(seen, "A");
    EXPECT_EQ(Order(list), "ABD");
    EXPECT_FALSE(list.Contains(c));
    // A joiner that leaves again before the walk ends never joins.
    list.ForEach([&](Item& i) {
        if (i.Name == 'A') {
            list.Add(c, c.Sequence);
            list.Remove(c);
        }
    });
    EXPECT_EQ(Order(list), "ABD");
}
