#pragma once
// A scene file that the program refuses at its second line, where «B, x» holds "1,5", in a
// folder of its own that goes with it: what a user's file manager hands over on a double-click.

#include <QString>
#include <QTemporaryDir>

class BadSceneFile {
public:
    BadSceneFile() = default;
    BadSceneFile(const BadSceneFile&) = delete;
    BadSceneFile& operator=(const BadSceneFile&) = delete;

    // Writes the file; false when its folder or the file itself cannot be made.
    bool Write();
    const QString& Path() const { return path_; }

private:
    QTemporaryDir folder_;
    QString path_;
};
