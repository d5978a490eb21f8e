// The speed bar's positions in milliseconds per frame.

#include "SpeedWords.h"

#include "Scene.h"
#include "Translation.h"

std::string SpeedWords(int position) {
    const std::string milliseconds = std::to_string(position * MillisecondsPerSpeedStep);
    // The left end is the fastest, so the bar's "max" label stands there.
    if (position <= MinSpeed)
        return Filled(Tr("{milliseconds} ms per frame, fastest"), {{"milliseconds", milliseconds}});
    if (position >= MaxSpeed)
        return Filled(Tr("{milliseconds} ms per frame, slowest"), {{"milliseconds", milliseconds}});
    return Filled(Tr("{milliseconds} ms per frame"), {{"milliseconds", milliseconds}});
}
