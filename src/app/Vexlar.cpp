// The program body of Vexlar: two windows, a box in space and its animation.

#include "DisplayCheck.h"
#include "Program.h"

int main(int argc, char* argv[]) {
    // Without a display to reach, this says so in one line and ends with code 1.
    const auto application = OpenDisplay(argc, argv);
    return RunProgram();
}
