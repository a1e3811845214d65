// Starts a program and reports how long it took until its first window was mapped on the X
// display and until that window showed its picture: a pixel at the given place inside the
// window no longer black, the colour of the bare screen under it.
//
//     first_window_probe X Y program [arguments...]
//
// prints "mapped_ms drawn_ms". With "--then-double-click CX CY X2 Y2" in front, it then
// double-clicks the first window at CX, CY (through xdotool) and goes on to print the time
// from starting the double-click to the next window mapped and to its pixel at X2, Y2
// drawn. Then it ends the program.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool drawnAt(Display* display, Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xffffff) != 0;
}

// The next top-level window mapped, and the times until it was mapped and drawn at x, y;
// a negative time when it never was.
struct Shown
{
    Window window = 0;
    double mapped = -1;
    double drawn = -1;
};

Shown waitForWindow(Display* display, Window root, Clock::time_point start, int x, int y)
{
    Shown shown;
    while (shown.mapped < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root) {
            shown.mapped = millisecondsSince(start);
            shown.window = event.xmap.window;
        }
    }
    while (shown.drawn < 0 && millisecondsSince(start) < 10000) {
        if (drawnAt(display, shown.window, x, y)) {
            shown.drawn = millisecondsSince(start);
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    return shown;
}

bool doubleClick(Display* display, Window window, int x, int y)
{
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    const std::string command = "xdotool mousemove " + std::to_string(rootX) + " " +
                                std::to_string(rootY) + " click --repeat 2 --delay 1 1";
    return std::system(command.c_str()) == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    bool thenDoubleClick = false;
    int clickX = 0;
    int clickY = 0;
    int secondX = 0;
    int secondY = 0;
    if (argc > 5 && std::strcmp(argv[1], "--then-double-click") == 0) {
        thenDoubleClick = true;
        clickX = std::atoi(argv[2]);
        clickY = std::atoi(argv[3]);
        secondX = std::atoi(argv[4]);
        secondY = std::atoi(argv[5]);
        first = 6;
    }
    if (argc < first + 3) {
        std::fprintf(stderr,
                     "usage: %s [--then-double-click CX CY X2 Y2] X Y program [arguments...]\n",
                     argv[0]);
        return 2;
    }
    const int probeX = std::atoi(argv[first]);
    const int probeY = std::atoi(argv[first + 1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first + 2], argv + first + 2);
        _exit(127);
    }

    const Shown firstWindow = waitForWindow(display, root, start, probeX, probeY);
    bool ok = firstWindow.drawn >= 0;
    std::printf("%.1f %.1f", firstWindow.mapped, firstWindow.drawn);
    if (ok && thenDoubleClick) {
        // Timed from before xdotool starts, so the figure also holds xdotool's own start.
        const Clock::time_point clicked = Clock::now();
        ok = doubleClick(display, firstWindow.window, clickX, clickY);
        const Shown next = waitForWindow(display, root, clicked, secondX, secondY);
        ok = ok && next.drawn >= 0;
        std::printf(" %.1f %.1f", next.mapped, next.drawn);
    }
    std::printf("\n");

    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return ok ? 0 : 1;
}
