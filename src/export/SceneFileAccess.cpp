// Reading a scene file goes through QFile so a path is read the same way on every system;
// writing goes through WriteWholeFile so a failure leaves the old file in place.

#include "SceneFileAccess.h"

#include "FileWriting.h"
#include "Translation.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

QString Unreadable(const QString& path, const QString& why) {
    return QString::fromStdString(SceneFileUnreadable(path.toStdString(), why.toStdString()));
}

} // namespace

SceneFileReading ReadSceneFromFile(const QString& path, QString& problem) {
    QFile file(path);
    const QFileInfo info(path);
    if (info.isDir()) {
        problem = Unreadable(path, QString::fromStdString(Tr("it is a folder, not a scene file")));
        return {};
    }
    // A pipe or a device would hold the program until someone wrote to it.
    if (info.exists() && !info.isFile()) {
        problem = Unreadable(path, QString::fromStdString(Tr("it is not a plain file")));
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        problem = Unreadable(path, file.errorString());
        return {};
    }
    // One byte beyond the bound tells a file that is too large from one that just fits.
    const QByteArray content = file.read(static_cast<qint64>(MaxSceneFileSize) + 1);
    if (file.error() != QFileDevice::NoError) {
        problem = Unreadable(path, file.errorString());
        return {};
    }
    SceneFileReading reading =
        ReadSceneFile(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
    if (!reading.IsScene)
        problem = QString::fromStdString(SceneFileProblem(path.toStdString(), reading));
    return reading;
}

void PrintSceneWarnings(const QString& path, const SceneFileReading& reading) {
    for (const SceneFileWarning& warning : reading.Warnings) {
        std::fprintf(stderr, "vexlar: %s\n", SceneFileWarningLine(path.toStdString(), warning).c_str());
    }
}

QString WriteSceneToFile(const QString& path, const Scene& scene) {
    return WriteWholeFile(path, QByteArray::fromStdString(WriteSceneFile(scene)));
}
