// Fontconfig parses its configuration files and maps its caches on first use, which takes time.
// Qt's font database needs it only once the first window lays out text, long after the start
// of the display's opening, which waits mostly on the X server and the dynamic loader; the two
// share no data, and fontconfig's initialisation is safe on any thread.

#include "FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() {
    thread_.join();
}
