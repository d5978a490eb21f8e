// The soak: the whole program in one process on the offscreen platform, run after run, with
// the ticks driven as fast as the event loop turns. Prints how the peak memory grows and
// whether the last picture is the first one, for 100 good runs and then for 100 runs that
// each end in a failure report.

#include "AppTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 100;
constexpr int SettledRun = 10;          // growth is counted from here, after caches and fonts
constexpr long AllowedGrowthKiB = 1024; // below 1 MB from the 10th run to the last

// The process's peak resident memory so far, in KiB.
long PeakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

void SetText(const char* field, const char* text) {
    Control_Panel->findChild<QLineEdit*>(QLatin1String(field))->setText(QLatin1String(text));
}

// Scenes that end their run in a failure report, in turn; each starts from the initial texts.
struct FaultScene {
    const char* Name;
    std::function<void()> Type;
};

std::vector<FaultScene> FaultScenes() {
    return {
        {"corners of 1e300", [] { SetText("EditB1", "1e300"); }},
        {"window 1e-300 wide",
         [] {
             SetText("EditX1", "0");
             SetText("EditX2", "1e-300");
         }},
        {"i' of 1e308", [] { SetText("EditI1", "1e308"); }},
        {"XMin = XMax", [] { SetText("EditX1", "20"); }},
        {"1e400", [] { SetText("EditX2", "1e400"); }},
        {"every edit box empty",
         [] {
             for (QLineEdit* edit : Control_Panel->findChildren<QLineEdit*>())
                 edit->clear();
         }},
    };
}

struct SoakFigures {
    double MillisecondsPerRun = 0;
    long PeakAfterSettledKiB = 0;
    long PeakAfterLastKiB = 0;
    int Reports = 0;
};

// Runs `Runs` runs; before each, `prepare` types its scene.
SoakFigures Soak(const std::function<void(int run)>& prepare) {
    SoakFigures figures;
    QElapsedTimer clock;
    clock.start();
    for (int run = 1; run <= Runs; ++run) {
        prepare(run);
        ClickStart();
        if (run == SettledRun)
            figures.PeakAfterSettledKiB = PeakResidentKiB();
    }
    figures.MillisecondsPerRun = double(clock.elapsed()) / Runs;
    figures.PeakAfterLastKiB = PeakResidentKiB();
    return figures;
}

bool Report(const char* title, const SoakFigures& figures, int expectedReports, int reports) {
    const long growth = figures.PeakAfterLastKiB - figures.PeakAfterSettledKiB;
    const bool fine = growth < AllowedGrowthKiB && reports == expectedReports;
    std::printf("%s\n", title);
    std::printf("  %d runs, %.1f ms a run\n", Runs, figures.MillisecondsPerRun);
    std::printf("  peak RSS after run %d: %ld KiB, after run %d: %ld KiB, growth %ld KiB (bound %ld KiB)\n",
                SettledRun, figures.PeakAfterSettledKiB, Runs, figures.PeakAfterLastKiB, growth,
                AllowedGrowthKiB);
    std::printf("  failure reports: %d (expected %d)\n", reports, expectedReports);
    return fine;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says at every report that it cannot size windows by their
    // hints; a hundred such lines would bury the figures.
    static const QtMessageHandler previousHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QLatin1String("propagateSizeHints")))
                previousHandler(type, context, message);
        });
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // figures and Qt's own lines in the order they come
    QApplication application(argc, argv);
    CreateWindows();
    Control_Panel->Timer1->stop(); // the soak ticks the pacing itself

    // Every turn of the event loop ticks, so each wait of a run ends at once; failure reports
    // are answered with OK as soon as they open.
    const TickDriver ticks;
    ReportCatcher catcher;
    const auto reports = [&catcher] { return static_cast<int>(catcher.Reports.size()); };

    QMap<QString, QString> initialTexts;
    for (QLineEdit* edit : Control_Panel->findChildren<QLineEdit*>())
        initialTexts.insert(edit->objectName(), edit->text());
    const auto typeInitialTexts = [&initialTexts] {
        for (auto text = initialTexts.cbegin(); text != initialTexts.cend(); ++text)
            Control_Panel->findChild<QLineEdit*>(text.key())->setText(text.value());
    };

    std::vector<uint8_t> firstPicture;
    const SoakFigures good = Soak([&](int run) {
        if (run == 2) // before the second run, the raster holds what the first left
            firstPicture = RasterBytes(Draw3D->Bitmap());
    });
    const bool sameAsFirst = RasterBytes(Draw3D->Bitmap()) == firstPicture;
    bool fine = Report("good runs, back to back", good, 0, reports());
    std::printf("  raster after the last run byte for byte the one after the first: %s\n",
                sameAsFirst ? "yes" : "NO");
    fine = fine && sameAsFirst;

    const std::vector<FaultScene> scenes = FaultScenes();
    const int reportsBefore = reports();
    const SoakFigures faulty = Soak([&](int run) {
        typeInitialTexts();
        scenes[std::size_t(run - 1) % scenes.size()].Type();
    });
    fine = Report("runs that fail, the scenes in turn:", faulty, Runs, reports() - reportsBefore) && fine;
    for (const FaultScene& scene : scenes)
        std::printf("    %s\n", scene.Name);

    typeInitialTexts();
    ClickStart();
    const bool recovered = RasterBytes(Draw3D->Bitmap()) == firstPicture;
    std::printf("  a good run after them draws the first picture again: %s\n", recovered ? "yes" : "NO");
    fine = fine && recovered;

    DestroyWindows();
    std::printf("%s\n", fine ? "soak: all figures within bounds" : "soak: FIGURES OUT OF BOUNDS");
    return fine ? 0 : 1;
}
