// Another program's desktop toolbar for the end-to-end cases: a plain red window 60 pixels
// wide on the right edge, registered with the shell, that claims (964, 0, 1024, 768) and
// keeps it until it is closed.
//
// Wine's X11 driver raises a window on the screen when a restack makes it the top window, but
// never lowers one: a window sent to the bottom stays drawn above the windows now over it. So
// every 100 ms the toolbar, when the z-order has put it above every other visible window,
// restacks itself to the top again, and the screen then shows it over what lies beneath it.
#include "platform/winapi.h"

namespace {

constexpr UINT kCallback = WM_USER + 1;
constexpr RECT kClaim{964, 0, 1024, 768};
constexpr UINT_PTR kRaiseTimer = 1;

void tellShell(HWND window, DWORD message) {
    APPBARDATA data{};
    data.cbSize = sizeof(APPBARDATA);
    data.hWnd = window;
    data.uCallbackMessage = kCallback;
    data.uEdge = ABE_RIGHT;
    data.rc = kClaim;
    SHAppBarMessage(message, &data);
}

constexpr UINT kRestackOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

bool onTop(HWND window) {
    for (HWND above = GetWindow(window, GW_HWNDPREV); above != nullptr;
         above = GetWindow(above, GW_HWNDPREV)) {
        if (IsWindowVisible(above)) return false;
    }
    return true;
}

LRESULT CALLBACK toolbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kRaiseTimer) {
        if (onTop(window)) {
            // A restack to where it stands already is no restack: down first, then up.
            SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, kRestackOnly);
            SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, kRestackOnly);
        }
        return 0;
    }
    if (message == WM_DESTROY) {
        tellShell(window, ABM_REMOVE);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = toolbarProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = CreateSolidBrush(RGB(255, 0, 0));
    windowClass.lpszClassName = "OtherToolbar";
    if (RegisterClassA(&windowClass) == 0) return 1;
    const HWND window =
        CreateWindowExA(WS_EX_TOOLWINDOW, "OtherToolbar", "Other toolbar", WS_POPUP, kClaim.left,
                        kClaim.top, kClaim.right - kClaim.left, kClaim.bottom - kClaim.top, nullptr,
                        nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr) return 2;
    tellShell(window, ABM_NEW);
    tellShell(window, ABM_SETPOS);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    SetTimer(window, kRaiseTimer, 100, nullptr);
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0)) DispatchMessageA(&message);
    return 0;
}
