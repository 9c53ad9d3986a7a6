// Another program's plain window for the end-to-end cases on two monitors: a green popup at
// (300, 300), 200 by 100, that a click activates. Without a virtual desktop a click on the bare
// screen leaves Wine's active window as it is, so the cases click this window to take the
// activation from the bar.
#include "platform/winapi.h"

namespace {

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = CreateSolidBrush(RGB(0, 160, 0));
    windowClass.lpszClassName = "PlainWindow";
    if (RegisterClassA(&windowClass) == 0) return 1;
    const HWND window = CreateWindowExA(0, "PlainWindow", "Plain window", WS_POPUP, 300, 300, 200,
                                        100, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr) return 2;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0)) DispatchMessageA(&message);
    return 0;
}
