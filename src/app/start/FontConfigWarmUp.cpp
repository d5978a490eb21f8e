// Fontconfig parses its configuration files and maps its caches on first use, which takes time.
// Qt's font database needs it only once the first window lays out text, long after the start
// of the display's opening, which waits mostly on the X server and the dynamic loader; the two
// share no data, and fontconfig's initialisation is safe on any thread.

#include "FontConfigWarmUp.h"

#if VEXLAR_XCB_AND_FONTCONFIG
#include <fontconfig/fontconfig.h>

FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}
#else
// Where fontconfig is not the system's font configuration there is nothing to read ahead.
FontConfigWarmUp::FontConfigWarmUp() : thread_([] {}) {}
#endif

FontConfigWarmUp::~FontConfigWarmUp() {
    thread_.join();
}
