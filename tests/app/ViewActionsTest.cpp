// The view window's actions: the picture copied to the clipboard and saved pixel for pixel in
// the format its name says, the animation exported byte for byte as the command line exports it, also during
// a run that goes on untouched, a malformed field or an unwritable path reported, a cancelled export that
// leaves no file, the context menu from the mouse and the keyboard, and the picture at screen scales.

#include "AppTestSupport.h"

#include "AnimationRun.h"
#include "CommandLine.h"
#include "PanelScene.h"
#include "PictureSvg.h"
#include "SceneFileAccess.h"
#include "ViewActions.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QSet>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ViewActions& Actions() {
    return *Draw3D->findChild<ViewActions*>();
}

// What `vexlar --export OUT --scene FILE` writes for the panel's scene as typed, and its exit code.
std::pair<int, QByteArray> CommandLineExport(const QTemporaryDir& folder) {
    CommandLine command;
    command.What = CommandLine::Export;
    command.ScenePath = folder.filePath(QStringLiteral("panel.vexlar"));
    command.OutputPath = folder.filePath(QStringLiteral("command-line.gif"));
    if (!WriteSceneToFile(command.ScenePath, TypedScene(*Control_Panel)).isEmpty())
        return {-1, {}};
    const int code = RunExport(command);
    return {code, FileBytes(command.OutputPath)};
}

} // namespace

class ViewActionsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        CreateWindowsPacedByTest();
        Draw3D->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Draw3D));
    }
    void cleanup() { DestroyWindows(); }

    // Ctrl+C in the view window copies the picture of that moment, during a run and after it.
    void copyPutsThePictureOfTheMomentOnTheClipboard() {
        QImage shownAtTick;
        QImage copiedAtTick;
        TickDriver driver([&](int tick) {
            if (tick != 120)
                return;
            shownAtTick = ImageOf(Draw3D->Bitmap());
            QTest::keyClick(Draw3D, Qt::Key_C, Qt::ControlModifier);
            copiedAtTick = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        });
        ClickStart();
        QCOMPARE(driver.Ticks(), 333);
        QCOMPARE(copiedAtTick.size(), QSize(500, 500));
        QVERIFY(copiedAtTick == shownAtTick);
        // The copy stayed as it was while the run went on.
        QVERIFY(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) == shownAtTick);

        QTest::keyClick(Draw3D, Qt::Key_C, Qt::ControlModifier);
        const QImage expected = ImageOf(ExpectedPicture().Axes().WithBox(InitialCube()).Picture());
        QVERIFY(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) == expected);
    }

    void savePictureWritesTheShownPixels() {
        TickDriver driver;
        ClickStart();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older file") > 0);
        old.close();

        Actions().SavePicture(path);
        QImage saved(path, "png");
        QCOMPARE(saved.size(), QSize(500, 500));
        QVERIFY(saved.convertToFormat(QImage::Format_RGB32) ==
                ImageOf(ExpectedPicture().Axes().WithBox(InitialCube()).Picture()));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("picture.png")});
    }

    void exportEqualsTheCommandLineExport_data() {
        QTest::addColumn<QString>("field"); // an edit box given another text, or none
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>(
            "duringTick"); // the tick of a run on the screen in whose wait it exports; 0: no run

        QTest::newRow("initial scene") << QString() << QString() << 1 << 0;
        QTest::newRow("another scene and speed")
            << QStringLiteral("EditCc3") << QStringLiteral(" 7.5e0 ") << 7 << 0;
        QTest::newRow("during a run") << QStringLiteral("EditI1") << QStringLiteral("-.3") << 3 << 150;
    }

    void exportEqualsTheCommandLineExport() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, speed);
        QFETCH(int, duringTick);
        const auto changePanel = [&] {
            if (!field.isEmpty())
                Control_Panel->findChild<QLineEdit*>(field)->setText(text);
            Control_Panel->TrackBar1->setValue(speed);
        };
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("window.gif"));
        ReportCatcher catcher;
        if (duringTick == 0) {
            changePanel();
            Actions().ExportAnimation(path);
        } else {
            // The run on the screen has read the initial scene at its start; the export takes
            // the panel as it is when asked, with other texts.
            bool rasterKept = false;
            TickDriver driver([&](int tick) {
                if (tick != duringTick)
                    return;
                changePanel();
                const std::vector<uint8_t> before = RasterBytes(Draw3D->Bitmap());
                Actions().ExportAnimation(path);
                rasterKept = RasterBytes(Draw3D->Bitmap()) == before;
            });
            ClickStart();
            QCOMPARE(driver.Ticks(), 333);
            QVERIFY(rasterKept);
            // The screen's run went on to the end of its own scene.
            QCOMPARE(
                DifferingPixels(Draw3D->Bitmap(), ExpectedPicture().Axes().WithBox(InitialCube()).Picture()),
                0);
        }
        QCOMPARE(catcher.Reports.size(), std::size_t{0});

        const auto [code, expected] = CommandLineExport(folder);
        QCOMPARE(code, 0);
        QVERIFY(expected.startsWith("GIF89a"));
        QVERIFY(FileBytes(path) == expected);
    }

    void exportRefusesABadSceneAsStartDoes_data() {
        QTest::addColumn<QString>("fieldName"); // the edit box that gets the text
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named"); // as the report names the field
        QTest::newRow("a malformed field") << "EditBc3"
                                           << "1,5"
                                           << "«B', z»";
        QTest::newRow("a run that faults") << "EditX2"
                                           << "-20"
                                           << "«Scale x, to»";
    }
    void exportRefusesABadSceneAsStartDoes() {
        QFETCH(QString, fieldName);
        QFETCH(QString, text);
        QFETCH(QString, named);
        auto* field = Control_Panel->findChild<QLineEdit*>(fieldName);
        QVERIFY(field != nullptr);
        field->setText(text);
        QString startSays;
        {
            ReportCatcher catcher;
            TickDriver driver; // only so that a run that wrongly went on would end
            ClickStart();
            QCOMPARE(catcher.Reports.size(), std::size_t{1});
            startSays = catcher.Reports.front().Text;
        }
        QVERIFY(startSays.contains(named));
        Draw3D->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Draw3D));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("window.gif"));
        ReportCatcher catcher;
        Actions().ExportAnimation(path);
        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        QCOMPARE(catcher.Reports.front().Text, startSays);
        QVERIFY(!QFile::exists(path));
        QVERIFY(QTest::qWaitForWindowActive(Control_Panel)); // the field is handed back after OK
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), text);
    }

    void unwritablePathsAreReported_data() {
        QTest::addColumn<bool>("exporting");    // the animation, else the picture
        QTest::addColumn<QString>("name");      // within the test's folder
        QTest::addColumn<QString>("reason");    // the system's, as the report quotes it
        QTest::addColumn<int>("fileSizeLimit"); // bytes a file may grow to, as on a full disk; 0: any

        for (const bool exporting : {false, true}) {
            const char* what = exporting ? "export" : "picture";
            const QString ending = exporting ? QStringLiteral(".gif") : QStringLiteral(".png");
            QTest::addRow("%s into a missing folder", what)
                << exporting << QStringLiteral("missing/out") + ending
                << QStringLiteral("No such file or directory") << 0;
            QTest::addRow("%s onto a folder", what)
                << exporting << QStringLiteral("folder") + ending << QStringLiteral("it is a folder") << 0;
            QTest::addRow("%s on a full disk", what)
                << exporting << QStringLiteral("out") + ending << QStringLiteral("File too large") << 1000;
        }
    }

    void unwritablePathsAreReported() {
        QFETCH(bool, exporting);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(int, fileSizeLimit);
        QTemporaryDir folder;
        const QStringList folders{QStringLiteral("folder.gif"), QStringLiteral("folder.png")};
        for (const QString& made : folders)
            QVERIFY(QDir(folder.path()).mkdir(made));
        const QString path = folder.filePath(name);

        ReportCatcher catcher;
        {
            std::optional<FileSizeLimit> limit;
            if (fileSizeLimit != 0)
                limit.emplace(rlim_t(fileSizeLimit));
            if (exporting)
                Actions().ExportAnimation(path);
            else
                Actions().SavePicture(path);
        }
        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        const QString said = catcher.Reports.front().Text;
        QVERIFY2(said.startsWith(QStringLiteral("cannot write %1: ").arg(path)), qPrintable(said));
        QVERIFY2(said.contains(reason) && said.size() > path.size() + 16, qPrintable(said));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), folders);
        for (const QString& made : folders)
            QVERIFY(QDir(folder.filePath(made)).isEmpty());

        // The program goes on: the next action works.
        Actions().SavePicture(folder.filePath(QStringLiteral("next.png")));
        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("next.png"))));
    }

    void cancelledExportLeavesTheOldFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("window.gif"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older file") > 0);
        old.close();

        // The dialog shows at once here, and the user cancels it as soon as it is seen.
        Actions().SetProgressDelay(0);
        int cancelledAt = -1;
        QTimer user;
        user.setInterval(0);
        connect(&user, &QTimer::timeout, [&] {
            auto* progress = Draw3D->findChild<QProgressDialog*>();
            if (progress != nullptr && progress->isVisible() && cancelledAt < 0) {
                cancelledAt = progress->value();
                progress->cancel();
            }
        });
        user.start();
        ReportCatcher catcher;
        Actions().ExportAnimation(path);
        QVERIFY(cancelledAt >= 0 && cancelledAt < 2 * AnimationRun::Pictures);
        QCOMPARE(catcher.Reports.size(), std::size_t{0});
        QCOMPARE(FileBytes(path), QByteArray("an older file"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("window.gif")});
    }

    void contextMenuOpens_data() {
        QTest::addColumn<int>("how"); // 0: a right click on the picture; else the key
        QTest::addColumn<int>("modifiers");
        QTest::newRow("right click") << 0 << 0;
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << 0;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }

    void contextMenuOpens() {
        QFETCH(int, how);
        QFETCH(int, modifiers);
        if (how == 0) {
            const QPoint at(200, 300);
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, Draw3D->Image->mapToGlobal(at));
            QApplication::sendEvent(Draw3D->Image, &click);
        } else {
            QTest::keyClick(Draw3D, Qt::Key(how), Qt::KeyboardModifiers(modifiers));
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QStringList entries;
        for (const QAction* action : menu->actions())
            entries << action->objectName() + QLatin1Char('\t') + action->shortcut().toString();
        QCOMPARE(entries,
                 (QStringList{QStringLiteral("CopyPicture\tCtrl+C"), QStringLiteral("SavePicture\tCtrl+S"),
                              QStringLiteral("ExportAnimation\t"), QStringLiteral("PrintWorksheet\t"),
                              QStringLiteral("\t"), QStringLiteral("CopyLink\t"), QStringLiteral("\t"),
                              QStringLiteral("StartRun\tF5"), QStringLiteral("FullScreen\tF11"),
                              QStringLiteral("PixelPicture\t"), QStringLiteral("StatusLine\t"),
                              QStringLiteral("ShowControlPanel\tF9"), QStringLiteral("AxisNames\t"),
                              QStringLiteral("Help\tF1")}));
        // The menu answers the keyboard: Down and Return pick its first entry, Copy picture.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(500, 500));
    }

    // At screen scales the image control copies each raster pixel to device pixels: exact blocks
    // at whole factors, a pixel of the raster for every device pixel at others, never a blend.
    void pictureStaysSharpAtScreenScales_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << qreal(1);
        QTest::newRow("1.5") << qreal(1.5);
        QTest::newRow("2") << qreal(2);
    }

    void pictureStaysSharpAtScreenScales() {
        QFETCH(qreal, scale);
        TickDriver driver;
        ClickStart();
        const QImage raster = ImageOf(Draw3D->Bitmap());
        const int side = int(500 * scale);
        QImage device(side, side, QImage::Format_RGB32);
        device.setDevicePixelRatio(scale);
        Draw3D->Image->render(&device);
        QSet<QRgb> colours;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x)
                colours.insert(raster.pixel(x, y));
        int blended = 0;
        int wrongBlocks = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                blended += !colours.contains(device.pixel(x, y));
                if (scale == qRound(scale))
                    wrongBlocks += device.pixel(x, y) != raster.pixel(int(x / scale), int(y / scale));
            }
        QCOMPARE(blended, 0);
        QCOMPARE(wrongBlocks, 0);
    }

    // The file holds the format its name says: the picture as PNG, BMP, PPM, SVG or PDF, the run as GIF
    // or its last picture as PNG, as the command line writes them; another ending is refused
    // and writes nothing.
    void formatFollowsTheName_data() {
        QTest::addColumn<bool>("exporting"); // the animation, else the picture
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("signature"); // the file's first bytes; empty: refused
        const QByteArray png("\x89PNG\r\n\x1a\n");
        QTest::newRow("picture as PNG") << false << "picture.png" << png;
        QTest::newRow("picture as PNG, in capitals") << false << "picture.PNG" << png;
        QTest::newRow("picture as BMP") << false << "picture.bmp" << QByteArray("BM");
        QTest::newRow("picture as PPM") << false << "picture.ppm" << QByteArray("P6");
        QTest::newRow("picture as SVG") << false << "picture.svg" << QByteArray("<?xml");
        QTest::newRow("picture as PDF") << false << "picture.pdf" << QByteArray("%PDF-");
        QTest::newRow("picture as JPEG") << false << "picture.jpg" << QByteArray();
        QTest::newRow("picture without an ending") << false << "picture" << QByteArray();
        QTest::newRow("animation as GIF") << true << "run.gif" << QByteArray("GIF89a");
        QTest::newRow("animation as PNG") << true << "run.png" << png;
        QTest::newRow("animation as BMP") << true << "run.bmp" << QByteArray();
    }
    void formatFollowsTheName() {
        QFETCH(bool, exporting);
        QFETCH(QString, name);
        QFETCH(QByteArray, signature);
        TickDriver driver;
        ClickStart();
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        ReportCatcher catcher;
        if (exporting)
            Actions().ExportAnimation(path);
        else
            Actions().SavePicture(path);

        if (signature.isEmpty()) {
            QCOMPARE(catcher.Reports.size(), std::size_t{1});
            const QString said = catcher.Reports.front().Text;
            QVERIFY2(said.startsWith(
                         exporting ? QStringLiteral("Export animation writes .gif or .png files; «%1» "
                                                    "ends in neither")
                                         .arg(path)
                                   : QStringLiteral("Save picture writes .png, .bmp, .ppm, .svg or .pdf "
                                                    "files; «%1» ends in none of them")
                                         .arg(path)),
                     qPrintable(said));
            QVERIFY(QDir(folder.path()).isEmpty());
            return;
        }
        QCOMPARE(catcher.Reports.size(), std::size_t{0});
        const QByteArray bytes = FileBytes(path);
        QVERIFY(bytes.startsWith(signature));
        if (signature == "GIF89a") {
            QVERIFY(bytes == CommandLineExport(folder).second);
            return;
        }
        // The lines of the picture the window shows, as the program writes them.
        if (signature == "<?xml") {
            QCOMPARE(bytes, QByteArray::fromStdString(PictureSvg(*Draw3D, false)));
            return;
        }
        if (signature == "%PDF-")
            return;
        // Every pixel as the window shows it after the run: the last picture of the run.
        QVERIFY(QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32) ==
                ImageOf(ExpectedPicture().Axes().WithBox(InitialCube()).Picture()));
    }

    // The dialogs are a thin shell: a path chosen there goes to the action, and a name typed
    // without an ending gets the one of the type of file chosen.
    void dialogsHandTheirPathToTheActions_data() {
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<int>("typeChosen"); // the row of the dialog's list of file types
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("signature");
        const QByteArray png("\x89PNG\r\n\x1a\n");
        QTest::newRow("picture") << false << 0 << "chosen.png" << png;
        QTest::newRow("picture as BMP") << false << 1 << "chosen.bmp" << QByteArray("BM");
        QTest::newRow("picture as PPM") << false << 2 << "chosen.ppm" << QByteArray("P6");
        QTest::newRow("animation") << true << 0 << "chosen.gif" << QByteArray("GIF89a");
        QTest::newRow("animation's last picture") << true << 1 << "chosen.png" << png;
    }
    void dialogsHandTheirPathToTheActions() {
        QFETCH(bool, exporting);
        QFETCH(int, typeChosen);
        QFETCH(QString, written);
        QFETCH(QByteArray, signature);
        if (exporting) {
            const QList<QAction*> actions = Draw3D->actions();
            const auto action = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
                return action->objectName() == QStringLiteral("ExportAnimation");
            });
            QVERIFY(action != actions.end());
            (*action)->trigger();
        } else {
            QTest::keyClick(Draw3D, Qt::Key_S, Qt::ControlModifier);
        }
        auto* dialog = Draw3D->findChild<QFileDialog*>();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->nameFilters(),
                 exporting ? QStringList({QStringLiteral("GIF animations (*.gif)"),
                                          QStringLiteral("PNG pictures, the run's last (*.png)")})
                           : QStringList({QStringLiteral("PNG pictures (*.png)"),
                                          QStringLiteral("BMP pictures (*.bmp)"),
                                          QStringLiteral("PPM pictures (*.ppm)"),
                                          QStringLiteral("SVG drawings, the picture as lines (*.svg)"),
                                          QStringLiteral("PDF pages, the picture as lines (*.pdf)")}));
        // The user steps down the list of file types with the keyboard.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types != nullptr);
        for (int step = 0; step < typeChosen; ++step)
            QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(types->currentIndex(), typeChosen);
        QTemporaryDir folder;
        dialog->selectFile(folder.filePath(QStringLiteral("chosen")));
        static_cast<QDialog*>(dialog)->accept(); // as its Save button does
        // The choice arrives once the dialog has closed.
        QTRY_VERIFY(FileBytes(folder.filePath(written)).startsWith(signature));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
    }
};

QTEST_MAIN(ViewActionsTest)
#include "ViewActionsTest.moc"
