// xsample: the benchmarks' eyes and hand on an X screen. It moves the pointer through XTest
// and samples the screen with XGetImage, tens of microseconds apart, until the screen shows
// a given look, and prints how long that took:
//   xsample wait TIMEOUT_MS POINT...        from its own start
//   xsample move X Y TIMEOUT_MS POINT...    from the moment the server has moved the pointer
// A POINT is x,y=RRGGBB (that colour) or x,y!RRGGBB (any colour but that one). Prints
// "elapsed_us=N samples=N at_us=N" (at_us: the wall clock of the matching sample, for
// comparing with a time taken elsewhere); on a timeout, what was still wrong, and exits 1.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Point {
    int x = 0;
    int y = 0;
    unsigned long colour = 0;
    bool equal = true;  // '=': that colour; '!': any other
};

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: xsample wait TIMEOUT_MS POINT...\n"
                 "       xsample move X Y TIMEOUT_MS POINT...\n"
                 "POINT: x,y=RRGGBB or x,y!RRGGBB\n");
    std::exit(2);
}

int number(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0') usage();
    return static_cast<int>(value);
}

Point parsePoint(const std::string& text) {
    Point point;
    const size_t comma = text.find(',');
    const size_t sign = text.find_first_of("=!");
    if (comma == std::string::npos || sign == std::string::npos || sign < comma) usage();
    point.x = number(text.substr(0, comma).c_str());
    point.y = number(text.substr(comma + 1, sign - comma - 1).c_str());
    point.equal = text[sign] == '=';
    point.colour = std::strtoul(text.c_str() + sign + 1, nullptr, 16);
    return point;
}

long long wallMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// The smallest rectangle that holds every point, read in one XGetImage per sample.
struct Box {
    int x, y, width, height;
};

Box boxOf(const std::vector<Point>& points) {
    int left = points[0].x, top = points[0].y, right = left, bottom = top;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    return Box{left, top, right - left + 1, bottom - top + 1};
}

// Points the sample does not show, as text; empty when it shows them all.
std::string mismatches(XImage* image, const Box& box, const std::vector<Point>& points) {
    std::string wrong;
    for (const Point& p : points) {
        const unsigned long got = XGetPixel(image, p.x - box.x, p.y - box.y) & 0xFFFFFF;
        if ((got == p.colour) != p.equal) {
            char line[96];
            std::snprintf(line, sizeof line, "  (%d, %d) is %06lx, %s %06lx\n", p.x, p.y, got,
                          p.equal ? "not" : "still", p.colour);
            wrong += line;
        }
    }
    return wrong;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) usage();
    const std::string command = argv[1];
    int next = 2;
    int moveX = 0, moveY = 0;
    if (command == "move") {
        if (argc < 6) usage();
        moveX = number(argv[2]);
        moveY = number(argv[3]);
        next = 4;
    } else if (command != "wait" || argc < 4) {
        usage();
    }
    const int timeoutMs = number(argv[next++]);
    std::vector<Point> points;
    for (int i = next; i < argc; ++i) points.push_back(parsePoint(argv[i]));

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xsample: cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const Box box = boxOf(points);

    if (command == "move") {
        int event, error, major, minor;
        if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
            std::fprintf(stderr, "xsample: the display has no XTest\n");
            return 2;
        }
        XTestFakeMotionEvent(display, DefaultScreen(display), moveX, moveY, CurrentTime);
        XSync(display, False);  // the server has moved the pointer when this returns
    }
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + std::chrono::milliseconds(timeoutMs);
    long samples = 0;
    std::string wrong;
    while (true) {
        XImage* image = XGetImage(display, root, box.x, box.y, static_cast<unsigned>(box.width),
                                  static_cast<unsigned>(box.height), AllPlanes, ZPixmap);
        const auto taken = std::chrono::steady_clock::now();
        const long long takenWall = wallMicroseconds();
        ++samples;
        if (image == nullptr) {
            std::fprintf(stderr, "xsample: XGetImage failed\n");
            return 2;
        }
        wrong = mismatches(image, box, points);
        XDestroyImage(image);
        if (wrong.empty()) {
            const auto elapsed =
                std::chrono::duration_cast<std::chrono::microseconds>(taken - start).count();
            std::printf("elapsed_us=%lld samples=%ld at_us=%lld\n", static_cast<long long>(elapsed),
                        samples, takenWall);
            XCloseDisplay(display);
            return 0;
        }
        if (taken > deadline) break;
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    std::fprintf(stderr, "xsample: not shown within %d ms (%ld samples):\n%s", timeoutMs, samples,
                 wrong.c_str());
    XCloseDisplay(display);
    return 1;
}
