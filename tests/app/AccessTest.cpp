// Both windows as a screen reader reads them, through Qt's own accessible interfaces, and the
// program's icon: every edit box named with the words of the failure report, the row labels
// tied to their boxes, the speed bar's value in milliseconds, the picture's description as a
// run goes, the failure report as a modal alert, and the icon's sizes.

#include "AppTestSupport.h"

#include "AnimationRun.h"

#include "PictureNarrator.h"
#include "ProgramIcon.h"
#include "RunPlace.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <map>
#include <utility>
#include <vector>

namespace {

// What a screen reader asks of the control: its name.
QString ReadName(QWidget* control) {
    // Qt keeps the interface in its own cache, so nobody deletes it here. A null control, as
    // findChild gives for a mistyped object name, has no interface; the empty name then fails the
    // caller's comparison instead of crashing the test.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
    return access != nullptr ? access->text(QAccessible::Name) : QString();
}

// Unlike ReadName this hands the pointer on unchecked, and the callers use it at once, so the
// object must exist and have an interface.
QAccessibleInterface* Access(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// Qt Test runs each private slot as a test, apart from init, cleanup and the slots ending in
// _data, which fill the table for the test of the same name. The tests reach the windows through
// the globals Control_Panel and Draw3D and look at them through QAccessible, mostly comparing that
// with the widgets' own state.
class AccessTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and before every row of a data table, with cleanup after it. Each row
    // therefore starts on new windows, and a text or speed that one row changes cannot reach the
    // next.
    void init() { CreateWindowsPacedByTest(); }
    void cleanup() { DestroyWindows(); }

    // One sample for each kind of name. The row "primed corner" shows how object names map to
    // spoken ones: in EditBc3 the c marks the prime and the 3 the third coordinate, so the name is
    // "B', z".
    void controlsAreNamedAsTheReportNamesThem_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("first corner") << QStringLiteral("EditA1") << QStringLiteral("A, x");
        QTest::newRow("primed corner") << QStringLiteral("EditBc3") << QStringLiteral("B', z");
        QTest::newRow("projection") << QStringLiteral("EditI2") << QStringLiteral("i', y");
        QTest::newRow("window") << QStringLiteral("EditX1") << QStringLiteral("Scale x, from");
        QTest::newRow("last window edge") << QStringLiteral("EditY2") << QStringLiteral("Scale y, to");
        QTest::newRow("speed bar") << QStringLiteral("TrackBar1") << QStringLiteral("Speed");
    }

    void controlsAreNamedAsTheReportNamesThem() {
        // The search is for a QWidget, not a QLineEdit, because the last row of the table is the
        // slider.
        QFETCH(QString, control);
        QFETCH(QString, name);
        QCOMPARE(ReadName(Control_Panel->findChild<QWidget*>(control)), name);
    }

    void everyBoxHasAName() {
        QSet<QString> names;
        for (QLineEdit* field : Control_Panel->SceneFields()) {
            const QString name = ReadName(field);
            // Names must be unique as well as present, since a reader hears two boxes of the same
            // name as one. The object name goes into the failure message because the spoken name
            // is just what may be missing.
            QVERIFY2(!name.isEmpty() && !names.contains(name), qPrintable(field->objectName()));
            names.insert(name);
        }
    }

