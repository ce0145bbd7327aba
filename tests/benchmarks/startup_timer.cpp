// Time from starting a program to its first top-level window being mapped on
// the X display in $DISPLAY. Runs each program given in turn, `runs` times
// over, stops it once its window is there, and prints each program's
// minimum and median in milliseconds.
//   startup_timer RUNS PROGRAM...
#include <X11/Xlib.h>

#include <signal.h>
#include <sys/select.h>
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

constexpr double kGiveUpSeconds = 30.0;

// Milliseconds until the program's first window maps, or a negative value.
double TimeOneStart(Display* display, const char* program)
{
    XSync(display, True);   // drop events of earlier runs
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    double elapsed = -1;
    const int connection = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && elapsed < 0)
                elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        if (elapsed >= 0)
            break;
        const double waited = std::chrono::duration<double>(Clock::now() - start).count();
        if (waited > kGiveUpSeconds || waitpid(pid, nullptr, WNOHANG) == pid)
            break;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        timeval timeout{0, 1000};
        select(connection + 1, &readable, nullptr, nullptr, &timeout);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return elapsed;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const int programs = argc - 2;
    std::vector<std::vector<double>> times(programs);
    for (int r = 0; r < runs; ++r)
        for (int p = 0; p < programs; ++p) {
            const double ms = TimeOneStart(display, argv[2 + p]);
            if (ms < 0) {
                std::fprintf(stderr, "%s showed no window\n", argv[2 + p]);
                return 1;
            }
            times[p].push_back(ms);
        }
    for (int p = 0; p < programs; ++p) {
        std::vector<double>& t = times[p];
        std::sort(t.begin(), t.end());
        std::printf("%-50s runs %d  min %.1f ms  median %.1f ms  max %.1f ms\n", argv[2 + p], runs, t.front(),
                    t[t.size() / 2], t.back());
    }
    XCloseDisplay(display);
    return 0;
}
