// The picture as lines from the command line: an SVG and a PDF of a run's picture, rendered by
// librsvg and poppler as a reader would, against the PNG of the same picture; and the worksheet,
// read back as text.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int Scale = 4; // the lines are rendered four times the raster's size

struct Outcome {
    int ExitCode = -1;
    QString Errors;
    QByteArray Output;
};

// Runs a program in the folder; the program as a user runs it, with no display.
Outcome Run(const QString& folder, const QString& program, const QStringList& arguments,
            const QStringList& environmentSettings = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    for (const QString& setting : environmentSettings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            process.readAllStandardOutput()};
}

QString Tool(const char* name) {
    return QStandardPaths::findExecutable(QLatin1String(name));
}

bool IsWhite(QRgb color) {
    return qRed(color) == 255 && qGreen(color) == 255 && qBlue(color) == 255;
}

// Whether the rendered colour is the raster's colour, or that colour smoothed towards white at a
// line's edge: the channels the colour has full stay near full, the others rise together.
bool Near(QRgb rendered, QRgb raster) {
    const int channels[3][2] = {
        {qRed(rendered), qRed(raster)}, {qGreen(rendered), qGreen(raster)}, {qBlue(rendered), qBlue(raster)}};
    int lowest = 255;
    int highest = 0;
    for (const auto& [shown, color] : channels) {
        if (color >= 224 && shown < 216)
            return false;
        if (color < 224) {
            lowest = std::min(lowest, shown - color);
            highest = std::max(highest, shown - color);
        }
    }
    return highest - lowest <= 32 && lowest < 200;
}

// Whether the rendered colour lies among the colours around, as a renderer blends two lines that
// touch: each channel within theirs, give or take a smoothed edge.
bool Blended(QRgb rendered, const QList<QRgb>& around) {
    if (around.isEmpty())
        return false;
    const auto channel = [](QRgb color, int which) {
        return which == 0 ? qRed(color) : which == 1 ? qGreen(color) : qBlue(color);
    };
    for (int which = 0; which < 3; ++which) {
        int lowest = 255;
        int highest = 0;
        for (const QRgb color : around) {
            lowest = std::min(lowest, channel(color, which));
            highest = std::max(highest, channel(color, which));
        }
        if (channel(rendered, which) < lowest - 64 || channel(rendered, which) > highest + 64)
            return false;
    }
    return true;
}

// The raster's colours of the pixel and those within reach of it, white left out.
QList<QRgb> ColorsAround(const QImage& raster, int x, int y, int reach = 1) {
    QList<QRgb> colors;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (raster.rect().contains(x + dx, y + dy) && !IsWhite(raster.pixel(x + dx, y + dy)))
                colors.append(raster.pixel(x + dx, y + dy));
    return colors;
}

// Compares the lines rendered at Scale times the raster's size with the raster. Each coloured
// pixel of the raster shows, somewhere in its block, its own colour or, where lines cross and the
// raster mixes them, the colour of a neighbour; and each strongly coloured rendered pixel lies
// beside a raster pixel of its colour. Returns the first pixel that fails, or nothing.
QString Mismatch(const QImage& raster, const QImage& rendered, bool linesShareRuns) {
    if (rendered.size() != raster.size() * Scale)
        return QStringLiteral("rendered %1 x %2").arg(rendered.width()).arg(rendered.height());
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            if (IsWhite(raster.pixel(x, y)))
                continue;
            // A line through the pixels' middles strays up to half a pixel from a pixel's middle,
            // so some of its block, not all, is covered whole.
            const QList<QRgb> around = ColorsAround(raster, x, y);
            bool shown = false;
            for (int dy = 0; dy < Scale && !shown; ++dy)
                for (int dx = 0; dx < Scale && !shown; ++dx) {
                    const QRgb color = rendered.pixel(Scale * x + dx, Scale * y + dy);
                    shown = std::any_of(around.begin(), around.end(),
                                        [&](QRgb near) { return Near(color, near); });
                }
            if (!shown)
                return QStringLiteral("raster pixel %1, %2 (%3) has no such colour in its block")
                    .arg(x)
                    .arg(y)
                    .arg(raster.pixel(x, y) & 0xFFFFFF, 6, 16);
        }
    }
    // Two lines of one colour that share a run of pixels cancel there on the raster, while each
    // line's pieces stay whole: such a picture has lines where its raster has none.
    if (linesShareRuns)
        return {};
    for (int y = 0; y < rendered.height(); ++y) {
        for (int x = 0; x < rendered.width(); ++x) {
            const QRgb color = rendered.pixel(x, y);
            if (qRed(color) + qGreen(color) + qBlue(color) > 3 * 255 - 400)
                continue; // light: the edge of a line, smoothed
            // A line from middle to middle strays up to half a pixel from the pixels the pen set,
            // and its width reaches half a pixel further.
            const QList<QRgb> around = ColorsAround(raster, x / Scale, y / Scale, 2);
            if (!std::any_of(around.begin(), around.end(), [&](QRgb near) { return Near(color, near); }) &&
                !Blended(color, around))
                return QStringLiteral(
                           "rendered pixel %1, %2 is %3 with no such colour beside it on the raster")
                    .arg(x)
                    .arg(y)
                    .arg(color & 0xFFFFFF, 6, 16);
        }
    }
    return {};
}

