// The control panel's actions: a scene saved and opened again gives back the panel, a field
// with no number stops the save as it stops "Start", a bad file is reported with its line and
// applies nothing, a file opened during a run changes the fields only, a dropped file opens,
// Enter in an edit box starts, and the context menus of the panel and its boxes.

#include "AppTestSupport.h"

#include "FailureReport.h"
#include "PanelActions.h"
#include "PanelScene.h"
#include "SceneFileAccess.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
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
    Control_Panel->Start_Button->click();
    return catcher.Reports.size() == 1 ? catcher.Reports.front().Text : QString();
}

QStringList EntriesOf(const QMenu* menu) {
    QStringList entries;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << action->text();
    return entries;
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
        Control_Panel->Start_Button->click();
        QCOMPARE(driver.Ticks(), 333);
        QVERIFY(TypedScene(*Control_Panel) == other);
        // The run went on with the scene it read at its start.
        QCOMPARE(DifferingPixels(Draw3D->Bitmap(), ExpectedPicture().Axes().WithBox(InitialCube()).Picture()),
                 0);
    }

    void droppedFileOpens_data() {
        QTest::addColumn<QString>("onto"); // an edit box, or the panel itself
        QTest::newRow("onto the panel") << QString();
        QTest::newRow("onto an edit box") << QStringLiteral("EditK2");
    }

    void droppedFileOpens() {
        QFETCH(QString, onto);
        QWidget* target = onto.isEmpty() ? static_cast<QWidget*>(Control_Panel)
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
        // The projection's submenus, then the scene's entries and the help, last.
        QVERIFY2(entries.mid(entries.size() - 5) ==
                         QStringList({QStringLiteral("&Projection"), QStringLiteral("Standard &views"),
                                      QStringLiteral("&Open scene…"), QStringLiteral("Save scene &as…"),
                                      QStringLiteral("&Help")}) &&
                     (entries.size() > 5) == editing,
                 qPrintable(entries.join(QStringLiteral(", "))));
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions[actions.size() - 3]->shortcut(), QKeySequence(QKeySequence::Open));
        QVERIFY(actions[actions.size() - 2]->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+S"))));
        QCOMPARE(actions.back()->shortcut(), QKeySequence(QKeySequence::HelpContents));
        menu->close();
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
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
