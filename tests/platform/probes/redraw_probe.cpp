// Painting and stacking around moves and showing: SWP_NOREDRAW on a window whose class redraws
// on every resize (CS_HREDRAW | CS_VREDRAW), WM_NCPAINT and WM_ERASEBKGND inside a MoveWindow
// that resizes, what a window that grows has to paint (the update rectangle), there and after
// growing almost off the screen, and what SW_HIDE and SW_SHOWNA do to the z-order.
#include "ProbeLog.h"

namespace {

constexpr DWORD popup = WS_POPUP | WS_VISIBLE;

void step(const char* what) {
    probe::log("-- %s", what);
}

void pumped() {
    probe::log("pump");
    probe::pump();
}

void logUpdate(HWND window) {
    RECT update{};
    if (GetUpdateRect(window, &update, FALSE) != FALSE) {
        probe::log("%s update %ld,%ld %ld,%ld", probe::nameOf(window).c_str(),
                   static_cast<long>(update.left), static_cast<long>(update.top),
                   static_cast<long>(update.right), static_cast<long>(update.bottom));
    } else {
        probe::log("%s update none", probe::nameOf(window).c_str());
    }
}

// Q keeps what it showed: only what it grew by awaits painting, and what comes back onto the
// screen. Its rows on the screen start at a multiple of 32, the grain of what Wine keeps.
void grows(HWND q) {
    step("MoveWindow Q taller, repainting, its class not redrawing on resizes");
    MoveWindow(q, 10, 300, 200, 140, TRUE);
    logUpdate(q);
    pumped();
    step("MoveWindow Q taller with 20 of its rows on the screen, repainting");
    MoveWindow(q, 10, -160, 200, 180, TRUE);
    logUpdate(q);
    pumped();
    step("MoveWindow Q back onto the screen, repainting");
    MoveWindow(q, 10, 300, 200, 180, TRUE);
    logUpdate(q);
    pumped();
}

void resizes(HWND p, HWND q) {
    step("SetWindowPos P wider, SWP_NOREDRAW, its class redrawing on resizes");
    SetWindowPos(p, nullptr, 0, 0, 220, 100,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    pumped();
    step("MoveWindow P wider, repainting");
    MoveWindow(p, 10, 10, 240, 100, TRUE);
    pumped();
    step("MoveWindow P moved, the same size, repainting");
    MoveWindow(p, 20, 10, 240, 100, TRUE);
    pumped();
    step("MoveWindow Q wider, repainting, its class not redrawing on resizes");
    MoveWindow(q, 10, 300, 240, 100, TRUE);
    pumped();
    step("MoveWindow Q narrower, without repainting");
    MoveWindow(q, 10, 300, 200, 100, FALSE);
    pumped();
    grows(q);
}

void hidingAndShowing(HWND x, HWND y, HWND z) {
    probe::logStack("shown");
    step("SW_HIDE Y, in the middle");
    ShowWindow(y, SW_HIDE);
    probe::logStack("after");
    step("SW_SHOWNA Y");
    ShowWindow(y, SW_SHOWNA);
    probe::logStack("after");
    step("SW_SHOWNA X, visible, at the bottom");
    ShowWindow(x, SW_SHOWNA);
    probe::logStack("after");
    step("SW_HIDE Z, the active window, at the bottom");
    ShowWindow(z, SW_HIDE);
    probe::logStack("after");
    step("SW_SHOWNA Z");
    ShowWindow(z, SW_SHOWNA);
    probe::logStack("after");
    probe::pump();
}

}  // namespace

void runProbe() {
    probe::setQuiet(true);
    probe::useClassStyle(CS_HREDRAW | CS_VREDRAW);
    const HWND p = probe::makeWindow("P", 0, popup, 10, 10, 200, 100);
    const HWND q = probe::makeWindow("Q", 0, popup, 10, 300, 200, 100);
    probe::pump();
    probe::watch(WM_PAINT, "WM_PAINT", false);
    probe::watch(WM_NCPAINT, "WM_NCPAINT", false);
    probe::watch(WM_ERASEBKGND, "WM_ERASEBKGND", false);
    probe::setQuiet(false);
    resizes(p, q);
    probe::setQuiet(true);
    DestroyWindow(q);
    DestroyWindow(p);
    const HWND x = probe::makeWindow("X", 0, popup, 500, 10, 100, 100);
    const HWND y = probe::makeWindow("Y", 0, popup, 520, 30, 100, 100);
    const HWND z = probe::makeWindow("Z", 0, popup, 540, 50, 100, 100);
    probe::pump();
    probe::ignore(WM_PAINT);
    probe::ignore(WM_NCPAINT);
    probe::ignore(WM_ERASEBKGND);
    probe::setQuiet(false);
    hidingAndShowing(x, y, z);
    probe::setQuiet(true);
    DestroyWindow(z);
    DestroyWindow(y);
    DestroyWindow(x);
}
