#pragma once
// The speed bar in words: a position from MinSpeed (the fastest) to MaxSpeed read as the time
// between two frames, "50 ms per frame, fastest", as a screen reader speaks it on both faces.

#include <string>

std::string SpeedWords(int position);
