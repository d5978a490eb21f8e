// Reading a scene file goes through QFile so a path is read the same way on every system;
// writing goes through WriteWholeFile so a failure leaves the old file in place.

#include "SceneFileAccess.h"

#include "FileWriting.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

SceneFileReading ReadSceneFromFile(const QString& path, QString& problem) {
    QFile file(path);
    const QFileInfo info(path);
    if (info.isDir()) {
        problem = QStringLiteral("cannot read %1: it is a folder, not a scene file").arg(path);
        return {};
    }
    // A pipe or a device would hold the program until someone wrote to it.
    if (info.exists() && !info.isFile()) {
        problem = QStringLiteral("cannot read %1: it is not a plain file").arg(path);
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return {};
    }
    // One byte beyond the bound tells a file that is too large from one that just fits.
    const QByteArray content = file.read(static_cast<qint64>(MaxSceneFileSize) + 1);
    if (file.error() != QFileDevice::NoError) {
        problem = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return {};
    }
    SceneFileReading reading =
        ReadSceneFile(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
    // Every value at once, so that a "%1" in the path stays as it is.
    if (!reading.IsScene && reading.Line == 0)
        problem = QStringLiteral("%1: %2").arg(path, QString::fromStdString(reading.Problem));
    else if (!reading.IsScene)
        problem = QStringLiteral("%1:%2: %3")
                      .arg(path, QString::number(reading.Line), QString::fromStdString(reading.Problem));
    return reading;
}

void PrintSceneWarnings(const QString& path, const SceneFileReading& reading) {
    for (const SceneFileWarning& warning : reading.Warnings) {
        const QString line =
            QStringLiteral("%1:%2: warning: %3")
                .arg(path, QString::number(warning.Line), QString::fromStdString(warning.Text));
        std::fprintf(stderr, "vexlar: %s\n", qPrintable(line));
    }
}

QString WriteSceneToFile(const QString& path, const Scene& scene) {
    return WriteWholeFile(path, QByteArray::fromStdString(WriteSceneFile(scene)));
}
