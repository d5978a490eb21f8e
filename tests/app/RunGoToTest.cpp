// A paused run in the view window put at another picture by the window's keys, its menu and
// its "Go to picture…" dialog: each picture it then shows, and each after a resume, is the
// export's picture of the same number, whatever the panel's fields say meanwhile.

#include "AppTestSupport.h"

#include "AnimationRun.h"
#include "PanelScene.h"
#include "PictureSequence.h"
#include "Raster.h"
#include "RunControl.h"
#include "RunExport.h"
#include "RunPlace.h"
#include "ViewActions.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

RunControl& Runs() {
    return Control_Panel->Runs();
}

std::size_t HashOf(const Raster& raster) {
    return qHash(QByteArrayView(raster.Bits(), qsizetype(raster.BytesPerLine()) * raster.Height()));
}

// The view's menu item of that text, from a menu opened as the keyboard opens it.
void TriggerViewMenuItem(const QString& text) {
    QMenu* menu = Draw3D->findChild<ViewActions*>()->ShowMenu(Draw3D->mapToGlobal(QPoint(10, 10)));
    QAction* item = nullptr;
    for (QAction* action : menu->actions())
        if (QString(action->text()).remove(QLatin1Char('&')) == text &&
            action->isEnabled()) // its mnemonic aside
            item = action;
    menu->close();
    QVERIFY2(item != nullptr, qPrintable(text));
    item->trigger();
}

// Asks for the picture with Ctrl+G, types the text over what the box holds and presses Return;
// the dialog, if it is still open then.
QDialog* GoToByDialog(const QString& typed) {
    QTest::keyClick(Draw3D, Qt::Key_G, Qt::ControlModifier);
    auto* dialog = Draw3D->findChild<QDialog*>(QStringLiteral("GoToPicture"));
    if (dialog == nullptr)
        return nullptr;
    auto* number = dialog->findChild<QLineEdit*>(QStringLiteral("GoToNumber"));
    if (number == nullptr)
        return dialog;
    number->selectAll();
    QTest::keyClick(number, Qt::Key_Delete);
    QTest::keyClicks(number, typed);
    QTest::keyClick(number, Qt::Key_Return);
    return dialog->isVisible() ? dialog : nullptr;
}

} // namespace

class RunGoToTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        CreateWindowsPacedByTest();
        RecordRun(ReadPanelScene(*Control_Panel),
                  [&](int, const Raster& raster, const PixelRect&) { pictures_.push_back(HashOf(raster)); });
        DestroyWindows();
    }
    void init() { CreateWindowsPacedByTest(); }
    void cleanup() { DestroyWindows(); }

    void movesShowTheExportsPictures_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<std::function<void()>>("move");
        const auto key = [](Qt::Key key) {
            return std::function<void()>([key] { QTest::keyClick(Draw3D, key); });
        };
        QTest::newRow("comma") << 119 << key(Qt::Key_Comma);
        QTest::newRow("left") << 119 << key(Qt::Key_Left);
        QTest::newRow("menu") << 119 << std::function<void()>([] {
            TriggerViewMenuItem(QStringLiteral("Step back one frame"));
        });
        QTest::newRow("home") << 1 << key(Qt::Key_Home);
        QTest::newRow("end") << 334 << key(Qt::Key_End);
        QTest::newRow("dialog") << 57 << std::function<void()>([] { GoToByDialog(QStringLiteral("57")); });
        QTest::newRow("dialog, the last")
            << 334 << std::function<void()>([] { GoToByDialog(QStringLiteral("334")); });
    }
    // Paused at picture 120 with a field changed since the start, the move shows picture K, the
    // caption names it and the run stays paused; resumed, it shows K + 1 on to the kept picture.
    void movesShowTheExportsPictures() {
        QFETCH(int, picture);
        QFETCH(std::function<void()>, move);
        Draw3D->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Draw3D));
        constexpr int pauseAt = 120;
        QStringList faults;
        const auto check = [&](bool holds, const QString& what) {
            if (!holds && faults.size() < 5)
                faults << what;
        };
        int resumedAt = 0;
        TickDriver driver([&](int tick) {
            if (tick < pauseAt)
                return;
            if (tick == pauseAt) {
                QTest::keyClick(Draw3D, Qt::Key_Pause);
                Control_Panel->SceneFields()[FirstProjectionField]->setText(QStringLiteral("0.5"));
                Control_Panel->SceneFields()[0]->setText(QStringLiteral("3"));
                return;
            }
            if (tick == pauseAt + 1) {
                move();
                return;
            }
            if (tick == pauseAt + 2) {
                check(Runs().IsPaused() && Runs().Place().Picture == picture,
                      QStringLiteral("at picture %1, not %2").arg(Runs().Place().Picture).arg(picture));
                check(HashOf(Draw3D->Bitmap()) == pictures_[std::size_t(picture - 1)],
                      QStringLiteral("the raster is not picture %1").arg(picture));
                check(Draw3D->windowTitle() ==
                          QStringLiteral("Vexlar – paused at ") +
                              QString::fromStdString(RunPlace::OfPicture(picture).Text()),
                      Draw3D->windowTitle());
                Runs().Resume();
                resumedAt = tick;
                return;
            }
            const int shown = picture + tick - resumedAt;
            if (shown > AnimationRun::Frames) {
                check(false, QStringLiteral("tick %1 is past the run's end").arg(tick));
                Runs().Stop();
                return;
            }
            check(HashOf(Draw3D->Bitmap()) == pictures_[std::size_t(shown - 1)],
                  QStringLiteral("tick %1 does not show picture %2").arg(tick).arg(shown));
        });
        ClickStart();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QVERIFY(!Runs().IsRunning());
        // Resumed at the kept picture, the run ends at the next tick, as it does from the one before.
        QCOMPARE(driver.Ticks(), resumedAt + AnimationRun::Frames - std::min(picture, AnimationRun::Frames));
        QCOMPARE(HashOf(Draw3D->Bitmap()), pictures_.back());
    }

    // The dialog takes the text whole: what names no picture is refused there with the
    // program's sentence, the dialog stays and the run stays where it was; the text mended, it
    // goes.
    void theDialogRefusesWhatNamesNoPicture_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("past the last") << QStringLiteral("335");
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("nothing") << QString();
    }
    void theDialogRefusesWhatNamesNoPicture() {
        QFETCH(QString, typed);
        Draw3D->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Draw3D));
        QString refusal;
        QString mendedTitle;
        int stayedAt = 0;
        TickDriver driver([&](int tick) {
            if (tick == 120) {
                QTest::keyClick(Draw3D, Qt::Key_Pause);
            } else if (tick == 121) {
                QDialog* dialog = GoToByDialog(typed);
                if (dialog == nullptr)
                    return;
                const auto* sentence = dialog->findChild<QLabel*>(QStringLiteral("GoToRefusal"));
                if (sentence != nullptr && sentence->isVisible())
                    refusal = sentence->text();
                stayedAt = Runs().Place().Picture;
                auto* number = dialog->findChild<QLineEdit*>(QStringLiteral("GoToNumber"));
                number->selectAll();
                QTest::keyClicks(number, QStringLiteral("334"));
                QTest::keyClick(number, Qt::Key_Return);
                mendedTitle = Draw3D->windowTitle();
            } else if (tick > 121) {
                Runs().Stop();
            }
        });
        ClickStart();
        QCOMPARE(refusal, QString::fromStdString(RunControls::ReadPicture(typed.toStdString()).Refusal));
        QVERIFY(!refusal.isEmpty());
        QCOMPARE(stayedAt, 120);
        QCOMPARE(mendedTitle, QStringLiteral("Vexlar – paused at picture 334 of 334 (the run's end)"));
    }

    // Paused at the last frame's picture, "." shows the kept picture and the run stays paused
    // there: another "." says it is the last, "," goes back, and a resume ends the run.
    void theLastPictureStaysPaused() {
        Draw3D->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Draw3D));
        QStringList seen;
        int resumedAt = 0;
        // A step goes once the tick's handler has returned to the run's wait: each is looked at
        // on the tick after.
        TickDriver driver([&](int tick) {
            const auto look = [&] {
                seen << QStringLiteral("%1 %2 %3 %4")
                            .arg(Runs().Place().Picture)
                            .arg(Runs().IsPaused() ? "paused" : "playing")
                            .arg(HashOf(Draw3D->Bitmap()) ==
                                         pictures_[std::size_t(Runs().Place().Picture - 1)]
                                     ? "exact"
                                     : "differs")
                            .arg(Draw3D->windowTitle());
            };
            constexpr int last = AnimationRun::Frames;
            if (tick == last) {
                QTest::keyClick(Draw3D, Qt::Key_Pause);
            } else if (tick == last + 1 || tick == last + 2) {
                look();
                QTest::keyClick(Draw3D, Qt::Key_Period);
            } else if (tick == last + 3) {
                look();
                QTest::keyClick(Draw3D, Qt::Key_Comma);
                look();
                QTest::keyClick(Draw3D, Qt::Key_End);
                look();
                Runs().Resume();
                resumedAt = tick;
            }
        });
        ClickStart();
        const QString last =
            QStringLiteral("334 paused exact Vexlar – paused at picture 334 of 334 (the run's end)");
        const QString before = QStringLiteral(
            "333 paused exact Vexlar – paused at picture 333 of 334 (turning about z, step 99 of 100)");
        QCOMPARE(seen, (QStringList{before, last, last, before, last}));
        QVERIFY(!Runs().IsRunning());
        QCOMPARE(driver.Ticks(), resumedAt);
        QCOMPARE(HashOf(Draw3D->Bitmap()), pictures_.back());
        QCOMPARE(Draw3D->windowTitle(), QStringLiteral("Vexlar"));
    }

    // A move puts the exact picture back over a nested run's, and the caption stops saying
    // that the picture is another run's.
    void aMoveClearsTheNestedRunsNote() {
        QStringList titles;
        TickDriver driver([&](int tick) {
            if (tick == 10)
                Runs().Pause();
            if (tick == 11)
                PostToEventLoop([] { ClickStart(); });
            if (tick == 11 + AnimationRun::Frames + 2 && titles.isEmpty()) {
                titles << Draw3D->windowTitle();
                TriggerViewMenuItem(QStringLiteral("First picture"));
                titles << Draw3D->windowTitle();
                Runs().Stop();
            }
        });
        ClickStart();
        QCOMPARE(titles.size(), 2);
        QVERIFY2(titles[0].endsWith(QStringLiteral(", with the picture of a run started inside it")),
                 qPrintable(titles[0]));
        QCOMPARE(titles[1], QStringLiteral("Vexlar – paused at picture 1 of 334 (the axes alone)"));
    }

    // With a run started inside the paused one, the moves are off and the menu says why.
    void nestedRunsCannotMove() {
        QStringList entries;
        QStringList disabled;
        int before = 0;
        int after = 0;
        TickDriver driver([&](int tick) {
            if (tick == 10)
                Runs().Pause();
            if (tick == 11)
                PostToEventLoop([] { ClickStart(); });
            if (tick == 20 && entries.isEmpty()) {
                Runs().Pause();
                before = Runs().Place().Picture;
                QTest::keyClick(Draw3D, Qt::Key_Home);
                after = Runs().Place().Picture;
                QMenu* menu =
                    Draw3D->findChild<ViewActions*>()->ShowMenu(Draw3D->mapToGlobal(QPoint(10, 10)));
                for (const QAction* action : menu->actions()) {
                    entries << action->text();
                    if (!action->isEnabled())
                        disabled << action->text();
                }
                menu->close();
                Runs().Stop();
            }
        });
        ClickStart();
        QVERIFY(before > 1);
        QCOMPARE(after, before);
        QVERIFY(disabled.contains(QStringLiteral("Step back one frame")));
        QVERIFY(disabled.contains(QStringLiteral("Go to picture…")));
        QVERIFY(entries.contains(
            QStringLiteral("Only a run on its own goes to another picture: 2 runs are under way")));
        QVERIFY(!Runs().IsRunning());
    }

private:
    std::vector<std::size_t> pictures_;
};

QTEST_MAIN(RunGoToTest)
#include "RunGoToTest.moc"
