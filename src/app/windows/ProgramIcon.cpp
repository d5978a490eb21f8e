// The icon's PNG renderings, compiled into the program as a resource.

#include "ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>

QIcon ProgramIcon() {
    // The resource lives in a static library, whose unreferenced objects the linker leaves out:
    // naming its initialiser here keeps it in the program.
    Q_INIT_RESOURCE(ProgramIcon);
    QIcon icon;
    // The sizes a window's frame, task bar and window switcher draw. Larger ones come from the
    // icon theme through the desktop entry: on X11 every size given here is converted and sent
    // to the server for each window, and 128 and 256 pixels would be nine tenths of the pixels,
    // a cost the start-up benchmark shows.
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        // Read as PNG and nothing else: a reader left to detect the format offers the file to
        // every image plug-in first, even when told the format, which loads the GIF, ICO and
        // JPEG readers and libjpeg at each start for nothing.
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
