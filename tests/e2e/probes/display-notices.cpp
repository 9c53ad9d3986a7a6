// display-notices SECONDS [WIDTHxHEIGHT]: prints what reaches a top-level window about the
// screen and the shell for SECONDS seconds, one line each: "display WIDTHxHEIGHT BPP" for
// WM_DISPLAYCHANGE (with the metrics read then), "taskbar-created" for the shell's broadcast.
// Given a size, it asks for that display mode itself after a second. Run under Wine to see what
// Wine's window manager and shell deliver.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

UINT taskbarCreated = 0;

LRESULT CALLBACK Listen(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DISPLAYCHANGE) {
        std::printf("display %ux%u %u metrics %dx%d\n", LOWORD(lParam), HIWORD(lParam),
                    static_cast<unsigned>(wParam), GetSystemMetrics(SM_CXSCREEN),
                    GetSystemMetrics(SM_CYSCREEN));
        std::fflush(stdout);
        return 0;
    }
    if (message == taskbarCreated && taskbarCreated != 0) {
        std::printf("taskbar-created\n");
        std::fflush(stdout);
        return 0;
    }
    if (message == WM_TIMER && wParam == 1) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: display-notices SECONDS [WIDTHxHEIGHT]\n");
        return 2;
    }
    taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Listen;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "DisplayNotices";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, "DisplayNotices", "display-notices", WS_POPUP,
                                  0, 0, 10, 10, nullptr, nullptr, windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    std::printf("start %dx%d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    std::fflush(stdout);
    SetTimer(window, 1, static_cast<UINT>(std::atoi(argv[1]) * 1000), nullptr);
    if (argc > 2) {
        Sleep(1000);
        DEVMODEA mode{};
        mode.dmSize = sizeof(mode);
        if (std::sscanf(argv[2], "%lux%lu", &mode.dmPelsWidth, &mode.dmPelsHeight) == 2) {
            mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
            std::printf("change %ld\n", ChangeDisplaySettingsA(&mode, 0));
            std::fflush(stdout);
        }
    }
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
