// Hot keys as a user presses them: RegisterHotKey's answers (a combination held already, by
// modifiers without MOD_NOREPEAT), WM_HOTKEY posted to the registering window with the id and
// the modifiers and key, the key's press kept from the focus while its release reaches it, and
// the keys as any others once UnregisterHotKey has let the combination go.
#include "ProbeLog.h"

namespace {

constexpr DWORD popup = WS_POPUP | WS_VISIBLE;

void takeAll() {
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        probe::log(
            "took %s",
            probe::describe(message.hwnd, message.message, message.wParam, message.lParam).c_str());
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void logCall(const char* call, BOOL result) {
    probe::log("%s: %d, last error %lu", call, result != FALSE ? 1 : 0,
               result != FALSE ? 0UL : static_cast<unsigned long>(GetLastError()));
}

void pressWinShiftB() {
    probe::keyDown(VK_LWIN);
    probe::keyDown(VK_SHIFT);
    probe::keyDown('B');
    probe::keyUp('B');
    probe::keyUp(VK_SHIFT);
    probe::keyUp(VK_LWIN);
    takeAll();
}

}  // namespace

void runProbe() {
    probe::setQuiet(true);
    const HWND a = probe::makeWindow("A", 0, popup, 100, 100, 200, 200);
    const HWND b = probe::makeWindow("B", 0, popup, 400, 100, 200, 200);
    probe::moveTo(200, 200);
    probe::pump();
    SetForegroundWindow(a);
    SetFocus(a);
    probe::pump();
    probe::watchInput();
    probe::watch(WM_HOTKEY, "WM_HOTKEY");
    probe::setQuiet(false);
    probe::logState("A shown");

    logCall("register A 1 Win+Shift+B norepeat",
            RegisterHotKey(a, 1, MOD_WIN | MOD_SHIFT | MOD_NOREPEAT, 'B'));
    logCall("register B 2 Win+Shift+B", RegisterHotKey(b, 2, MOD_WIN | MOD_SHIFT, 'B'));
    logCall("register B 3 Shift+B", RegisterHotKey(b, 3, MOD_SHIFT, 'B'));

    probe::log("-- Win and Shift held, 'B' down and up");
    pressWinShiftB();
    probe::log("-- Shift held, 'B' down and up: B's own combination");
    probe::keyDown(VK_SHIFT);
    probe::keyDown('B');
    probe::keyUp('B');
    probe::keyUp(VK_SHIFT);
    takeAll();

    logCall("unregister A 1", UnregisterHotKey(a, 1));
    logCall("unregister A 1 again", UnregisterHotKey(a, 1));
    logCall("unregister B 3", UnregisterHotKey(b, 3));
    probe::log("-- Win and Shift held, 'B' down and up, nothing registered");
    pressWinShiftB();
    probe::setQuiet(true);
    DestroyWindow(b);
    DestroyWindow(a);
}
