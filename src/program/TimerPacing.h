#pragma once
// The pacing timer's rule, for the desktop's timer and the browser's alike. Its interval comes
// from the speed bar, read at each expiry, so a change takes effect at the next frame; and it is
// given to the timer only when it differs, since giving a timer an interval restarts it and an
// equal one must change nothing. The timer keeps precise periods (the desktop asks its toolkit
// for a precise timer) and merges late expiries into one, as the system expects.

#include "Scene.h"

#include <optional>

namespace TimerPacing {

// The period of the speed bar's position.
constexpr int IntervalOf(int speed) {
    return speed * MillisecondsPerSpeedStep;
}

// At an expiry: the interval to give the timer now, or nothing while it keeps the one it has.
constexpr std::optional<int> NewInterval(int current, int speed) {
    const int wanted = IntervalOf(speed);
    if (wanted == current)
        return std::nullopt;
    return wanted;
}

} // namespace TimerPacing
