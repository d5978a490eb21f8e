// Reading the scene from the panel: what a run stores from the initial texts, a field that is
// not a number or overflows, and how a run reports it and hands the field back.

#include "AppTestSupport.h"

#include "FailureReport.h"
#include "PanelScene.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <bit>
#include <cstdint>

namespace {

using FieldOfView = double& (*)(TDraw3D&);

struct SettingField {
    const char* Edit;
    FieldOfView Field;
    double Initial;
};

// Setting's fields in reading order, with the values of the initial texts.
const std::array<SettingField, 10> SettingFields{{
    {"EditI1", [](TDraw3D& view) -> double& { return view.IPrime.X; }, -0.4},
    {"EditI2", [](TDraw3D& view) -> double& { return view.IPrime.Y; }, -0.4},
    {"EditJ1", [](TDraw3D& view) -> double& { return view.JPrime.X; }, 1},
    {"EditJ2", [](TDraw3D& view) -> double& { return view.JPrime.Y; }, 0},
    {"EditK1", [](TDraw3D& view) -> double& { return view.KPrime.X; }, 0},
    {"EditK2", [](TDraw3D& view) -> double& { return view.KPrime.Y; }, 1},
    {"EditX1", [](TDraw3D& view) -> double& { return view.XMin; }, -20},
    {"EditX2", [](TDraw3D& view) -> double& { return view.XMax; }, 20},
    {"EditY1", [](TDraw3D& view) -> double& { return view.YMin; }, -20},
    {"EditY2", [](TDraw3D& view) -> double& { return view.YMax; }, 20},
}};

// The box's edit boxes in reading order: corners A to D', each x, y, z.
const std::array<const char*, 24> BoxEdits{
    "EditA1",  "EditA2",  "EditA3",  "EditB1",  "EditB2",  "EditB3",  "EditC1",  "EditC2",
    "EditC3",  "EditD1",  "EditD2",  "EditD3",  "EditAc1", "EditAc2", "EditAc3", "EditBc1",
    "EditBc2", "EditBc3", "EditCc1", "EditCc2", "EditCc3", "EditDc1", "EditDc2", "EditDc3",
};

constexpr double Untouched = 7.25; // stands in every field before a reading that fails

uint64_t Bits(double value) {
    return std::bit_cast<uint64_t>(value);
}

int IndexOf(const QString& edit, const char* const* names, int count) {
    for (int index = 0; index < count; ++index)
        if (edit == QLatin1String(names[index]))
            return index;
    return -1;
}

// Runs the reading and hands back its failure's text and field; empty when it did not fail.
template <typename Reading> std::pair<QString, QLineEdit*> FailureOf(Reading reading) {
    try {
        reading();
    } catch (const FieldFailure& failure) {
        return {QString::fromStdString(failure.what()), failure.Field()};
    }
    return {};
}

// Notes the message label of every failure report as it is shown: the text it holds and how
// it takes that text. User text in a report must read as typed, never as markup.
class ReportLabelWatch : public QObject {
public:
    struct Label {
        QString Text;
        Qt::TextFormat Format = Qt::AutoText;
    };

    ReportLabelWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~ReportLabelWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    std::vector<Label> Labels;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            Labels.push_back(label != nullptr ? Label{label->text(), label->textFormat()} : Label{});
        }
        return false;
    }
};

} // namespace

class SceneTest : public QObject {
    Q_OBJECT

private slots:
    void init() { CreateWindowsPacedByTest(); }
    void cleanup() { DestroyWindows(); }

    // A run's set-up stores the window and the projection's images, and reads the box, which
    // stands at the start until the first frame is drawn.
    void aRunReadsTheInitialTexts() {
        Control_Panel->StartRun();
        QCOMPARE(Control_Panel->RunDepth(), 1);
        for (const SettingField& field : SettingFields)
            QCOMPARE(Bits(field.Field(*Draw3D)), Bits(field.Initial));
        const TBox cube = InitialCube();
        for (int corner = 0; corner < 8; ++corner)
            for (int component = 0; component < 4; ++component)
                QCOMPARE(Bits(RunBox()[corner][component]), Bits(cube[corner][component]));
    }

