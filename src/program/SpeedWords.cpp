// The speed bar's positions in milliseconds per frame.

#include "SpeedWords.h"

#include "Scene.h"

std::string SpeedWords(int position) {
    std::string text = std::to_string(position * MillisecondsPerSpeedStep) + " ms per frame";
    // The left end is the fastest, so the bar's "max" label stands there.
    if (position <= MinSpeed)
        text += ", fastest";
    else if (position >= MaxSpeed)
        text += ", slowest";
    return text;
}
