// Keys as a user types them: WM_KEYDOWN, WM_CHAR and WM_KEYUP in TranslateMessage's order to
// the focus, their key data (scan code, repeat count, previous state, transition), GetKeyState
// as of the message taken (with its toggle bit) beside GetAsyncKeyState, and keys typed while no
// window has the focus, which go to the active window as system keys.
#include "ProbeLog.h"

namespace {

constexpr DWORD popup = WS_POPUP | WS_VISIBLE;

void logKeys(const char* label, int key) {
    probe::log("%s: key state 0x%04x, async down %d", label,
               static_cast<unsigned>(static_cast<unsigned short>(GetKeyState(key))),
               (GetAsyncKeyState(key) & 0x8000) != 0 ? 1 : 0);
}

void takeAll(int key) {
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        probe::log(
            "took %s",
            probe::describe(message.hwnd, message.message, message.wParam, message.lParam).c_str());
        logKeys("  taken", key);
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void typeWithFocus() {
    probe::log("-- 'A' down and up, A has the focus");
    probe::keyDown('A');
    probe::keyUp('A');
    logKeys("queued", 'A');
    takeAll('A');
    logKeys("after", 'A');
    probe::log("-- 'A' again: the toggle bit turns back");
    probe::keyDown('A');
    probe::keyUp('A');
    takeAll('A');
    logKeys("after", 'A');
}

void shifted() {
    probe::log("-- Shift held, 'A' down and up");
    probe::keyDown(VK_SHIFT);
    probe::keyDown('A');
    probe::keyUp('A');
    probe::keyUp(VK_SHIFT);
    takeAll(VK_SHIFT);
}

void escape() {
    probe::log("-- Escape down and up");
    probe::keyDown(VK_ESCAPE);
    probe::keyUp(VK_ESCAPE);
    takeAll(VK_ESCAPE);
}

void withoutFocus(HWND a) {
    SetFocus(nullptr);
    probe::logState("-- the focus taken away");
    probe::log("-- Escape down and up");
    probe::keyDown(VK_ESCAPE);
    probe::keyUp(VK_ESCAPE);
    takeAll(VK_ESCAPE);
    probe::log("-- 'A' down and up");
    probe::keyDown('A');
    probe::keyUp('A');
    takeAll('A');
    SetFocus(a);
}

}  // namespace

void runProbe() {
    probe::setQuiet(true);
    const HWND a = probe::makeWindow("A", 0, popup, 100, 100, 200, 200);
    // The pointer rests on A, so that the keys go where the pointer is, whatever the display.
    probe::moveTo(200, 200);
    probe::pump();
    SetFocus(a);
    probe::pump();
    probe::watchInput();
    probe::setQuiet(false);
    probe::logState("A shown");
    typeWithFocus();
    shifted();
    escape();
    withoutFocus(a);
    probe::setQuiet(true);
    DestroyWindow(a);
}
