// The icon's PNG renderings, compiled into the program as a resource.

#include "ProgramIcon.h"

QIcon ProgramIcon() {
    // The resource lives in a static library, whose unreferenced objects the linker leaves out:
    // naming its initialiser here keeps it in the program.
    Q_INIT_RESOURCE(ProgramIcon);
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}
