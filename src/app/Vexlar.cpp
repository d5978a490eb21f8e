// The program body of Vexlar: two windows, a box in space and its animation.

#include "Program.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt would stop with a long platform-plugin error; a user wants one line that says why.
bool HasDisplay() {
    return std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr ||
           std::getenv("WAYLAND_DISPLAY") != nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("vexlar: no display to open its windows on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "start it from a desktop session.\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    return RunProgram();
}
