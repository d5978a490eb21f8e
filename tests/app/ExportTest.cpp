// The export against the window: every picture of an exported GIF equals the raster the view
// window showed at the same point of a real run, the PNG equals the picture it keeps, delays
// follow the speed, and a run that faults writes nothing.

#include "AppTestSupport.h"
#include "GifPictures.h"

#include "Arithmetic.h"
#include "FileWriting.h"
#include "PanelProjection.h"
#include "PanelScene.h"
#include "RunExport.h"

#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {

std::size_t DigestOf(const Raster& raster) {
    return PictureDigest(raster.Bits(), static_cast<std::size_t>(raster.BytesPerLine()) * raster.Height());
}

// The pictures the view window shows during a run of the panel's scene, as digests: the raster
// at each wait, when the window takes what was drawn, and the one it keeps after the run (or
// after the fault that ends it, whose report is answered).
std::vector<std::size_t> WindowPictures() {
    ReportCatcher catcher;
    std::vector<std::size_t> pictures;
    TickDriver driver([&](int) {
        QCOMPARE(Draw3D->Image->Picture().constBits(), Draw3D->Bitmap().Bits()); // what the control shows
        pictures.push_back(DigestOf(Draw3D->Bitmap()));
    });
    ClickStart();
    pictures.push_back(DigestOf(Draw3D->Bitmap()));
    return pictures;
}

} // namespace

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void init() { CreateWindowsPacedByTest(); }
    void cleanup() { DestroyWindows(); }

    void theGifShowsEveryPictureOfTheWindowsRun_data() {
        QTest::addColumn<QString>("xFrom");
        QTest::addColumn<QString>("xTo");
        QTest::addColumn<int>("projection"); // 0 parallel; 2 and 3 the panel's examples
        QTest::newRow("initial scene") << "-20"
                                       << "20" << 0;
        QTest::newRow("flipped window") << "20"
                                        << "-20" << 0;
        QTest::newRow("central projection") << "-20"
                                            << "20" << 2;
        QTest::newRow("sphere projection") << "-20"
                                           << "20" << 3;
    }
    void theGifShowsEveryPictureOfTheWindowsRun() {
        QFETCH(QString, xFrom);
        QFETCH(QString, xTo);
        QFETCH(int, projection);
        Control_Panel->EditX1->setText(xFrom);
        Control_Panel->EditX2->setText(xTo);
        ProjectionOf(*Control_Panel)
            .Choose(SceneProjection::Example(static_cast<ProjectionChoice>(projection)));
        const GifPictures gif = DecodeGif(MakeRunGif(ReadPanelScene(*Control_Panel)));
        const std::vector<std::size_t> window = WindowPictures();

        QVERIFY(gif.Decoded);
        QCOMPARE(gif.Width, 500);
        QCOMPARE(gif.Height, 500);
        QCOMPARE(window.size(), std::size_t{334});
        QCOMPARE(gif.Pictures.size(), window.size());
        for (std::size_t picture = 0; picture < window.size(); ++picture)
            QVERIFY2(gif.Pictures[picture] == window[picture],
                     qPrintable(QStringLiteral("picture %1").arg(picture + 1)));
        // Frames after the first keep what is outside their rectangle.
        for (const int disposal : gif.Disposals)
            QCOMPARE(disposal, DISPOSE_DO_NOT);
        QCOMPARE(gif.Loops, 0);
        // White, red, blue and where they cross: green; a palette of four.
        QCOMPARE(gif.PaletteSize, 4);
    }

    void everyFrameIsHeldForTheSpeedsInterval_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("hundredths");
        QTest::newRow("fastest, 50 ms") << 1 << 5;
        QTest::newRow("slowest, 500 ms") << 10 << 50;
    }
    void everyFrameIsHeldForTheSpeedsInterval() {
        QFETCH(int, speed);
        QFETCH(int, hundredths);
        Control_Panel->TrackBar1->setValue(speed);
        const GifPictures gif = DecodeGif(MakeRunGif(ReadPanelScene(*Control_Panel)));
        QCOMPARE(gif.Delays, std::vector<int>(334, hundredths));
    }

    void aPngIsOnePictureOfTheRun_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("cornerAx"); // «A, x»
        QTest::newRow("the set-up") << 1 << "0";
        QTest::newRow("after the shift") << 34 << "0";
        QTest::newRow("the picture kept") << 334 << "0";
        // This run faults at frame 158; the pictures before it are there all the same.
        QTest::newRow("before a fault later in the run") << 10 << "1.75e8";
    }
    void aPngIsOnePictureOfTheRun() {
        QFETCH(int, picture);
        QFETCH(QString, cornerAx);
        Control_Panel->EditA1->setText(cornerAx);
        const QImage png = QImage::fromData(MakeRunPng(ReadPanelScene(*Control_Panel), picture), "PNG");
        const std::vector<std::size_t> window = WindowPictures();
        QCOMPARE(png.size(), QSize(500, 500));
        const QImage bgr = png.convertToFormat(QImage::Format_BGR888);
        std::vector<uint8_t> bytes;
        for (int y = 0; y < bgr.height(); ++y)
            bytes.insert(bytes.end(), bgr.constScanLine(y), bgr.constScanLine(y) + 3 * bgr.width());
        QCOMPARE(PictureDigest(bytes.data(), bytes.size()), window[static_cast<std::size_t>(picture - 1)]);
    }

    // A window without width faults in the run's set-up: the export throws the fault with its
    // own text and makes nothing.
    void aRunThatFaultsThrowsItsFault() {
        Control_Panel->EditX2->setText(QStringLiteral("-20"));
        try {
            MakeRunGif(ReadPanelScene(*Control_Panel));
            QFAIL("the export of an empty window succeeded");
        } catch (const FloatFault& fault) {
            QCOMPARE(QString::fromUtf8(fault.what()), QStringLiteral("Floating point division by zero"));
        }
    }

    void writingWholeFilesReportsThePathAndTheReason_data() {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder that does not exist") << "missing/run.gif"
                                                      << "No such file or directory";
        QTest::newRow("a path that is a folder") << "folder"
                                                 << "it is a folder";
    }
    void writingWholeFilesReportsThePathAndTheReason() {
        QFETCH(QString, relativePath);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        const QString path = folder.filePath(relativePath);
        const QString problem = WriteWholeFile(path, "bytes");
        QVERIFY2(problem.startsWith(QStringLiteral("cannot write %1: ").arg(path)), qPrintable(problem));
        QVERIFY2(problem.contains(reason, Qt::CaseInsensitive), qPrintable(problem));
    }
};

QTEST_MAIN(ExportTest)
#include "ExportTest.moc"
