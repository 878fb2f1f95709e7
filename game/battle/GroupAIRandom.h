#pragma once
// The army AI's dice: the idle hunting roll (0..9) and the run-away roll
// (0..99) of the arena, and the levels' pick of a side to attack. Every draw
// comes from the battle's sim stream, so a seeded match replays its choices.
//
// A test can put a Script in place to decide the rolls itself: while the
// script lives, each draw takes its next value (checked against the range
// asked for) and is recorded; once the script runs out, draws fall back to
// the sim stream and are counted as unscripted.
#include <utility>
#include <vector>

namespace game {

class GroupAIRandom {
public:
    /// An integer in [minInclusive, maxExclusive); minInclusive for an empty range.
    static int Range(int minInclusive, int maxExclusive);

    class Script {
    public:
        explicit Script(std::vector<int> rolls);
        ~Script();
        Script(const Script&) = delete;
        Script& operator=(const Script&) = delete;

        /// The ranges asked for, in order, scripted or not.
        const std::vector<std::pair<int, int>>& Requests() const { return Requests_; }
        /// Scripted values handed out so far.
        int Used() const { return Next_; }
        /// Draws made after the script ran out (taken from the sim stream).
        int Unscripted() const { return Unscripted_; }

    private:
        friend class GroupAIRandom;
        int Draw(int minInclusive, int maxExclusive);

        std::vector<int> Rolls_;
        int Next_ = 0;
        int Unscripted_ = 0;
        std::vector<std::pair<int, int>> Requests_;
        Script* Previous_ = nullptr;
    };
};

} // namespace game
