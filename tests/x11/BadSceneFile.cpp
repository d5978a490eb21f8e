// Writing the refused scene file.

#include "BadSceneFile.h"

#include <QFile>

// Puts a two-line scene into the temporary folder; Path() is set even if opening or writing then
// fails.
bool BadSceneFile::Write() {
    if (!folder_.isValid())
        return false;
    path_ = folder_.filePath(QStringLiteral("cube.vexlar"));
    QFile file(path_);
    return file.open(QIODevice::WriteOnly) && file.write("A = 0 0 0\nB = 1,5 0 0\n") > 0 && file.flush();
}
