// Pause, step, resume and stop of the window's runs: each picture a paused or stepped run shows
// is the export's picture of the same number, a resumed run ends as an uninterrupted one, a stop
// ends nested runs without drawing, a "Start" while paused runs; the caption and the menu's line
// say where the run is; the keys of both windows; an export while paused.

#include "AppTestSupport.h"

#include "AnimationRun.h"
#include "PanelProjection.h"
#include "PanelScene.h"
#include "PictureNarrator.h"
#include "PictureSequence.h"
#include "ProjectionDialog.h"
#include "Raster.h"
#include "RunControl.h"
#include "RunControlActions.h"
#include "RunExport.h"
#include "ViewActions.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

RunControl& Runs() {
    return Control_Panel->Runs();
}

std::size_t HashOf(const Raster& raster) {
    return qHash(QByteArrayView(raster.Bits(), qsizetype(raster.BytesPerLine()) * raster.Height()));
}

// The hash of each picture the export makes of the panel's scene, picture 1 first.
std::vector<std::size_t> ExportedPictureHashes() {
    std::vector<std::size_t> hashes;
    RecordRun(ReadPanelScene(*Control_Panel),
              [&](int, const Raster& raster, const PixelRect&) { hashes.push_back(HashOf(raster)); });
    return hashes;
}

// The view window's context menu as the keyboard opens it, read and closed.
QStringList ViewMenuEntries(QStringList* disabled = nullptr) {
    QMenu* menu = Draw3D->findChild<ViewActions*>()->ShowMenu(Draw3D->mapToGlobal(QPoint(10, 10)));
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString text = QString(action->text()).remove(QLatin1Char('&')); // without its mnemonic
        entries << text;
        if (disabled != nullptr && !action->isEnabled())
            *disabled << text;
    }
    menu->close();
    return entries;
}

// The description a screen reader reads of a control.
QString DescriptionOf(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

// Collects what went wrong inside the run, to report it once the run is over.
struct Findings {
    QStringList Faults;
    void Check(bool holds, const QString& what) {
        if (!holds && Faults.size() < 5)
            Faults << what;
    }
    QString Text() const { return Faults.join(QStringLiteral("; ")); }
};

} // namespace

class RunControlTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        CreateWindowsPacedByTest();
        pictures_ = ExportedPictureHashes();
        DestroyWindows();
    }
    void init() { CreateWindowsPacedByTest(); }
    void cleanup() { DestroyWindows(); }

    // Paused in frame 100 for a hundred ticks, the run holds picture 100 while both windows
    // repaint. Resumed from the event loop, as a click resumes it, it goes on where it was:
    // every wait shows the export's picture of its frame, and the run takes its 333 ticks
    // besides the held ones.
    void pauseHoldsThePictureAndResumeGoesOn() {
        constexpr int pauseAt = 100;
        constexpr int held = 100;
        Findings findings;
        // Which controls painted while the run was paused.
        struct PaintWatch : QObject {
            QSet<QObject*> Painted;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint && Runs().IsPaused())
                    Painted.insert(watched);
                return false;
            }
        } watch;
        TickDriver driver([&](int tick) {
            const int picture = tick <= pauseAt              ? tick
                                : tick <= pauseAt + held + 1 ? pauseAt
                                                             : tick - held - 1;
            findings.Check(HashOf(Draw3D->Bitmap()) == pictures_[std::size_t(picture - 1)],
                           QStringLiteral("tick %1 does not show picture %2").arg(tick).arg(picture));
            findings.Check(Runs().IsPaused() == (tick > pauseAt && tick <= pauseAt + held),
                           QStringLiteral("paused or not at tick %1").arg(tick));
            if (tick == pauseAt)
                Runs().Pause();
            if (tick == pauseAt + 10) {
                Draw3D->Image->installEventFilter(&watch);
                Control_Panel->StaticText4->installEventFilter(&watch);
                Draw3D->Image->update();
                Control_Panel->StaticText4->update();
            }
            if (tick == pauseAt + held)
                PostToEventLoop([] { Runs().Resume(); });
        });
        ClickStart();
        QVERIFY2(findings.Faults.isEmpty(), qPrintable(findings.Text()));
        QCOMPARE(watch.Painted, (QSet<QObject*>{Draw3D->Image, Control_Panel->StaticText4}));
        QCOMPARE(driver.Ticks(), AnimationRun::Frames + held + 1);
        QCOMPARE(HashOf(Draw3D->Bitmap()), pictures_.back());
        QVERIFY(!Runs().IsRunning());
        QCOMPARE(Draw3D->windowTitle(), QStringLiteral("Vexlar"));
    }

    // Resumed between two ticks, as a click resumes it, a run waits for the next tick: the ticks
    // that came while it was paused are spent. The test holds the ticks back meanwhile.
    void resumeWaitsForTheNextTick() {
        std::optional<TickDriver> driver;
        std::vector<uint8_t> paused, afterResume;
        driver.emplace([&](int tick) {
            if (tick != 150)
                return;
            Runs().Pause();
            PostToEventLoop([&] {
                paused = RasterBytes(Draw3D->Bitmap());
                driver.reset();
                Runs().Resume();
                PostToEventLoop([&] {
                    afterResume = RasterBytes(Draw3D->Bitmap());
                    driver.emplace();
                });
            });
        });
        ClickStart();
        QVERIFY(!paused.empty());
        QVERIFY(afterResume == paused);
        // Frame 150 went on at the first tick after the resume, and every later frame at its own.
        QCOMPARE(driver->Ticks(), AnimationRun::Frames - 150 + 1);
        QCOMPARE(HashOf(Draw3D->Bitmap()), pictures_.back());
    }

    // Paused at picture K, each step shows picture K + 1 of the export and stays paused; steps
    // asked for at once each take their frame. A step onto the kept picture leaves the run
    // paused there, and the resume ends it at the next tick.
    void stepAdvancesExactlyOneFrame_data() {
        QTest::addColumn<int>("pauseAt"); // the frame in whose wait the run is paused
        QTest::addColumn<int>("presses"); // the times Step is asked for
        QTest::addColumn<int>("atOnce");  // steps asked for in one go each time
        QTest::newRow("from the axes alone") << 1 << 3 << 1;
        QTest::newRow("across the end of the shift") << 32 << 3 << 1;
        QTest::newRow("in the turn about y") << 200 << 2 << 1;
        QTest::newRow("two at once") << 150 << 2 << 2;
        QTest::newRow("to the run's end") << 331 << 3 << 1;
    }
    void stepAdvancesExactlyOneFrame() {
        QFETCH(int, pauseAt);
        QFETCH(int, presses);
        QFETCH(int, atOnce);
        Findings findings;
        int picture = pauseAt;
        int pressed = 0;
        bool resumed = false;
        TickDriver driver([&](int tick) {
            // Ticks that come while steps asked for at once are still under way only pass.
            if (tick < pauseAt || resumed || Runs().StepPending())
                return;
            if (tick == pauseAt) {
                Runs().Pause();
                return;
            }
            findings.Check(HashOf(Draw3D->Bitmap()) == pictures_[std::size_t(picture - 1)],
                           QStringLiteral("tick %1 does not show picture %2").arg(tick).arg(picture));
            findings.Check(Runs().IsPaused() && Runs().Place().Picture == picture,
                           QStringLiteral("not paused at picture %1 at tick %2").arg(picture).arg(tick));
            if (pressed < presses) {
                for (int step = 0; step < atOnce; ++step)
                    Runs().Step();
                ++pressed;
                picture += atOnce;
            } else {
                Runs().Resume();
                resumed = true;
            }
        });
        ClickStart();
        QVERIFY2(findings.Faults.isEmpty(), qPrintable(findings.Text()));
        QCOMPARE(HashOf(Draw3D->Bitmap()), pictures_.back());
        QCOMPARE(pressed, presses);
        // Every frame took a tick but the stepped ones; the pause and the resume took one each.
        if (atOnce == 1)
            QCOMPARE(driver.Ticks(),
                     picture < AnimationRun::Pictures ? AnimationRun::Frames + 1 : pauseAt + presses + 1);
        QVERIFY(!Runs().IsRunning());
    }

    // A stop ends the nested run and the one below at once, whichever is paused: nothing more is
    // drawn, the boxes keep their corners, and the next "Start" runs as usual.
    void stopEndsEveryRunWithoutDrawing_data() {
        QTest::addColumn<int>("pauseOuterAt"); // 0: never
        QTest::addColumn<int>("pauseNestedAt");
        QTest::newRow("both running") << 0 << 0;
        QTest::newRow("the outer run paused") << 5 << 0;
        QTest::newRow("the nested run paused") << 0 << 15;
    }
    void stopEndsEveryRunWithoutDrawing() {
        QFETCH(int, pauseOuterAt);
        QFETCH(int, pauseNestedAt);
        std::vector<uint8_t> pictureAtStop;
        TBox boxAtStop, newBoxAtStop;
        int deepest = 0;
        bool nestedReturned = false;
        std::optional<TickDriver> driver;
        driver.emplace([&](int tick) {
            deepest = std::max(deepest, Control_Panel->RunDepth());
            if (tick == pauseOuterAt || tick == pauseNestedAt)
                Runs().Pause();
            if (tick == 10)
                PostToEventLoop([&] {
                    ClickStart();
                    nestedReturned = true;
                });
            if (tick == 20) {
                pictureAtStop = RasterBytes(Draw3D->Bitmap());
                boxAtStop = RunBox();
                newBoxAtStop = RunNewBox();
                Runs().Stop();
            }
        });
        ClickStart();
        QCOMPARE(deepest, 2);
        QVERIFY(nestedReturned);
        QVERIFY(!pictureAtStop.empty());
        QVERIFY(RasterBytes(Draw3D->Bitmap()) == pictureAtStop);
        QCOMPARE(RunBox(), boxAtStop);
        QCOMPARE(RunNewBox(), newBoxAtStop);
        QCOMPARE(Control_Panel->RunDepth(), 0);
        QVERIFY(!Runs().IsRunning() && !Runs().Stopping());
        QCOMPARE(Draw3D->windowTitle(), QStringLiteral("Vexlar"));

        driver.emplace();
        ClickStart();
        QCOMPARE(driver->Ticks(), AnimationRun::Frames);
        QCOMPARE(HashOf(Draw3D->Bitmap()), pictures_.back());
    }

    // A "Start" while paused runs a nested run to its end; the paused run below is still paused
    // at its picture, then finishes from the box the nested run left.
    void startWhilePausedRunsAndThePauseStays() {
        Findings findings;
        std::vector<uint8_t> afterNested;
        TBox nestedFinal;
        bool nestedRan = false;
        TickDriver driver([&](int tick) {
            if (tick == 50)
                Runs().Pause();
            if (tick == 60)
                PostToEventLoop([&] {
                    ClickStart();
                    nestedFinal = RunBox();
                    afterNested = RasterBytes(Draw3D->Bitmap());
                    findings.Check(Runs().IsPaused() && Runs().Place().Picture == 50,
                                   QStringLiteral("the run below is not paused at picture 50"));
                    findings.Check(
                        Draw3D->windowTitle().startsWith(QStringLiteral("Vexlar – paused at picture 50 ")),
                        Draw3D->windowTitle());
                });
            if (tick > 60 && tick < 60 + AnimationRun::Frames) {
                nestedRan = nestedRan || Control_Panel->RunDepth() == 2;
                findings.Check(Control_Panel->RunDepth() != 2 ||
                                   (!Runs().IsPaused() && Draw3D->windowTitle() == QStringLiteral("Vexlar")),
                               QStringLiteral("the nested run is paused at tick %1").arg(tick));
            }
            if (!afterNested.empty() && tick < 500)
                findings.Check(RasterBytes(Draw3D->Bitmap()) == afterNested,
                               QStringLiteral("the paused run drew at tick %1").arg(tick));
            if (tick == 500)
                Runs().Resume();
        });
        ClickStart();
        QVERIFY2(findings.Faults.isEmpty(), qPrintable(findings.Text()));
        QVERIFY(nestedRan);
        QVERIFY(!afterNested.empty());
        QCOMPARE(
            DifferingPixels(Draw3D->Bitmap(),
                            ExpectedPicture().Axes().WithBox(InitialCube()).WithBox(nestedFinal).Picture()),
            0);
        QCOMPARE(driver.Ticks(), 500 + AnimationRun::Frames - 50);
    }

    // The caption says where a paused run is, in the export's numbering, and is "Vexlar" again
    // once it goes on; the view's menu says the same, paused or not.
    void captionAndMenuSayWhereTheRunIs_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("place");
        QTest::newRow("set-up") << 1 << QStringLiteral("picture 1 of 334 (the axes alone)");
        QTest::newRow("shift's end") << 34 << QStringLiteral("picture 34 of 334 (shifting, step 33 of 33)");
        QTest::newRow("turning about x")
            << 120 << QStringLiteral("picture 120 of 334 (turning about x, step 86 of 100)");
        QTest::newRow("last wait") << 333
                                   << QStringLiteral("picture 333 of 334 (turning about z, step 99 of 100)");
    }
    void captionAndMenuSayWhereTheRunIs() {
        QFETCH(int, frame);
        QFETCH(QString, place);
        QStringList captions, runningMenu, pausedMenu, disabled;
        QObject::connect(Draw3D, &QWidget::windowTitleChanged,
                         [&](const QString& title) { captions << title; });
        TickDriver driver([&](int tick) {
            if (tick == frame) {
                runningMenu = ViewMenuEntries();
                Runs().Pause();
            }
            if (tick == frame + 1)
                pausedMenu = ViewMenuEntries(&disabled);
            if (tick == frame + 2)
                Runs().Resume();
        });
        ClickStart();
        QCOMPARE(captions,
                 (QStringList{QStringLiteral("Vexlar – paused at ") + place, QStringLiteral("Vexlar")}));
        const QStringList moves{QStringLiteral("Step back one frame"), QStringLiteral("First picture"),
                                QStringLiteral("Last picture"), QStringLiteral("Go to picture…")};
        QCOMPARE(runningMenu.mid(runningMenu.size() - 8),
                 (QStringList{QStringLiteral("Running at ") + place, QStringLiteral("Pause"),
                              QStringLiteral("Step one frame"), QStringLiteral("Stop")} +
                  moves));
        QCOMPARE(pausedMenu.mid(pausedMenu.size() - 8),
                 (QStringList{QStringLiteral("Paused at ") + place, QStringLiteral("Resume"),
                              QStringLiteral("Step one frame"), QStringLiteral("Stop")} +
                  moves));
        QCOMPARE(disabled, QStringList{QStringLiteral("Paused at ") + place});
        // Without a run the menu holds no run controls.
        QVERIFY(!ViewMenuEntries().contains(QStringLiteral("Pause")));
    }

    // The view window takes Pause and Ctrl+P for Pause and Resume, "." and Right for a step and
    // Escape for Stop. The panel takes Ctrl+P and Pause even in an edit box, where ".", Right and
    // Escape go on editing as before.
    void keysControlTheRun() {
        Draw3D->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Draw3D));
        QLineEdit* field = Control_Panel->EditA2;
        Findings findings;
        int pausedAt = 0;
        std::vector<uint8_t> atStop;
        const auto pausedAtPicture = [&](int picture, const char* after) {
            findings.Check(
                Runs().IsPaused() && Runs().Place().Picture == picture,
                QStringLiteral("not paused at picture %1 after %2").arg(picture).arg(QLatin1String(after)));
        };
        TickDriver driver([&](int tick) {
            switch (tick) {
            case 5:
                QTest::keyClick(Draw3D, Qt::Key_Pause);
                pausedAt = Runs().Place().Picture;
                pausedAtPicture(5, "Pause");
                break;
            case 6:
                QTest::keyClick(Draw3D, Qt::Key_Period);
                break;
            case 7:
                pausedAtPicture(6, ".");
                QTest::keyClick(Draw3D, Qt::Key_Right);
                break;
            case 8:
                pausedAtPicture(7, "Right");
                QTest::keyClick(Draw3D, Qt::Key_P, Qt::ControlModifier);
                findings.Check(!Runs().IsPaused(), QStringLiteral("Ctrl+P did not resume"));
                Control_Panel->activateWindow();
                field->setFocus();
                break;
            case 10:
                findings.Check(QApplication::activeWindow() == Control_Panel,
                               QStringLiteral("the panel is not active"));
                QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier);
                pausedAt = Runs().Place().Picture;
                findings.Check(Runs().IsPaused(), QStringLiteral("Ctrl+P in an edit box did not pause"));
                break;
            case 11:
                QTest::keyClick(field, Qt::Key_Period);
                QTest::keyClick(field, Qt::Key_Right);
                QTest::keyClick(field, Qt::Key_Escape);
                break;
            case 12:
                pausedAtPicture(pausedAt, "typing");
                findings.Check(field->text().size() == 2 && field->text().contains(QLatin1Char('.')),
                               QStringLiteral("the edit box holds «%1»").arg(field->text()));
                QTest::keyClick(field, Qt::Key_Pause);
                findings.Check(!Runs().IsPaused(), QStringLiteral("Pause in an edit box did not resume"));
                Draw3D->activateWindow();
                break;
            case 14:
                atStop = RasterBytes(Draw3D->Bitmap());
                QTest::keyClick(Draw3D, Qt::Key_Escape);
                break;
            default:
                break;
            }
        });
        ClickStart();
        QVERIFY2(findings.Faults.isEmpty(), qPrintable(findings.Text()));
        QVERIFY(!Runs().IsRunning());
        QVERIFY(!atStop.empty() && RasterBytes(Draw3D->Bitmap()) == atStop);
    }

    // An export from the window while the run on the screen is paused writes the panel's run and
    // leaves the paused run as it was, however many ticks come meanwhile.
    void exportWhilePausedLeavesTheRunPaused() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("paused.gif"));
        ReportCatcher catcher;
        Findings findings;
        bool exported = false;
        TickDriver driver([&](int tick) {
            if (tick == 150)
                Runs().Pause();
            if (tick == 151)
                PostToEventLoop([&] {
                    const std::vector<uint8_t> before = RasterBytes(Draw3D->Bitmap());
                    const QString caption = Draw3D->windowTitle();
                    Draw3D->findChild<ViewActions*>()->ExportAnimation(path);
                    findings.Check(RasterBytes(Draw3D->Bitmap()) == before,
                                   QStringLiteral("the picture changed"));
                    findings.Check(Runs().IsPaused() && Runs().Place().Picture == 150 &&
                                       Draw3D->windowTitle() == caption,
                                   QStringLiteral("the run is no longer paused at picture 150"));
                    exported = true;
                });
            if (exported && Runs().IsPaused())
                Runs().Resume();
        });
        ClickStart();
        QVERIFY2(findings.Faults.isEmpty(), qPrintable(findings.Text()));
        QVERIFY(exported);
        QCOMPARE(catcher.Reports.size(), std::size_t{0});
        QCOMPARE(HashOf(Draw3D->Bitmap()), pictures_.back());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == MakeRunGif(ReadPanelScene(*Control_Panel)));
    }

    // The picture's words say whether the run is paused or stopped, in the export's numbering.
    void pictureSaysPausedAndStopped() {
        PictureNarrator::OfView()->SetInterval(0);
        QString paused, stopped;
        TickDriver driver([&](int tick) {
            if (tick == 60)
                Runs().Pause();
            if (tick == 61) {
                paused = PictureNarrator::OfView()->Description();
                Runs().Stop();
                stopped = PictureNarrator::OfView()->Description();
            }
        });
        ClickStart();
        QCOMPARE(paused,
                 QStringLiteral("Paused at picture 60 of 334, turning about the x axis, step 26 of 100"));
        QCOMPARE(stopped,
                 QStringLiteral("Stopped at picture 60 of 334, turning about the x axis, step 26 of 100"));
        QCOMPARE(PictureNarrator::OfView()->Description(), stopped);
    }

    // Once a run started during a pause has drawn its own picture, the caption and the words of
    // the paused run say that the picture is no longer its picture of that number.
    void aNestedRunOverAPausedOneIsSaid() {
        PictureNarrator::OfView()->SetInterval(0);
        const QString place = QStringLiteral("picture 13 of 334 (shifting, step 12 of 33)");
        const QString drawnOver = QStringLiteral(", with the picture of a run started inside it");
        QString captionBefore, captionAfter, wordsAfter, menuAfter;
        TickDriver driver([&](int tick) {
            if (tick == 13) {
                Runs().Pause();
                captionBefore = Draw3D->windowTitle();
            }
            if (tick == 20)
                PostToEventLoop([&] {
                    ClickStart();
                    captionAfter = Draw3D->windowTitle();
                    wordsAfter = PictureNarrator::OfView()->Description();
                    menuAfter = Runs().PlaceLine();
                    Runs().Stop();
                });
        });
        ClickStart();
        QCOMPARE(captionBefore, QStringLiteral("Vexlar – paused at ") + place);
        QCOMPARE(captionAfter, QStringLiteral("Vexlar – paused at ") + place + drawnOver);
        QCOMPARE(wordsAfter,
                 QStringLiteral("Paused at picture 13 of 334, shifting, step 12 of 33") + drawnOver);
        QCOMPARE(menuAfter, QStringLiteral("Paused at ") + place + drawnOver);
    }

    // Pause, resume, step and stop are told where the keyboard focus is: here an edit box of
    // the panel, while the view window that says it in its caption is not active. A reader
    // speaks a new description of the control it is on; the edit box has its own words back
    // once the focus leaves it.
    void runControlsAreToldWhereTheFocusIs() {
        QLineEdit* field = Control_Panel->EditA2;
        const QString ownWords = DescriptionOf(field);
        Control_Panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Control_Panel));
        field->setFocus();
        RunControlActions* panelControls = Control_Panel->findChild<RunControlActions*>();
        QVERIFY(panelControls != nullptr);
        QAction* stop = nullptr;
        QAction* step = nullptr;
        for (QAction* action : panelControls->findChildren<QAction*>()) {
            if (action->text() == QStringLiteral("Stop"))
                stop = action;
            if (action->text() == QStringLiteral("Step one frame"))
                step = action;
        }
        QVERIFY(stop != nullptr && step != nullptr);
        QStringList told;
        QString afterLeaving;
        TickDriver driver([&](int tick) {
            if (tick == 5) {
                QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier);
                told << DescriptionOf(field);
            }
            if (tick == 6)
                step->trigger();
            if (tick == 7) {
                told << DescriptionOf(field);
                QTest::keyClick(field, Qt::Key_Pause);
                told << DescriptionOf(field);
            }
            if (tick == 9) {
                stop->trigger();
                told << DescriptionOf(field);
                Control_Panel->EditA3->setFocus();
                afterLeaving = DescriptionOf(field);
            }
        });
        ClickStart();
        QCOMPARE(told, (QStringList{QStringLiteral("Paused at picture 5 of 334 (shifting, step 4 of 33)"),
                                    QStringLiteral("Paused at picture 6 of 334 (shifting, step 5 of 33)"),
                                    QStringLiteral("Resumed at picture 6 of 334 (shifting, step 5 of 33)"),
                                    QStringLiteral("Stopped at picture 8 of 334 (shifting, step 7 of 33)")}));
        QCOMPARE(afterLeaving, ownWords);
    }

    // The projection dialog is a window of its own over the panel; Ctrl+P and Pause pause and
    // resume the run there as they do in the panel.
    void pauseKeysWorkInTheProjectionDialog() {
        QPointer<ProjectionDialog> dialog;
        Findings findings;
        TickDriver driver([&](int tick) {
            if (tick == 5)
                PostToEventLoop([&] {
                    dialog = ProjectionOf(*Control_Panel).OpenDialog(ProjectionChoice::Central);
                    dialog->activateWindow();
                });
            if (tick == 8) {
                findings.Check(QApplication::activeWindow() == dialog,
                               QStringLiteral("the dialog is not active"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
                findings.Check(Runs().IsPaused(), QStringLiteral("Ctrl+P in the dialog did not pause"));
            }
            if (tick == 12) {
                findings.Check(Runs().IsPaused() && Runs().Place().Picture == 8,
                               QStringLiteral("the run did not stay paused at picture 8"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Pause);
                findings.Check(!Runs().IsPaused(), QStringLiteral("Pause in the dialog did not resume"));
                dialog->reject();
            }
        });
        ClickStart();
        QVERIFY2(findings.Faults.isEmpty(), qPrintable(findings.Text()));
        QVERIFY(dialog.isNull() || !dialog->isVisible());
    }

private:
    std::vector<std::size_t> pictures_;
};

QTEST_MAIN(RunControlTest)
#include "RunControlTest.moc"
