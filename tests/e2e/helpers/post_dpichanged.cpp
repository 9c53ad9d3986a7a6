// Tells the bar of the end-to-end cases that its DPI has changed, as Windows 10 tells a
// per-monitor aware window: WM_DPICHANGED with the new DPI in both words of wParam. Wine 8 never
// sends it (it refuses per-monitor awareness), so the cases post it with this. A pointer to a
// suggested rectangle would mean nothing in another program, so lParam is 0.
//   post_dpichanged.exe DPI     exit code 0 once posted, 1 without a window captioned "Bar"
#include <cstdio>
#include <cstdlib>

#include "platform/winapi.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: post_dpichanged DPI\n", stderr);
        return 2;
    }
    const int dpi = std::atoi(argv[1]);
    HWND bar = FindWindowA(nullptr, "Bar");
    if (bar == nullptr || dpi <= 0) {
        std::fputs("no window captioned \"Bar\"\n", stderr);
        return 1;
    }
    PostMessageA(bar, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0);
    std::printf("posted WM_DPICHANGED %d\n", dpi);
    return 0;
}
