#pragma once
// Book of every plain singleton that has been created, so that a new game
// session in the same process (the test harness boots the game many times)
// starts from fresh managers. The running game never resets them: a
// singleton lives until the process ends.
#include <cstddef>
#include <vector>

namespace game {

class Singletons {
public:
    using Drop = void (*)();

    /// Records how to drop one singleton; called once per type on first creation.
    static void Track(Drop drop);
    /// Drops every tracked singleton, the newest first, and forgets them.
    static void ResetAll();
    static std::size_t TrackedCount();

private:
    static std::vector<Drop>& Tracked();
};

} // namespace game
