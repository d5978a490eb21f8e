// Starts programs on an X server again and again and watches the server: the time from the
// launch until the program's top-level windows are mapped, and its peak resident memory once
// it has settled. Programs take turns, so a drift of the machine touches every one alike.
// Usage: StartupWatch RUNS SETTLE_MS WINDOWS:PROGRAM [WINDOWS:PROGRAM...]
// Prints, per program, the median time and memory; then the first program's ratios to each other.

#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    int Windows = 1; // top-level windows that count as "shown"
    std::string Path;
    std::vector<double> Milliseconds;
    std::vector<double> Megabytes;
};

struct Launch {
    double Milliseconds = -1; // below zero: the windows never came
    double Megabytes = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Waits for the next event up to the deadline; false when none came.
bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, int(left));
    }
    XNextEvent(display, &event);
    return true;
}

Launch Run(Display* display, const Program& program, int settleMilliseconds) {
    XSync(display, True); // forget every event of the launch before
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // What the program says does not count; the terminal stays readable.
        freopen("/dev/null", "w", stderr);
        execl(program.Path.c_str(), program.Path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Launch launch;
    int mapped = 0;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    XEvent event;
    while (mapped < program.Windows && NextEvent(display, event, deadline)) {
        // Pop-ups set override-redirect; a program's own windows do not.
        if (event.type == MapNotify && !event.xmap.override_redirect)
            ++mapped;
    }
    if (mapped == program.Windows)
        launch.Milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Its first pictures drawn, the program holds what it will hold while idle.
    usleep(useconds_t(settleMilliseconds) * 1000);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    launch.Megabytes = usage.ru_maxrss / 1024.0;
    return launch;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS SETTLE_MS WINDOWS:PROGRAM [WINDOWS:PROGRAM...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int settle = std::atoi(argv[2]);
    std::vector<Program> programs;
    for (int index = 3; index < argc; ++index) {
        const std::string argument = argv[index];
        const std::size_t colon = argument.find(':');
        if (colon == std::string::npos) {
            std::fprintf(stderr, "%s: expected WINDOWS:PROGRAM, got %s\n", argv[0], argv[index]);
            return 2;
        }
        programs.push_back(
            {std::atoi(argument.substr(0, colon).c_str()), argument.substr(colon + 1), {}, {}});
    }
    // This connection stays open throughout, so the server never resets between launches, as
    // a desktop's server never does.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    // One launch each first, unmeasured: it fills the file and font caches for both.
    for (Program& program : programs)
        Run(display, program, settle);
    for (int run = 0; run < runs; ++run) {
        for (Program& program : programs) {
            const Launch launch = Run(display, program, settle);
            if (launch.Milliseconds < 0) {
                std::fprintf(stderr, "%s: %s showed fewer than %d windows\n", argv[0], program.Path.c_str(),
                             program.Windows);
                return 1;
            }
            program.Milliseconds.push_back(launch.Milliseconds);
            program.Megabytes.push_back(launch.Megabytes);
        }
    }
    XCloseDisplay(display);

    std::printf("median of %d launches each, from launch to every window mapped, and peak resident memory\n",
                runs);
    for (const Program& program : programs)
        std::printf("  %-50s %7.1f ms %7.1f MB\n", program.Path.c_str(), Median(program.Milliseconds),
                    Median(program.Megabytes));
    const Program& measured = programs.front();
    for (std::size_t index = 1; index < programs.size(); ++index)
        std::printf("  ratio %s / %s: time %.2f, memory %.2f\n", measured.Path.c_str(),
                    programs[index].Path.c_str(),
                    Median(measured.Milliseconds) / Median(programs[index].Milliseconds),
                    Median(measured.Megabytes) / Median(programs[index].Megabytes));
    return 0;
}