const QByteArray OtherScene = "A = -3 -2 -1\nB = 4 -2 -1\nC = 4 3 -1\nD = -3 3 -1\n"
                              "A' = -3 -2 6\nB' = 4 -2 6\nC' = 4 3 6\nD' = -3 3 6\n"
                              "i' = 0.7071067811865476 -0.3\nj' = 0.2 0.9\nk' = -0.55 -0.45\n"
                              "x = -15 25\ny = -12 18\n";

} // namespace

class LinesExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QFile scene(folder_.filePath(QStringLiteral("oblique.vexlar")));
        QVERIFY(scene.open(QIODevice::WriteOnly));
        scene.write(OtherScene);
        for (const char* tool : {"rsvg-convert", "pdftoppm", "pdfinfo", "pdftotext"})
            QVERIFY2(!Tool(tool).isEmpty(), tool); // scripts/install-deps installs them
    }

    void linesMatchTheRaster_data() {
        QTest::addColumn<QStringList>("scene");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("picture");
        QTest::addColumn<bool>("linesShareRuns");
        for (const char* ending : {"svg", "pdf"}) {
            for (const int picture : {1, 60, 200, 334}) {
                QTest::addRow("initial %s %d", ending, picture)
                    << QStringList{} << ending << picture << false;
                // At picture 200 two blue edges, nearly parallel, share a run of pixels.
                QTest::addRow("oblique %s %d", ending, picture)
                    << QStringList{QStringLiteral("oblique.vexlar")} << ending << picture << (picture == 200);
            }
        }
    }
    void linesMatchTheRaster() {
        QFETCH(QStringList, scene);
        QFETCH(QString, ending);
        QFETCH(int, picture);
        QFETCH(bool, linesShareRuns);
        const QString frame = QString::number(picture);
        const QString lines = QStringLiteral("picture.") + ending;
        Outcome made = Run(folder_.path(), QStringLiteral(VEXLAR_PROGRAM),
                           scene + QStringList{"--export", lines, "--frame", frame});
        QCOMPARE(made.Errors, QString());
        QCOMPARE(made.ExitCode, 0);
        made = Run(folder_.path(), QStringLiteral(VEXLAR_PROGRAM),
                   scene + QStringList{"--export", "picture.png", "--frame", frame});
        QCOMPARE(made.ExitCode, 0);
        const QImage raster(folder_.filePath(QStringLiteral("picture.png")));
        QCOMPARE(raster.size(), QSize(500, 500));

        const QString rendered = folder_.filePath(QStringLiteral("rendered"));
        if (ending == QLatin1String("svg")) {
            const QByteArray svg = [&] {
                QFile file(folder_.filePath(lines));
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            }();
            QVERIFY(svg.contains("viewBox=\"0 0 500 500\""));
            QCOMPARE(Run(folder_.path(), Tool("rsvg-convert"),
                         {"--zoom", QString::number(Scale), "-o", rendered + ".png", lines})
                         .ExitCode,
                     0);
        } else {
            // A page the picture's size, one point a pixel.
            const Outcome information = Run(folder_.path(), Tool("pdfinfo"), {lines});
            QCOMPARE(information.ExitCode, 0);
            QVERIFY2(information.Output.contains("Pages:           1\n"), information.Output);
            QVERIFY2(information.Output.contains("Page size:       500 x 500 pts"), information.Output);
            QCOMPARE(Run(folder_.path(), Tool("pdftoppm"),
                         {"-r", QString::number(72 * Scale), "-png", "-singlefile", lines, rendered})
                         .ExitCode,
                     0);
        }
        const QImage lined = QImage(rendered + ".png").convertToFormat(QImage::Format_RGB32);
        const QString mismatch =
            Mismatch(raster.convertToFormat(QImage::Format_RGB32), lined, linesShareRuns);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // One page of the locale's paper, with each picture's caption and the scene's numbers.
    void theWorksheet_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("the phases' edges on A4")
            << QStringList{} << "en_GB.UTF-8"
            << "pts (A4)"
            << QStringList{"Picture 1 of 334: the axes alone, before the shift",
                           "Picture 34 of 334: the shift done, the turn about x begins",
                           "Picture 134 of 334: the turn about x done, the turn about y begins",
                           "Picture 234 of 334: the turn about y done, the turn about z begins",
                           "Picture 334 of 334: the run's end, the axes and the start box",
                           "(-0.4, -0.4)",
                           "(-20, 20)",
                           "parallel"};
        QTest::newRow("chosen pictures on Letter")
            << QStringList{"--frames", "60, 200", "oblique.vexlar"} << "en_US.UTF-8"
            << "612 x 792 pts (letter)"
            << QStringList{"Picture 60 of 334: the turn about x, step 26 of 100",
                           "Picture 200 of 334: the turn about y, step 66 of 100",
                           "(0.7071067811865476, -0.3)", "(-15, 25)"};
    }
    void theWorksheet() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, locale);
        QFETCH(QString, pageSize);
        QFETCH(QStringList, texts);
        const Outcome made = Run(folder_.path(), QStringLiteral(VEXLAR_PROGRAM),
                                 QStringList{"--worksheet", "sheet.pdf"} + arguments, {"LC_ALL=" + locale});
        QCOMPARE(made.Errors, QString());
        QCOMPARE(made.ExitCode, 0);
        const Outcome information = Run(folder_.path(), Tool("pdfinfo"), {"sheet.pdf"});
        QVERIFY2(information.Output.contains("Pages:           1\n"), information.Output);
        QVERIFY2(information.Output.contains(pageSize.toUtf8()), information.Output);
        const Outcome text = Run(folder_.path(), Tool("pdftotext"), {"-layout", "sheet.pdf", "-"});
        QCOMPARE(text.ExitCode, 0);
        const QString written = QString::fromUtf8(text.Output).simplified();
        for (const QString& expected : texts)
            QVERIFY2(written.contains(expected), qPrintable(expected + " in " + written));
        QCOMPARE(Run(folder_.path(), Tool("pdftoppm"), {"-r", "30", "-png", "sheet.pdf", "sheet"}).ExitCode,
                 0);
    }

    void worksheetRefusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a PDF")
            << QStringList{"--worksheet", "sheet.png"}
            << "vexlar: --worksheet writes a .pdf file; «sheet.png» does not end in .pdf\n";
        QTest::newRow("a picture too far") << QStringList{"--worksheet", "sheet.pdf", "--frames", "1,335"}
                                           << "vexlar: --frames takes 1 to 6 pictures from 1 to 334 joined "
                                              "by commas, as in 1,34,134,234,334, "
                                              "not «1,335»\n";
        QTest::newRow("seven pictures")
            << QStringList{"--worksheet", "sheet.pdf", "--frames", "1,2,3,4,5,6,7"}
            << "vexlar: --frames takes 1 to 6 pictures from 1 to 334 joined by commas, as in "
               "1,34,134,234,334, "
               "not «1,2,3,4,5,6,7»\n";
        QTest::newRow("frames alone")
            << QStringList{"--frames", "1"} << "vexlar: --frames needs --worksheet\n";
        QTest::newRow("with an export") << QStringList{"--worksheet", "sheet.pdf", "--export", "run.gif"}
                                        << "vexlar: --worksheet makes something of its own; give it without "
                                           "--export\n";
    }
    void worksheetRefusals() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Outcome made = Run(folder_.path(), QStringLiteral(VEXLAR_PROGRAM), arguments);
        QCOMPARE(made.ExitCode, 2);
        QCOMPARE(made.Errors.section(QLatin1Char('\n'), 0, 0) + "\n", message);
        QVERIFY(!QFile::exists(folder_.filePath(QStringLiteral("run.gif"))));
    }

private:
    QTemporaryDir folder_;
};

QTEST_APPLESS_MAIN(LinesExportTest)
#include "LinesExportTest.moc"
