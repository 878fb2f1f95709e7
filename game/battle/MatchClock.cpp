#include "game/battle/MatchClock.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

void MatchCountdown::Begin(float seconds, std::function<bool()> counting, std::function<void()> timeOut) {
    MaxTime = std::max(0, int(seconds));
    CurTime = MaxTime;
    Counting_ = std::move(counting);
    TimeOut_ = std::move(timeOut);
    Elapsed_ = 0;
    Running_ = true;
    Ended_ = false;
}

void MatchCountdown::Update() {
    if (!Running_ || CurTime <= 0) return;
    if (Counting_ && !Counting_()) return;
    // A frame of 1/60 s sixty times sums to a hair under one in single
    // precision; the tolerance keeps a second exactly sixty frames long.
    constexpr float Tolerance = 1e-4f;
    Elapsed_ += wh::Time::DeltaTime();
    while (Elapsed_ >= 1.0f - Tolerance && CurTime > 0) {
        Elapsed_ -= 1.0f;
        --CurTime;
    }
    if (CurTime == 0) {
        Running_ = false;
        Ended_ = true;
        if (TimeOut_) TimeOut_();
    }
}

void MatchCountdown::End() {
    if (Running_) Ended_ = true;
    Running_ = false;
    Counting_ = nullptr;
    TimeOut_ = nullptr;
}

float MatchCountdown::UseTime() const {
    return float(std::max(0, MaxTime - CurTime));
}

} // namespace game
