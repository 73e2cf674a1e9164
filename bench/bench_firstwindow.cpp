// SPDX-License-Identifier: GPL-3.0-or-later
// Times a program from its start to its first window on the screen: the X
// server tells when a window is mapped, so nothing in the program is changed
// to be measured. Runs each command in turn, `runs` times, and prints the
// medians and their ratio. Needs DISPLAY (see bench/firstwindow.sh).
//
// usage: bench_firstwindow <runs> <program> [args...] -- <floor program> [args...]
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Seconds from the start of `argv` to the first window it maps, or a
// negative number when it maps none within ten seconds.
double UntilFirstWindow(xcb_connection_t* x, xcb_window_t root, char* const* argv) {
    // Before the start, so that no map can slip by unseen.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip: the server has taken the mask before the start.
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    while (xcb_generic_event_t* stale = xcb_poll_for_event(x)) free(stale);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return -1;
    double seconds = -1;
    const int fd = xcb_get_file_descriptor(x);
    while (seconds < 0 && Clock::now() - start < std::chrono::seconds(10)) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (!event) {
            fd_set ready;
            FD_ZERO(&ready);
            FD_SET(fd, &ready);
            timeval wait{0, 100000};
            select(fd + 1, &ready, nullptr, nullptr, &wait);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        free(event);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return seconds;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <runs> <program> [args...] -- <floor program> [args...]\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<char*> program, floor;
    std::vector<char*>* into = &program;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            into = &floor;
            continue;
        }
        into->push_back(argv[i]);
    }
    if (program.empty() || floor.empty()) return 2;
    program.push_back(nullptr);
    floor.push_back(nullptr);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display (set DISPLAY)\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Alternated, so that a busy moment of the machine falls on both.
    std::vector<double> times, floors;
    for (int run = 0; run < runs; ++run) {
        const double t = UntilFirstWindow(x, root, program.data());
        const double f = UntilFirstWindow(x, root, floor.data());
        if (t < 0 || f < 0) {
            std::fprintf(stderr, "a program mapped no window within ten seconds\n");
            return 1;
        }
        times.push_back(t);
        floors.push_back(f);
    }
    const double t = Median(times), f = Median(floors);
    std::printf("%-58s %10.2f ms   floor %8.2f ms\n", "start to first window mapped", t * 1e3,
                f * 1e3);
    std::printf("%-58s %10.2f\n", "  ratio to the floor", t / f);
    xcb_disconnect(x);
    return 0;
}