    // The control column holds the box that the label's buddy must be, which is the first of the
    // row: EditDc1 and not EditDc2 for "D' =".
    void rowLabelsBelongToTheirFirstBox_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("control");
        QTest::newRow("A =") << QStringLiteral("StaticText1") << QStringLiteral("EditA1");
        QTest::newRow("D' =") << QStringLiteral("StaticText9") << QStringLiteral("EditDc1");
        QTest::newRow("k' =") << QStringLiteral("StaticText13") << QStringLiteral("EditK1");
        QTest::newRow("y =") << QStringLiteral("StaticText16") << QStringLiteral("EditY1");
        QTest::newRow("Speed") << QStringLiteral("StaticText23") << QStringLiteral("TrackBar1");
    }

    void rowLabelsBelongToTheirFirstBox() {
        QFETCH(QString, label);
        QFETCH(QString, control);
        QWidget* box = Control_Panel->findChild<QWidget*>(control);
        QCOMPARE(Control_Panel->findChild<QLabel*>(label)->buddy(), box);
        // A screen reader learns it as the box's label.
        const auto relations = QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
        // Each relation is a pair whose first part is the other object's interface. Any match will
        // do, because the slider has three labels, "Speed" and one at each end, and a test for
        // exactly one would fail on its row.
        QVERIFY(std::any_of(relations.begin(), relations.end(), [&](const auto& relation) {
            return relation.first->object() == Control_Panel->findChild<QLabel*>(label);
        }));
    }

    // Every box is named, labelled by its row's label whichever box of the row it is, inside
    // the group under its heading, and carries the number hint; its label names it back.
    void everyFieldIsLabelledByItsRowInItsGroup_data() {
        // The label and group columns are texts as a reader gets them, where the test above uses
        // object names. The rows take first, middle and last boxes, so a label tied to the first
        // box alone would show.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("group");
        QTest::newRow("A, x") << "EditA1"
                              << "A, x"
                              << "A ="
                              << "Box";
        QTest::newRow("A, y") << "EditA2"
                              << "A, y"
                              << "A ="
                              << "Box";
        QTest::newRow("A, z") << "EditA3"
                              << "A, z"
                              << "A ="
                              << "Box";
        QTest::newRow("C, y") << "EditC2"
                              << "C, y"
                              << "C ="
                              << "Box";
        QTest::newRow("D', z") << "EditDc3"
                               << "D', z"
                               << "D' ="
                               << "Box";
        // The two blanks in "i'  =" belong to the label's text. This test compares it exactly, so
        // closing them up here breaks the row; groupsReadRowByRow evens blanks out before it
        // compares.
        QTest::newRow("i', y") << "EditI2"
                               << "i', y"
                               << "i'  ="
                               << "Projection";
        QTest::newRow("k', x") << "EditK1"
                               << "k', x"
                               << "k' ="
                               << "Projection";
        QTest::newRow("Scale x, to") << "EditX2"
                                     << "Scale x, to"
                                     << "x ="
                                     << "Scale";
        QTest::newRow("Scale y, from") << "EditY1"
                                       << "Scale y, from"
                                       << "y ="
                                       << "Scale";
        QTest::newRow("Scale y, to") << "EditY2"
                                     << "Scale y, to"
                                     << "y ="
                                     << "Scale";
    }
    void everyFieldIsLabelledByItsRowInItsGroup() {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(QString, group);
        auto* edit = Control_Panel->findChild<QLineEdit*>(field);
        QAccessibleInterface* box = Access(edit);
        QCOMPARE(box->text(QAccessible::Name), name);
        QCOMPARE(box->role(), QAccessible::EditableText);
        const auto labels = box->relations(QAccessible::Label);
        // Exactly one label is required, which also makes the front() calls below valid: a failed
        // QCOMPARE returns from the test, so an empty list is never read.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), label);
        // The label names the box back, with the other boxes of its row.
        const auto named = labels.front().first->relations(QAccessible::Labelled);
        QVERIFY(std::any_of(named.begin(), named.end(),
                            [&](const auto& relation) { return relation.first->object() == edit; }));
        // The group exists in the accessible tree, not among the widgets: panelTreeHoldsTogether
        // finds the boxes to be direct children of the panel. The parent checked here is thus not
        // the edit's parentWidget().
        QCOMPARE(box->parent()->role(), QAccessible::Grouping);
        QCOMPARE(box->parent()->text(QAccessible::Name), group);
        QVERIFY(box->parent()->indexOfChild(box) >= 0);
        // The box's text is there to read and edit, as in any line edit.
        QCOMPARE(box->textInterface()->text(0, box->textInterface()->characterCount()), edit->text());
        // Replaces the whole text through the interface, from 0 to the character count, as
        // assistive software would type it. The next check reads the widget itself, so a change
        // that stayed in the interface would fail.
        box->editableTextInterface()->replaceText(0, box->textInterface()->characterCount(),
                                                  QStringLiteral("7"));
        QCOMPARE(edit->text(), QStringLiteral("7"));
    }

    // No box claims to control "Start", and no button claims to control the panel.
    void nothingClaimsControlItDoesNotHave() {
        // The two buttons and the slider are listed by hand because SceneFields gives just the
        // line edits.
        QList<QWidget*> controls{Control_Panel->Start_Button, Control_Panel->Exit_Button,
                                 Control_Panel->TrackBar1};
        for (QLineEdit* field : Control_Panel->SceneFields())
            controls.append(field);
        for (QWidget* control : controls)
            QVERIFY2(Access(control)->relations(QAccessible::Controlled).isEmpty(),
                     qPrintable(control->objectName()));
        QAccessibleInterface* start = Access(Control_Panel->Start_Button);
        QCOMPARE(start->role(), QAccessible::PushButton);
        QCOMPARE(start->text(QAccessible::Name), QStringLiteral("Start"));
        // The press action is what lets a reader push the button without a mouse or a key, so the
        // role and the name alone are not enough.
        QVERIFY(start->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    // The tree a reader walks holds together: every child names its parent, the panel's groups
    // stand where their controls do, and every control of the panel is found once.
    void panelTreeHoldsTogether() {
        QAccessibleInterface* panel = Access(Control_Panel);
        QStringList groups;
        QSet<QObject*> found;
        // Parent and index are checked in both directions, because a reader moves up and sideways
        // as well as down. If child(3) gave 2 as its index, a step to the next sibling would land
        // on the same child again.
        for (int index = 0; index < panel->childCount(); ++index) {
            QAccessibleInterface* child = panel->child(index);
            QCOMPARE(child->parent(), panel);
            QCOMPARE(panel->indexOfChild(child), index);
            // A child that is no group is a control standing directly on the panel, such as a
            // button, and is counted as found. A group is not counted itself, just its members,
            // because it matches no widget in the set compared at the end.
            if (child->role() != QAccessible::Grouping) {
                found.insert(child->object());
                continue;
            }
            groups.append(child->text(QAccessible::Name));
            // A group needs an area of its own on the screen, or a reader could neither outline it
            // nor find it under the pointer.
            QVERIFY(!child->rect().isEmpty());
            for (int member = 0; member < child->childCount(); ++member) {
                QAccessibleInterface* control = child->child(member);
                QCOMPARE(control->parent(), child);
                // Fails when a control sits in two groups, or in a group after the panel has
                // already listed it directly, which would make a reader announce it twice.
                QVERIFY2(!found.contains(control->object()), qPrintable(control->object()->objectName()));
                found.insert(control->object());
            }
        }
        // A list and not a set, so the order of the groups is checked along with their names.
        QCOMPARE(groups,
                 (QStringList{QStringLiteral("Box"), QStringLiteral("Projection"), QStringLiteral("Scale")}));
        // The expected controls come from the widgets themselves, so a control added to the panel
        // without a place in the accessible tree fails here. Children that are windows of their
        // own are left out. Comparing whole sets also catches an object in the tree that is no
        // direct child of the panel.
        QSet<QObject*> controls;
        for (QWidget* control : Control_Panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!control->isWindow())
                controls.insert(control);
        QCOMPARE(found, controls);
    }

    // A reader walking the groups meets each one's heading first, then row after row, each row's
    // label before its boxes.
    void groupsReadRowByRow() {
        QStringList expected;
        // Appends a label and then its boxes to the flat list. For the corner A' that is "A' =",
        // "A', x", "A', y", "A', z". With eight corners of four entries, three images of three,
        // two axes of three and the three headings, the list comes to 50 entries.
        const auto addRow = [&expected](const QString& label, const QStringList& names) {
            expected << label + QStringLiteral(" =") << names;
        };
        expected << QStringLiteral("Box");
        for (const char* corner : {"A", "B", "C", "D", "A'", "B'", "C'", "D'"}) {
            const QString key = QString::fromLatin1(corner);
            addRow(key,
                   {key + QStringLiteral(", x"), key + QStringLiteral(", y"), key + QStringLiteral(", z")});
        }
        expected << QStringLiteral("Projection");
        for (const char* image : {"i'", "j'", "k'"}) {
            const QString key = QString::fromLatin1(image);
            addRow(key, {key + QStringLiteral(", x"), key + QStringLiteral(", y")});
        }
        expected << QStringLiteral("Scale");
        for (const char* axis : {"x", "y"}) {
            const QString key = QString::fromLatin1(axis);
            addRow(key, {QStringLiteral("Scale %1, from").arg(key), QStringLiteral("Scale %1, to").arg(key)});
        }

        QStringList read;
        QAccessibleInterface* panel = Access(Control_Panel);
        for (int index = 0; index < panel->childCount(); ++index) {
            QAccessibleInterface* group = panel->child(index);
            // Controls outside the groups, the slider and the buttons among them, are no part of
            // this order and are passed over.
            if (group->role() != QAccessible::Grouping)
                continue;
            // The blanks are evened out by simplified(), so the label "i'  =" reads as "i' =", the
            // form addRow builds. The heading is itself a member of its group, which is why it is
            // expected first.
            for (int member = 0; member < group->childCount(); ++member)
                read << group->child(member)->text(QAccessible::Name).simplified();
        }
        QCOMPARE(read, expected);
    }

    void numberFieldsCarryTheNumberHint() {
        const QString hint = Access(Control_Panel->StaticText19)->text(QAccessible::Description);
        // Makes sure that there is a hint to compare with. Without this, an empty description on
        // the label and on every field would pass the loop below.
        QVERIFY(hint.contains(QStringLiteral("decimal point")));
        for (QLineEdit* field : Control_Panel->SceneFields())
            QVERIFY2(Access(field)->text(QAccessible::Description) == hint, qPrintable(field->objectName()));
    }

    // Each position of the bar adds 50 ms, so position 5 gives 250 ms and a higher position means
    // a slower run. The two ends carry an extra word, and position 2 shows that it is gone one
    // step from the end.
    void speedBarReadsInMilliseconds_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("value");
        QTest::newRow("fastest") << 1 << QStringLiteral("50 ms per frame, fastest");
        QTest::newRow("second") << 2 << QStringLiteral("100 ms per frame");
        QTest::newRow("middle") << 5 << QStringLiteral("250 ms per frame");
        QTest::newRow("slowest") << 10 << QStringLiteral("500 ms per frame, slowest");
    }
    void speedBarReadsInMilliseconds() {
        QFETCH(int, position);
        QFETCH(QString, value);
        QAccessibleInterface* bar = Access(Control_Panel->TrackBar1);
        // Sets the position through the accessible interface, and the next check reads the slider,
        // so a reader's change must really move the bar.
        bar->valueInterface()->setCurrentValue(position);
        QCOMPARE(Control_Panel->TrackBar1->value(), position);
        QCOMPARE(bar->role(), QAccessible::Slider);
        QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Speed"));
        QCOMPARE(bar->text(QAccessible::Value), value);
        QCOMPARE(bar->text(QAccessible::Description), value);
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), position);
        // "Speed" names it and its ends say which way is fast.
        QSet<QObject*> labels;
        for (const auto& relation : bar->relations(QAccessible::Label))
            labels.insert(relation.first->object());
        // Compared as sets, because the order in which the labels are reported does not matter. A
        // missing label or a fourth one fails.
        QCOMPARE(labels, (QSet<QObject*>{Control_Panel->StaticText23, Control_Panel->StaticText24,
                                         Control_Panel->StaticText25}));
    }

    void windowsAreFrames() {
        QCOMPARE(Access(Control_Panel)->role(), QAccessible::Window);
        QCOMPARE(Access(Draw3D)->role(), QAccessible::Window);
        QCOMPARE(Access(Draw3D)->text(QAccessible::Name), QStringLiteral("Vexlar"));
    }

    // The picture is named and described before, during and after a run, in the export's
    // numbering, and a reader hears each change.
    void pictureSaysWhatItShows() {
        QAccessibleInterface* picture = Access(Draw3D->Image);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Picture"));
        // Read before any run, so this is the description of a view nothing has been drawn in.
        QCOMPARE(picture->text(QAccessible::Description), QStringLiteral("Empty picture"));
        QVERIFY(picture->state().focusable);
        QVERIFY(picture->imageInterface() != nullptr);
        QCOMPARE(picture->imageInterface()->imageSize(), QSize(500, 500));
        // The hidden memory image is no second picture.
        QVERIFY(Access(Draw3D->MemoryImage)->text(QAccessible::Name) != QStringLiteral("Picture"));

        PictureNarrator* narrator = PictureNarrator::OfView();
        narrator->SetInterval(0); // every change said at once
        // The spy and the driver below must both stand before ClickStart, since the run is over
        // when that call returns. The checks after it read what these two recorded on the way.
        QSignalSpy said(narrator, &PictureNarrator::Said);
        std::map<int, QString> seen;
        // The description has to be copied while the run waits at the tick, because the next
        // picture replaces it.
        TickDriver driver([&](int tick) {
            if (tick == 1 || tick == 34 || tick == 120 || tick == 333)
                seen[tick] = picture->text(QAccessible::Description);
        });
        ClickStart();
        // A tick that never came leaves no entry, and operator[] then makes an empty text, which
        // fails the comparison.
        for (const int tick : {1, 34, 120, 333})
            QCOMPARE(seen[tick], QString::fromStdString(RunPlace::Waiting(tick).Description()));
        // Written out in full, so that a change of wording in RunPlace shows here, though the loop
        // above would follow it. The x turn starts after picture 34, so picture 120 is its step
        // 120 - 34 = 86.
        QCOMPARE(seen[120],
                 QStringLiteral("Box at picture 120 of 334, turning about the x axis, step 86 of 100"));
        QCOMPARE(picture->text(QAccessible::Description),
                 QStringLiteral("Run ended: axes and the start box"));
        // One change for each wait of the run and one for its end.
        QCOMPARE(said.size(), AnimationRun::Frames + 1);
        // Each record of the spy is the list of one signal's arguments, so the second front()
        // takes the text itself.
        QCOMPARE(said.front().front().toString(), QStringLiteral("Axes alone"));
        QCOMPARE(said.back().front().toString(), QStringLiteral("Run ended: axes and the start box"));
    }

    // Descriptions that come faster than the interval are not all said: the first is said at
    // once, then only the newest when the interval is over.
    void pictureDescriptionsAreThrottled() {
        PictureNarrator* narrator = PictureNarrator::OfView();
        // Long enough for the three calls below to fall within one interval, and short enough to
        // keep the test quick.
        narrator->SetInterval(50);
        QSignalSpy said(narrator, &PictureNarrator::Said);
        for (const QString& text :
             {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")})
            narrator->Describe(text);
        // Description gives what was last said, not what was last asked for: "third" is already
        // waiting here but does not show yet.
        QCOMPARE(narrator->Description(), QStringLiteral("first"));
        // Runs the event loop until the next signal, without which the narrator's interval could
        // not end. The count of two then proves that "second" was dropped and not merely late.
        QVERIFY(said.wait()); // the interval's end
        QCOMPARE(said.size(), 2);
        QCOMPARE(said.at(0).front().toString(), QStringLiteral("first"));
        QCOMPARE(said.at(1).front().toString(), QStringLiteral("third"));
        QCOMPARE(narrator->Description(), QStringLiteral("third"));
    }

    // A run that faults says so in its picture's description, and its report is a modal alert
    // whose description is the report's text, under the application's caption.
    void faultIsAnAlertAndThePictureSaysWhereTheRunStopped() {
        // Must be set before the start, and passes as a number, so the run begins normally and
        // fails on the way instead of being refused at once.
        Control_Panel->EditCc3->setText(QStringLiteral("1.65e8")); // out of reach at frame 135
        PictureNarrator::OfView()->SetInterval(0);
        // Holds copies of what the alert said while it was open, so that the checks after the run
        // need not touch the message box again.
        struct Alert {
            QAccessible::Role Role;
            QString Name;
            QString Description;
            QString Text;
            bool Modal;
            bool OkControlsNothing;
        };
        std::vector<Alert> alerts;
        // Stands before ClickStart because the report comes up during that call.
        ReportCatcher catcher([&](QMessageBox& box) {
            QAccessibleInterface* alert = Access(&box);
            alerts.push_back(
                {alert->role(), alert->text(QAccessible::Name), alert->text(QAccessible::Description),
                 box.text(), alert->state().modal != 0,
                 Access(box.button(QMessageBox::Ok))->relations(QAccessible::Controlled).isEmpty()});
        });
        TickDriver driver;
        ClickStart();

        // One fault must give one report. The check also guards the uses of alerts[0] below, since
        // a failure leaves the test here.
        QCOMPARE(alerts.size(), std::size_t{1});
        QCOMPARE(alerts[0].Role, QAccessible::AlertMessage);
        QCOMPARE(alerts[0].Name, QStringLiteral("Accesstest"));
        // Pins just the opening sentence. The next check ties the description to the whole text,
        // whatever follows that sentence.
        QVERIFY(alerts[0].Text.startsWith(QStringLiteral("Invalid floating point operation.")));
        QCOMPARE(alerts[0].Description, alerts[0].Text);
        QVERIFY(alerts[0].Modal);
        QVERIFY(alerts[0].OkControlsNothing);
        // The x turn takes pictures 35 to 134, so picture 136 is step 136 - 134 = 2 of the y turn.
        // The text stays after the report is closed and names the picture being drawn, not the
        // last one finished.
        QCOMPARE(
            Access(Draw3D->Image)->text(QAccessible::Description),
            QStringLiteral("Run stopped by a fault while drawing picture 136 of 334, turning about the y "
                           "axis, step 2 of 100"));
    }

    void iconComesInItsRenderedSizes() {
        const QIcon icon = ProgramIcon();
        QList<QSize> expected;
        for (const int size : {16, 22, 24, 32, 48, 64})
            expected.append(QSize(size, size));
        // The lists are compared in order, so the sizes must be reported from the smallest up,
        // with no size added or missing.
        QCOMPARE(icon.availableSizes(), expected);
        // Red axes and a blue box: both colours are there at the smallest size.
        const QImage small = icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(small.size(), QSize(16, 16));
        bool red = false;
        bool blue = false;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QColor pixel = small.pixelColor(x, y);
                // Faint pixels at the edges of lines do not count, hence the limit on alpha.
                // Asking for much of one colour and little of the other keeps out white and grey:
                // white has red 255 but also blue 255, so it is neither.
                red = red || (pixel.alpha() > 128 && pixel.red() > 160 && pixel.blue() < 100);
                blue = blue || (pixel.alpha() > 128 && pixel.blue() > 160 && pixel.red() < 100);
            }
        QVERIFY(red && blue);
    }
};

// Supplies main with the application object that widgets need, and runs the slots above. The moc
// file is included below because a class with Q_OBJECT defined in a .cpp file needs its generated
// code in the same file.
QTEST_MAIN(AccessTest)
#include "AccessTest.moc"
