// The control panel's actions: a scene saved and opened again gives back the panel, a field
// with no number stops the save as it stops "Start", a bad file is reported with its line and
// applies nothing, a file opened during a run changes the fields only, a dropped file opens,
// Enter in an edit box starts, and the context menus of the panel and its boxes.

#include "AppTestSupport.h"

#include "FailureReport.h"
#include "NumberTextReport.h"
#include "PanelActions.h"
#include "PanelScene.h"
#include "RunControl.h"
#include "SceneFileAccess.h"
#include "ViewActions.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

PanelActions& Actions() {
    return *Control_Panel->findChild<PanelActions*>();
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A scene unlike the initial one in every field and in its speed.
Scene OtherScene() {
    Scene scene = Scene::Initial();
    for (std::string& text : scene.Texts)
        text += "1e0";
    scene.Texts[0] = "-2.5";
    scene.Speed = 4;
    return scene;
}

// What "Start" reports for the panel as it is.
QString StartReport() {
    ReportCatcher catcher;
    TickDriver driver; // only so that a run that wrongly went on would end
    ClickStart();
    return catcher.Reports.size() == 1 ? catcher.Reports.front().Text : QString();
}

QStringList EntriesOf(const QMenu* menu) {
    QStringList entries;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << action->text();
    return entries;
}

// What is wrong with the mnemonics of a menu and its submenus: an enabled entry without one, or
// two entries of one menu with the same. The edit box's Delete and Select All are Qt's, as Qt
// words them.
void CheckMnemonics(const QMenu& menu, QStringList& problems) {
    QMap<QKeySequence, QString> seen;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu() != nullptr)
            CheckMnemonics(*action->menu(), problems);
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty()) {
            const QString name = action->text().section(QLatin1Char('\t'), 0, 0); // without its shortcut
            if (action->isEnabled() && name != QLatin1String("Delete") && name != QLatin1String("Select All"))
                problems << QStringLiteral("«%1» has none").arg(action->text());
            continue;
        }
        if (seen.contains(key))
            problems << QStringLiteral("«%1» and «%2» share one").arg(seen[key], action->text());
        seen[key] = action->text();
    }
}

} // namespace

class PanelActionsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        CreateWindowsPacedByTest();
        QVERIFY(QTest::qWaitForWindowActive(Control_Panel));
    }
    void cleanup() { DestroyWindows(); }

    void savedSceneOpensAsTheSavedPanel_data() {
        QTest::addColumn<QStringList>("texts"); // typed into the first fields; the rest initial
        QTest::addColumn<int>("speed");
        QTest::addColumn<QStringList>("opened"); // what those fields hold after the round trip

        QTest::newRow("initial") << QStringList() << 1 << QStringList();
        const QStringList written{"-0.4", ".5", "2.", "1e-3", "-0", "+7", "1E+2", "0.30000000000000004"};
        QTest::newRow("every way of writing a number") << written << 10 << written;
        // The scene file keeps no blanks around a number: they come back without.
        QTest::newRow("blanks around")
            << QStringList{" 5", "6 ", "  -1  "} << 6 << QStringList{"5", "6", "-1"};
    }

    void savedSceneOpensAsTheSavedPanel() {
        QFETCH(QStringList, texts);
        QFETCH(int, speed);
        QFETCH(QStringList, opened);
        const auto fields = Control_Panel->SceneFields();
        for (int field = 0; field < texts.size(); ++field)
            fields[std::size_t(field)]->setText(texts[field]);
        Control_Panel->TrackBar1->setValue(speed);
        Scene expected = TypedScene(*Control_Panel);
        for (int field = 0; field < opened.size(); ++field)
            expected.Texts[std::size_t(field)] = opened[field].toStdString();

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("scene.vexlar"));
        ReportCatcher catcher;
        Actions().SaveScene(path);
        ApplyScene(*Control_Panel, OtherScene());
        Actions().OpenScene(path);
        QCOMPARE(catcher.Reports.size(), std::size_t{0});
        QVERIFY(TypedScene(*Control_Panel) == expected);
        QCOMPARE(Control_Panel->TrackBar1->value(), speed);
    }

    // The longest texts the panel and the projection dialog hold make a file that opens again.
    void theLongestSceneOpensAgain() {
        const std::string longest = std::string(MaxFieldCharacters - 1, '0') + "5";
        Scene scene = OtherScene();
        scene.Texts.fill(longest);
        scene.Projection = {
            ProjectionChoice::Central, {longest, longest, longest}, {longest, longest, longest}};
        ApplyScene(*Control_Panel, scene);
        QVERIFY(TypedScene(*Control_Panel) == scene); // the fields hold every character

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("scene.vexlar"));
        ReportCatcher catcher;
        Actions().SaveScene(path);
        ApplyScene(*Control_Panel, OtherScene());
        Actions().OpenScene(path);
        QCOMPARE(catcher.Reports.size(), std::size_t{0});
        QVERIFY(TypedScene(*Control_Panel) == scene);
    }

    void saveRefusesAFieldWithNoNumber_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::newRow("a comma in a corner") << QStringLiteral("EditAc3") << QStringLiteral("1,5");
        QTest::newRow("an empty window edge") << QStringLiteral("EditX2") << QString();
        QTest::newRow("too large for a double") << QStringLiteral("EditJ1") << QStringLiteral("1e400");
    }

    void saveRefusesAFieldWithNoNumber() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QLineEdit* field = Control_Panel->findChild<QLineEdit*>(edit);
        field->setText(text);
        const QString startSays = StartReport();
        QVERIFY(!startSays.isEmpty());
        QVERIFY(QTest::qWaitForWindowActive(Control_Panel));
        Control_Panel->Start_Button->setFocus();

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("scene.vexlar"));
        QVERIFY(WriteFile(path, "an older file"));
        ReportCatcher catcher;
        Actions().SaveScene(path);
        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        QCOMPARE(catcher.Reports.front().Text, startSays);
        QCOMPARE(FileBytes(path), QByteArray("an older file"));
        QVERIFY(QTest::qWaitForWindowActive(Control_Panel)); // the field is handed back after OK
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), text);
    }

    // A save that fails, here on a full disk, leaves the old scene file byte for byte and says
    // the system's reason.
    void failedSaveLeavesTheOldFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("scene.vexlar"));
        QVERIFY(WriteFile(path, "an older file"));
        ReportCatcher catcher;
        {
            const FileSizeLimit limit(100);
            Actions().SaveScene(path);
        }
        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        QCOMPARE(catcher.Reports.front().Text,
                 ReportText(QStringLiteral("cannot write %1: File too large").arg(path)));
        QCOMPARE(FileBytes(path), QByteArray("an older file"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("scene.vexlar")});
    }

    void badFileIsReportedAndAppliesNothing_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<QString>("reported");   // after the path

        QByteArray wrongCount = QByteArray::fromStdString(WriteSceneFile(OtherScene()));
        wrongCount.replace("\nB = 51e0 01e0 01e0\n", "\nB = 51e0 01e0\n");
        QTest::newRow("a key short of a number") << wrongCount << QStringLiteral(":3: ");
        QTest::newRow("no such file") << QByteArray() << QStringLiteral(": No such file or directory");
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                                   << QStringLiteral(": not a scene file: it is PNG image data");
    }

    void badFileIsReportedAndAppliesNothing() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reported);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("scene.vexlar"));
        if (!content.isEmpty())
            QVERIFY(WriteFile(path, content));
        const Scene before = TypedScene(*Control_Panel);

        ReportCatcher catcher;
        Actions().OpenScene(path);
        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        QString expectedProblem;
        ReadSceneFromFile(path, expectedProblem);
        QCOMPARE(catcher.Reports.front().Text, ReportText(expectedProblem));
        QVERIFY2(catcher.Reports.front().Text.contains(path + reported),
                 qPrintable(catcher.Reports.front().Text));
        QVERIFY(TypedScene(*Control_Panel) == before);
    }

    void openingDuringARunChangesTheFieldsOnly() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("scene.vexlar"));
        Scene other = OtherScene();
        other.Speed = 1;
        QVERIFY(WriteSceneToFile(path, other).isEmpty());
        TickDriver driver([&](int tick) {
            if (tick == 40)
                Actions().OpenScene(path);
        });
        ClickStart();
        QCOMPARE(driver.Ticks(), 333);
        QVERIFY(TypedScene(*Control_Panel) == other);
        // The run went on with the scene it read at its start.
        QCOMPARE(DifferingPixels(Draw3D->Bitmap(), ExpectedPicture().Axes().WithBox(InitialCube()).Picture()),
                 0);
    }

    void droppedFileOpens_data() {
        QTest::addColumn<QString>("onto"); // an edit box, or the panel itself, or the view window's
        QTest::newRow("onto the panel") << QString();
        QTest::newRow("onto an edit box") << QStringLiteral("EditK2");
        QTest::newRow("onto the view window") << QStringLiteral("Draw3D");
        QTest::newRow("onto the view's picture") << QStringLiteral("Image");
    }

    void droppedFileOpens() {
        QFETCH(QString, onto);
        QWidget* target = onto.isEmpty()                    ? static_cast<QWidget*>(Control_Panel)
                          : onto == QLatin1String("Draw3D") ? static_cast<QWidget*>(Draw3D)
                          : onto == QLatin1String("Image")  ? static_cast<QWidget*>(Draw3D->Image)
                                                            : Control_Panel->findChild<QLineEdit*>(onto);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("dropped.vexlar"));
        QVERIFY(WriteSceneToFile(path, OtherScene()).isEmpty());

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        data.setText(path); // a file manager offers the path as text too
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        QTRY_VERIFY(TypedScene(*Control_Panel) == OtherScene());
    }

    void enterInAnEditBoxStarts_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text"); // typed into «i', y» first
        QTest::newRow("Return") << int(Qt::Key_Return) << QStringLiteral("-0.4");
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << QStringLiteral("-0.4");
        QTest::newRow("Return on a malformed number") << int(Qt::Key_Return) << QStringLiteral("-0.4x");
    }

    void enterInAnEditBoxStarts() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QLineEdit* field = Control_Panel->EditI2;
        field->setText(text);
        const bool wellFormed = text == QStringLiteral("-0.4");
        const QString startSays = wellFormed ? QString() : StartReport();
        QVERIFY(QTest::qWaitForWindowActive(Control_Panel));
        field->setFocus();

        ReportCatcher catcher;
        TickDriver driver;
        QTest::keyClick(field, Qt::Key(key));
        WaitWhileRunsDeeperThan(0);
        if (wellFormed) {
            QCOMPARE(driver.Ticks(), 333);
            QCOMPARE(
                DifferingPixels(Draw3D->Bitmap(), ExpectedPicture().Axes().WithBox(InitialCube()).Picture()),
                0);
            QCOMPARE(catcher.Reports.size(), std::size_t{0});
        } else {
            QCOMPARE(catcher.Reports.size(), std::size_t{1});
            QCOMPARE(catcher.Reports.front().Text, startSays);
        }
        QVERIFY(QTest::qWaitForWindowActive(Control_Panel));
        QCOMPARE(QApplication::focusWidget(), field); // ready for the next number
    }

    void contextMenuOpens_data() {
        QTest::addColumn<QString>("over"); // the control right-clicked, or given the focus for a key
        QTest::addColumn<int>("key");      // 0: a right click
        QTest::addColumn<bool>("editing"); // the edit box's own entries come first

        QTest::newRow("right click on a label") << QStringLiteral("StaticText4") << 0 << false;
        QTest::newRow("right click on Start") << QStringLiteral("Start_Button") << 0 << false;
        QTest::newRow("right click on an edit box") << QStringLiteral("EditB2") << 0 << true;
        QTest::newRow("Menu key on Start") << QStringLiteral("Start_Button") << int(Qt::Key_Menu) << false;
        QTest::newRow("Shift+F10 in an edit box") << QStringLiteral("EditY1") << int(Qt::Key_F10) << true;
        QTest::newRow("Menu key on the speed bar")
            << QStringLiteral("TrackBar1") << int(Qt::Key_Menu) << false;
    }

    void contextMenuOpens() {
        QFETCH(QString, over);
        QFETCH(int, key);
        QFETCH(bool, editing);
        auto* control = Control_Panel->findChild<QWidget*>(over);
        if (key == 0) {
            const QPoint at(3, 3);
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
            QApplication::sendEvent(control, &click);
        } else {
            control->setFocus();
            QTest::keyClick(control, Qt::Key(key), key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        const QStringList entries = EntriesOf(menu);
        // The projection's submenus and Make orthogonal, then the scene's entries and the help, last.
        // In an edit box's menu P is Paste's, so the projections take another letter.
        const QString projection = editing ? QStringLiteral("Pro&jection") : QStringLiteral("&Projection");
        QVERIFY2(entries.mid(entries.size() - 6) ==
                         QStringList({projection, QStringLiteral("Standard &views"),
                                      QStringLiteral("&Make orthogonal"), QStringLiteral("&Open scene…"),
                                      QStringLiteral("Save scene &as…"), QStringLiteral("&Help")}) &&
                     (entries.size() > 6) == editing,
                 qPrintable(entries.join(QStringLiteral(", "))));
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions[actions.size() - 3]->shortcut(), QKeySequence(QKeySequence::Open));
        QVERIFY(
            actions[actions.size() - 2]->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+S"))));
        QCOMPARE(actions.back()->shortcut(), QKeySequence(QKeySequence::HelpContents));
        menu->close();
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }

    // Every entry of the windows' menus has a mnemonic of its own, the run controls while a run
    // plays and while it is paused, the projections and the standard views among them.
    void menuEntriesHaveMnemonicsOfTheirOwn_data() {
        QTest::addColumn<QString>("over"); // a control of the panel, or the view window
        QTest::newRow("the view window") << QString();
        QTest::newRow("the panel") << QStringLiteral("Start_Button");
        QTest::newRow("an edit box") << QStringLiteral("EditA1");
    }

    void menuEntriesHaveMnemonicsOfTheirOwn() {
        QFETCH(QString, over);
        QStringList problems;
        QStringList pauseEntries; // as the menu showed them
        const auto check = [&] {
            QWidget* control = over.isEmpty() ? nullptr : Control_Panel->findChild<QWidget*>(over);
            QMenu* menu = control == nullptr
                              ? Draw3D->findChild<ViewActions*>()->ShowMenu(Draw3D->mapToGlobal(QPoint(9, 9)))
                              : Actions().ShowMenu(*control, control->mapToGlobal(QPoint(3, 3)));
            CheckMnemonics(*menu, problems);
            for (const QAction* action : menu->actions())
                if (QString(action->text()).remove(QLatin1Char('&')) == QLatin1String("Resume"))
                    pauseEntries << action->text();
            menu->close();
        };
        TickDriver driver([&](int tick) {
            if (tick == 5) {
                check();
                Control_Panel->Runs().Pause();
            }
            if (tick == 6) {
                check();
                Control_Panel->Runs().Stop();
            }
        });
        ClickStart();
        check();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        QCOMPARE(pauseEntries.size(), 1); // the paused menu was checked
    }

    // The dialogs are a thin shell: a path chosen there goes to the action.
    void dialogsHandTheirPathToTheActions() {
        QTemporaryDir folder;
        QTest::keyClick(Control_Panel, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        auto* dialog = Control_Panel->findChild<QFileDialog*>();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters().front(), QStringLiteral("Vexlar scenes (*.vexlar)"));
        dialog->selectFile(folder.filePath(QStringLiteral("chosen")));
        static_cast<QDialog*>(dialog)->accept(); // as its Save button does
        const QString saved = folder.filePath(QStringLiteral("chosen.vexlar"));
        // The choice arrives once the dialog has closed.
        QTRY_VERIFY(QFile::exists(saved));
        QTRY_VERIFY(Control_Panel->findChild<QFileDialog*>() == nullptr);

        ApplyScene(*Control_Panel, OtherScene());
        Control_Panel->activateWindow(); // as a window manager does once the dialog is gone
        QVERIFY(QTest::qWaitForWindowActive(Control_Panel));
        QTest::keyClick(Control_Panel, Qt::Key_O, Qt::ControlModifier);
        dialog = Control_Panel->findChild<QFileDialog*>();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        dialog->selectFile(saved);
        static_cast<QDialog*>(dialog)->accept();
        QTRY_VERIFY(TypedScene(*Control_Panel) == Scene::Initial());
    }
};

QTEST_MAIN(PanelActionsTest)
#include "PanelActionsTest.moc"
