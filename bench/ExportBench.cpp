// The whole export of the initial scene to an animated GIF: `vexlar --export` as a user runs it,
// from launch to exit with no display, its peak memory and its file's size; and the making of
// the GIF alone, inside one process.

#include "RunExport.h"
#include "SceneFile.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program with the display variables left out and waits for it; true on exit code 0.
bool RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry(*variable);
        if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
            !entry.starts_with("QT_QPA_PLATFORM="))
            environment.push_back(*variable);
    }
    environment.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environment.data()) != 0)
        return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void WholeExportToGif(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string output = folder.filePath(QStringLiteral("run.gif")).toStdString();
    for (auto _ : state) {
        if (!RunProgram({VEXLAR_PROGRAM, "--export", output}))
            state.SkipWithError("vexlar --export failed");
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["peak_MB"] = static_cast<double>(children.ru_maxrss) / 1024.0; // the largest child's
    state.counters["file_KB"] = static_cast<double>(QFileInfo(QString::fromStdString(output)).size()) / 1024.0;
}
BENCHMARK(WholeExportToGif)->Unit(benchmark::kMillisecond)->UseRealTime();

void MakeRunGifInProcess(benchmark::State& state) {
    const SceneNumbers scene = ReadSceneFile(WriteSceneFile(Scene::Initial())).Numbers;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray gif = MakeRunGif(scene);
        bytes = gif.size();
        benchmark::DoNotOptimize(gif.constData());
    }
    state.counters["file_KB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(MakeRunGifInProcess)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
