// The pointer as a user moves it and presses its buttons: WM_NCHITTEST and WM_SETCURSOR as
// each mouse message is taken from the queue, activation by a click when the press is taken
// (not when it is made), input behind posted messages, filtered GetMessageA and PeekMessageA,
// GetKeyState (the state of the message taken) beside GetAsyncKeyState (the state of now),
// presses outside every window, and the capture window taking the pointer everywhere.
#include "ProbeLog.h"

namespace {

constexpr DWORD popup = WS_POPUP | WS_VISIBLE;

void logKeys(const char* label, int key) {
    probe::log("%s: key state 0x%04x, async down %d", label,
               static_cast<unsigned>(static_cast<unsigned short>(GetKeyState(key))),
               (GetAsyncKeyState(key) & 0x8000) != 0 ? 1 : 0);
}

// Says what a message taken from the queue is, and the button's state as it is taken.
void dispatchTaken(const MSG& message) {
    const std::string taken =
        probe::describe(message.hwnd, message.message, message.wParam, message.lParam);
    if (!taken.empty()) {  // not the group box's painting
        probe::log("took %s", taken.c_str());
        logKeys("  taken", VK_LBUTTON);
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

void takeOne(HWND filter, UINT first, UINT last) {
    MSG message{};
    if (GetMessageA(&message, filter, first, last)) dispatchTaken(message);
}

// Takes everything queued, as a message loop that does not wait.
void takeAll() {
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) dispatchTaken(message);
}

void movesAndHitTests(HWND a) {
    probe::log("-- move onto A");
    probe::moveTo(150, 150);
    takeAll();
    probe::log("-- move within A");
    probe::moveTo(160, 170);
    takeAll();
    probe::log("-- move off every window");
    probe::moveTo(700, 600);
    takeAll();
    probe::logState("after");
    (void)a;
}

// A click on the inactive A, behind a message posted to it: the activation comes when the
// press is taken, after the posted message.
void clickBehindPosted(HWND a) {
    probe::moveTo(150, 150);
    takeAll();
    PostMessageA(a, WM_APP, 1, 0);
    probe::log("-- press on A, which is not active, behind a posted message");
    probe::buttonDown();
    probe::logState("pressed, nothing taken");
    takeAll();
    probe::logState("after");
    probe::log("-- release");
    probe::buttonUp();
    takeAll();
}

// Press and release queued together; the press taken alone by a filter sees the button down.
void filteredPress(HWND b) {
    probe::moveTo(450, 150);
    takeAll();
    probe::log("-- press and release on B, then the press taken by a filtered GetMessageA");
    probe::buttonDown();
    probe::buttonUp();
    logKeys("queued", VK_LBUTTON);
    takeOne(nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN);
    probe::logState("after the press");
    MSG message{};
    probe::log("peek the release for B: %d",
               PeekMessageA(&message, b, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE) ? 1 : 0);
    takeAll();
}

// MA_NOACTIVATE keeps the activation where it is; MA_ACTIVATEANDEAT activates and swallows
// the press.
void mouseActivateAnswers(HWND a) {
    probe::answer("A", WM_MOUSEACTIVATE, MA_NOACTIVATE);
    probe::moveTo(150, 150);
    takeAll();
    probe::log("-- click on A, which answers MA_NOACTIVATE");
    probe::buttonDown();
    probe::buttonUp();
    takeAll();
    probe::logState("after");
    probe::answer("A", WM_MOUSEACTIVATE, MA_ACTIVATEANDEAT);
    probe::log("-- click on A, which answers MA_ACTIVATEANDEAT");
    probe::buttonDown();
    probe::buttonUp();
    takeAll();
    probe::logState("after");
    probe::answer("A", WM_MOUSEACTIVATE, MA_ACTIVATE);
    (void)a;
}

// The capture window hears the pointer and buttons everywhere, in its own client coordinates.
void captured(HWND a, HWND b) {
    // B back above A, where Wine leaves it (the activation probe shows the difference).
    SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetCapture(a);
    probe::log("-- A captures; move off every window, press and release there");
    probe::moveTo(700, 600);
    probe::buttonDown();
    probe::buttonUp();
    takeAll();
    probe::logState("after");
    ReleaseCapture();
}

// A group box lets the mouse through (HTTRANSPARENT) to the window beneath it, its parent.
void throughAGroupBox(HWND b) {
    const HWND box = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 10, 10,
                                     100, 100, b, nullptr, GetModuleHandleA(nullptr), nullptr);
    probe::log("-- click on a group box in B");
    probe::moveTo(460, 160);
    probe::buttonDown();
    probe::buttonUp();
    takeAll();
    DestroyWindow(box);
}

void rightClick(HWND b) {
    probe::moveTo(450, 150);
    takeAll();
    probe::log("-- right click on B");
    probe::buttonDown(3);
    probe::buttonUp(3);
    takeAll();
    (void)b;
}

}  // namespace

void runProbe() {
    probe::setQuiet(true);
    const HWND a = probe::makeWindow("A", 0, popup, 100, 100, 200, 200);
    const HWND b = probe::makeWindow("B", 0, popup, 400, 100, 200, 200);
    probe::moveTo(700, 600);
    probe::pump();
    probe::watchInput();
    probe::watch(WM_APP, "WM_APP");
    // Activation raises the window it activates where Wine does not: the activation probe
    // pins that down.
    probe::ignore(WM_WINDOWPOSCHANGING);
    probe::ignore(WM_WINDOWPOSCHANGED);
    probe::setQuiet(false);
    probe::logState("A and B shown");
    movesAndHitTests(a);
    clickBehindPosted(a);
    filteredPress(b);
    SetActiveWindow(b);
    mouseActivateAnswers(a);
    captured(a, b);
    rightClick(b);
    throughAGroupBox(b);
    probe::setQuiet(true);
    DestroyWindow(b);
    DestroyWindow(a);
}