    void settingStopsAtAFieldThatFails_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("comma in i', y")
            << "EditI2"
            << "0,4"
            << "The field «i', y» holds «0,4», which is not a number: unexpected character ',' at position 2";
        QTest::newRow("sign alone in j', x")
            << "EditJ1"
            << "-"
            << "The field «j', x» holds «-», which is not a number: a number was expected after the sign "
               "at the end of the text";
        QTest::newRow("blanks in k', x")
            << "EditK1"
            << "   "
            << "The field «k', x» holds «   », which is not a number: the text holds only blanks";
        QTest::newRow("empty Scale x, from")
            << "EditX1"
            << ""
            << "The field «Scale x, from» holds «», which is not a number: the text is empty";
        // The fault's own text first, as every arithmetic fault's report starts, then the field.
        QTest::newRow("overflow in Scale x, to")
            << "EditX2"
            << "1e400"
            << "Floating point overflow. The field «Scale x, to» holds «1e400», too large a number: the "
               "largest the program holds is about 1.8e308";
        QTest::newRow("bare exponent in Scale y, to")
            << "EditY2"
            << "1e"
            << "The field «Scale y, to» holds «1e», which is not a number: a digit was expected after 'e' "
               "at the end of the text";
    }
    void settingStopsAtAFieldThatFails() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, message);
        for (const SettingField& field : SettingFields)
            field.Field(*Draw3D) = Untouched;
        QLineEdit* failing = Control_Panel->findChild<QLineEdit*>(edit);
        failing->setText(text);

        const auto [seen, field] = FailureOf([] { ReadPanelScene(*Control_Panel); });
        QCOMPARE(seen, message);
        QCOMPARE(field, failing);

        // "Start" reads every field before it stores any.
        ReportCatcher catcher;
        ClickStart();
        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        QCOMPARE(Control_Panel->RunDepth(), 0);
        for (const SettingField& setting : SettingFields)
            QCOMPARE(Bits(setting.Field(*Draw3D)), Bits(Untouched));
    }

    void readBoxStopsAtAFieldThatFails_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("letter in A, x")
            << "EditA1"
            << "x"
            << "The field «A, x» holds «x», which is not a number: unexpected character 'x' at position 1";
        QTest::newRow("two signs in C, y")
            << "EditC2"
            << "--1"
            << "The field «C, y» holds «--1», which is not a number: unexpected character '-' at position 2";
        QTest::newRow("tab in B', z")
            << "EditBc3"
            << "\t5"
            << "The field «B', z» holds «\t5», which is not a number: unexpected tab at position 1";
        QTest::newRow("overflow in D', z")
            << "EditDc3"
            << "-2e308"
            << "Floating point overflow. The field «D', z» holds «-2e308», too large a number: the largest "
               "the program holds is about 1.8e308";
    }
    void readBoxStopsAtAFieldThatFails() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QLineEdit* failing = Control_Panel->findChild<QLineEdit*>(edit);
        failing->setText(text);
        QVERIFY(IndexOf(edit, BoxEdits.data(), int(BoxEdits.size())) >= 0);

        const auto [seen, field] = FailureOf([] { ReadPanelScene(*Control_Panel); });
        QCOMPARE(seen, message);
        QCOMPARE(field, failing);

        // "Start" reads every field before it stores any: the box stays as it was.
        const TBox before = RunBox();
        ReportCatcher catcher;
        ClickStart();
        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        QCOMPARE(Control_Panel->RunDepth(), 0);
        QCOMPARE(RunBox(), before);
    }

    // Through a click on "Start": the report, nothing cleared or drawn, and the field handed back.
    void aRunReportsTheFieldAndHandsItBack_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("report");
        QTest::newRow("Scale x, to") << "EditX2"
                                     << "2O"
                                     << "The field «Scale x, to» holds «2O», which is not a number: "
                                        "unexpected character 'O' at position 2.";
        QTest::newRow("overflow in Scale x, to")
            << "EditX2"
            << "1e400"
            << "Floating point overflow. The field «Scale x, to» holds «1e400», too large a number: the "
               "largest the program holds is about 1.8e308.";
        QTest::newRow("B', z")
            << "EditBc3"
            << "5 5"
            << "The field «B', z» holds «5 5», which is not a number: only blanks may follow "
               "the number at position 3.";
        QTest::newRow("markup in A, x")
            << "EditA1"
            << "<b>5"
            << "The field «A, x» holds «<b>5», which is not a number: unexpected character '<' at "
               "position 1.";
    }
    void aRunReportsTheFieldAndHandsItBack() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, report);
        QVERIFY(QTest::qWaitForWindowActive(Control_Panel));
        QLineEdit* failing = Control_Panel->findChild<QLineEdit*>(edit);
        failing->setText(text);
        Draw3D->FillImage(0, 0, 0);

        ReportLabelWatch labels;
        ReportCatcher catcher;
        TickDriver driver; // only so that a run that wrongly went on would end
        ClickStart();

        QCOMPARE(catcher.Reports.size(), std::size_t{1});
        const SeenReport& seen = catcher.Reports.front();
        QCOMPARE(seen.Text, report);
        QCOMPARE(labels.Labels.size(), std::size_t{1});
        QCOMPARE(labels.Labels.front().Text, report);
        QCOMPARE(labels.Labels.front().Format, Qt::PlainText);
        QCOMPARE(seen.Caption, QStringLiteral("Scenetest")); // from this program's file name
        QCOMPARE(seen.Icon, QMessageBox::Critical);
        QCOMPARE(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(seen.Modality, Qt::ApplicationModal);
        QVERIFY(AllBytesAre(Draw3D->Bitmap(), 0)); // a refused run leaves the picture as it was
        QCOMPARE(Control_Panel->RunDepth(), 0);

        QCOMPARE(Control_Panel->focusWidget(), failing);
        QVERIFY(QTest::qWaitForWindowActive(Control_Panel)); // the panel is active again after OK
        QCOMPARE(QApplication::focusWidget(), failing);
        QCOMPARE(failing->selectedText(), text);
    }
};

QTEST_MAIN(SceneTest)
#include "SceneTest.moc"
