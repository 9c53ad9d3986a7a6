// Another program that holds the reveal key (Windows key + Shift + B) before Slidock.exe starts,
// for the end-to-end case of a key that is taken: once registered it shows a blue square at
// (20, 660), 60 by 60, which turns yellow when the key is pressed, so that the case sees the
// key reach this program and not the bar.
#include "platform/winapi.h"

namespace {

HBRUSH blue = nullptr;
HBRUSH yellow = nullptr;
bool pressed = false;

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(window, &paint);
        RECT client{};
        GetClientRect(window, &client);
        FillRect(dc, &client, pressed ? yellow : blue);
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main() {
    // A hot key of the thread: WM_HOTKEY comes to its queue, with no window.
    if (!RegisterHotKey(nullptr, 1, MOD_WIN | MOD_SHIFT | MOD_NOREPEAT, 'B')) return 1;
    blue = CreateSolidBrush(RGB(0, 0, 255));
    yellow = CreateSolidBrush(RGB(255, 255, 0));
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "HoldHotKey";
    if (RegisterClassA(&windowClass) == 0) return 2;
    const HWND window =
        CreateWindowExA(WS_EX_TOOLWINDOW, "HoldHotKey", "Hot key holder", WS_POPUP, 20, 660, 60, 60,
                        nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr) return 3;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0)) {
        if (message.hwnd == nullptr && message.message == WM_HOTKEY) {
            pressed = true;
            InvalidateRect(window, nullptr, TRUE);
        }
        DispatchMessageA(&message);
    }
    UnregisterHotKey(nullptr, 1);
    return 0;
}
