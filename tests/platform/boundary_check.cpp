// Pins every function of the platform boundary to one exact signature. The same file is
// compiled against the simulated desktop's declarations and against the real Windows headers
// (the mingw-i686 and mingw-x86_64 builds), so a declaration of ours that differs from the
// real API fails to compile on one of them; linking proves that each function exists.
#include "platform/winapi.h"

#include <cstdio>

namespace {

// Taking the address into a parameter of the exact pointer type admits no conversion, so a
// return or parameter type that differs from the real one is a compile error.
template <class ExactSignature>
const void* pinned(ExactSignature function) {
    return reinterpret_cast<const void*>(function);
}

#define SIGNATURE(ret, name, args) pinned<ret(WINAPI*) args>(&name)

const void* const kBoundaryFunctions[] = {
    SIGNATURE(BOOL, SetRect, (LPRECT, int, int, int, int)),
    SIGNATURE(BOOL, PtInRect, (const RECT*, POINT)),
    SIGNATURE(ATOM, RegisterClassA, (const WNDCLASSA*)),
    SIGNATURE(BOOL, UnregisterClassA, (LPCSTR, HINSTANCE)),
    SIGNATURE(HMODULE, GetModuleHandleA, (LPCSTR)),
    SIGNATURE(HWND, CreateWindowExA,
              (DWORD, LPCSTR, LPCSTR, DWORD, int, int, int, int, HWND, HMENU, HINSTANCE, LPVOID)),
    SIGNATURE(BOOL, DestroyWindow, (HWND)),
    SIGNATURE(LRESULT, DefWindowProcA, (HWND, UINT, WPARAM, LPARAM)),
    SIGNATURE(LRESULT, CallWindowProcA, (WNDPROC, HWND, UINT, WPARAM, LPARAM)),
    SIGNATURE(LONG_PTR, GetWindowLongPtrA, (HWND, int)),
    SIGNATURE(LONG_PTR, SetWindowLongPtrA, (HWND, int, LONG_PTR)),
    SIGNATURE(BOOL, ShowWindow, (HWND, int)),
    SIGNATURE(BOOL, MoveWindow, (HWND, int, int, int, int, BOOL)),
    SIGNATURE(BOOL, SetWindowPos, (HWND, HWND, int, int, int, int, UINT)),
    SIGNATURE(BOOL, GetWindowRect, (HWND, LPRECT)),
    SIGNATURE(BOOL, GetClientRect, (HWND, LPRECT)),
    SIGNATURE(BOOL, AdjustWindowRectEx, (LPRECT, DWORD, BOOL, DWORD)),
    SIGNATURE(BOOL, ClientToScreen, (HWND, LPPOINT)),
    SIGNATURE(BOOL, ScreenToClient, (HWND, LPPOINT)),
    SIGNATURE(BOOL, IsWindow, (HWND)),
    SIGNATURE(BOOL, IsWindowVisible, (HWND)),
    SIGNATURE(BOOL, IsWindowEnabled, (HWND)),
    SIGNATURE(BOOL, EnableWindow, (HWND, BOOL)),
    SIGNATURE(HWND, GetParent, (HWND)),
    SIGNATURE(HWND, GetWindow, (HWND, UINT)),
    SIGNATURE(HWND, GetDesktopWindow, (void)),
    SIGNATURE(BOOL, SetWindowTextA, (HWND, LPCSTR)),
    SIGNATURE(int, GetWindowTextA, (HWND, LPSTR, int)),
    SIGNATURE(int, GetWindowTextLengthA, (HWND)),
    SIGNATURE(LRESULT, SendMessageA, (HWND, UINT, WPARAM, LPARAM)),
    SIGNATURE(BOOL, PostMessageA, (HWND, UINT, WPARAM, LPARAM)),
    SIGNATURE(BOOL, GetMessageA, (LPMSG, HWND, UINT, UINT)),
    SIGNATURE(BOOL, PeekMessageA, (LPMSG, HWND, UINT, UINT, UINT)),
    SIGNATURE(BOOL, TranslateMessage, (const MSG*)),
    SIGNATURE(LRESULT, DispatchMessageA, (const MSG*)),
    SIGNATURE(VOID, PostQuitMessage, (int)),
    SIGNATURE(UINT_PTR, SetTimer, (HWND, UINT_PTR, UINT, TIMERPROC)),
    SIGNATURE(BOOL, KillTimer, (HWND, UINT_PTR)),
    SIGNATURE(DWORD, GetTickCount, ()),
    SIGNATURE(DWORD, GetLastError, ()),
    SIGNATURE(BOOL, RegisterHotKey, (HWND, int, UINT, UINT)),
    SIGNATURE(BOOL, UnregisterHotKey, (HWND, int)),
    SIGNATURE(BOOL, GetCursorPos, (LPPOINT)),
    SIGNATURE(HWND, SetCapture, (HWND)),
    SIGNATURE(BOOL, ReleaseCapture, (void)),
    SIGNATURE(HWND, GetCapture, (void)),
    SIGNATURE(SHORT, GetKeyState, (int)),
    SIGNATURE(HWND, GetActiveWindow, (void)),
    SIGNATURE(HWND, SetActiveWindow, (HWND)),
    SIGNATURE(HWND, GetForegroundWindow, (void)),
    SIGNATURE(BOOL, SetForegroundWindow, (HWND)),
    SIGNATURE(HWND, GetFocus, (void)),
    SIGNATURE(HWND, SetFocus, (HWND)),
    SIGNATURE(int, GetSystemMetrics, (int)),
    SIGNATURE(UINT, GetDpiForWindow, (HWND)),
    SIGNATURE(UINT, GetDpiForSystem, (void)),
    SIGNATURE(BOOL, SystemParametersInfoA, (UINT, UINT, PVOID, UINT)),
    SIGNATURE(DWORD, GetSysColor, (int)),
    SIGNATURE(HBRUSH, GetSysColorBrush, (int)),
    SIGNATURE(BOOL, EnumDisplayMonitors, (HDC, const RECT*, MONITORENUMPROC, LPARAM)),
    SIGNATURE(HMONITOR, MonitorFromPoint, (POINT, DWORD)),
    SIGNATURE(HMONITOR, MonitorFromRect, (const RECT*, DWORD)),
    SIGNATURE(HMONITOR, MonitorFromWindow, (HWND, DWORD)),
    SIGNATURE(BOOL, GetMonitorInfoA, (HMONITOR, LPMONITORINFO)),
    SIGNATURE(HDC, BeginPaint, (HWND, LPPAINTSTRUCT)),
    SIGNATURE(BOOL, EndPaint, (HWND, const PAINTSTRUCT*)),
    SIGNATURE(HDC, GetDC, (HWND)),
    SIGNATURE(int, ReleaseDC, (HWND, HDC)),
    SIGNATURE(BOOL, InvalidateRect, (HWND, const RECT*, BOOL)),
    SIGNATURE(BOOL, UpdateWindow, (HWND)),
    SIGNATURE(HPEN, CreatePen, (int, int, COLORREF)),
    SIGNATURE(HBRUSH, CreateSolidBrush, (COLORREF)),
    SIGNATURE(HGDIOBJ, GetStockObject, (int)),
    SIGNATURE(HGDIOBJ, SelectObject, (HDC, HGDIOBJ)),
    SIGNATURE(BOOL, DeleteObject, (HGDIOBJ)),
    SIGNATURE(HRGN, CreateRectRgn, (int, int, int, int)),
    SIGNATURE(int, SetWindowRgn, (HWND, HRGN, BOOL)),
    SIGNATURE(BOOL, MoveToEx, (HDC, int, int, LPPOINT)),
    SIGNATURE(BOOL, LineTo, (HDC, int, int)),
    SIGNATURE(int, FillRect, (HDC, const RECT*, HBRUSH)),
    SIGNATURE(BOOL, Rectangle, (HDC, int, int, int, int)),
    SIGNATURE(COLORREF, SetTextColor, (HDC, COLORREF)),
    SIGNATURE(int, SetBkMode, (HDC, int)),
    SIGNATURE(COLORREF, SetBkColor, (HDC, COLORREF)),
    SIGNATURE(BOOL, TextOutA, (HDC, int, int, LPCSTR, int)),
    SIGNATURE(int, DrawTextA, (HDC, LPCSTR, int, LPRECT, UINT)),
    SIGNATURE(HFONT, CreateFontIndirectA, (const LOGFONTA*)),
    SIGNATURE(BOOL, GetTextMetricsA, (HDC, LPTEXTMETRICA)),
    SIGNATURE(BOOL, GetTextExtentPoint32A, (HDC, LPCSTR, int, LPSIZE)),
    SIGNATURE(int, GetDeviceCaps, (HDC, int)),
    SIGNATURE(HMENU, CreatePopupMenu, (void)),
    SIGNATURE(BOOL, AppendMenuA, (HMENU, UINT, UINT_PTR, LPCSTR)),
    SIGNATURE(BOOL, TrackPopupMenu, (HMENU, UINT, int, int, int, HWND, const RECT*)),
    SIGNATURE(BOOL, DestroyMenu, (HMENU)),
    SIGNATURE(UINT_PTR, SHAppBarMessage, (DWORD, PAPPBARDATA)),
    SIGNATURE(HINSTANCE, ShellExecuteA, (HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT)),
    SIGNATURE(UINT, RegisterWindowMessageA, (LPCSTR)),
    SIGNATURE(HRESULT, SHGetFolderPathA, (HWND, int, HANDLE, DWORD, LPSTR)),
    SIGNATURE(BOOL, CreateDirectoryA, (LPCSTR, LPSECURITY_ATTRIBUTES)),
    SIGNATURE(BOOL, MoveFileExA, (LPCSTR, LPCSTR, DWORD)),
    SIGNATURE(BOOL, DeleteFileA, (LPCSTR)),
    SIGNATURE(HRESULT, CoInitializeEx, (LPVOID, DWORD)),
    SIGNATURE(void, CoUninitialize, (void)),
    SIGNATURE(void, VariantInit, (VARIANTARG*)),
    SIGNATURE(HRESULT, VariantClear, (VARIANTARG*)),
    SIGNATURE(UINT, SysStringLen, (BSTR)),
    SIGNATURE(void, SysFreeString, (BSTR)),
    SIGNATURE(HRESULT, CreateStdAccessibleObject, (HWND, LONG, REFIID, void**)),
    SIGNATURE(LRESULT, LresultFromObject, (REFIID, WPARAM, LPUNKNOWN)),
    SIGNATURE(HRESULT, ObjectFromLresult, (LRESULT, REFIID, WPARAM, void**)),
    SIGNATURE(HRESULT, AccessibleObjectFromWindow, (HWND, DWORD, REFIID, void**)),
};

#undef SIGNATURE

static_assert(sizeof(void*) != 4 || sizeof(APPBARDATA) == 36,
              "APPBARDATA is 36 bytes on 32-bit Windows");
static_assert(sizeof(void*) != 8 || sizeof(APPBARDATA) == 48,
              "APPBARDATA is 48 bytes on 64-bit Windows");
static_assert(sizeof(LONG_PTR) == sizeof(void*) && sizeof(WPARAM) == sizeof(void*) &&
                  sizeof(LPARAM) == sizeof(void*) && sizeof(LRESULT) == sizeof(void*) &&
                  sizeof(UINT_PTR) == sizeof(void*),
              "window longs, message parameters and answers, and timer ids are pointer-sized");
static_assert(sizeof(RECT) == 16 && sizeof(POINT) == 8, "RECT and POINT hold 32-bit LONGs");
static_assert(ABM_WINDOWPOSCHANGED == 9 && ABN_FULLSCREENAPP == 2 && ABS_ALWAYSONTOP == 2);
static_assert(WM_USER + 10 == 1034 && WM_WINDOWPOSCHANGED == 0x47 && WM_SHOWWINDOW == 0x18);
static_assert((SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE) == 19);
static_assert(WM_DISPLAYCHANGE == 0x7E && CSIDL_APPDATA == 0x1A && MAX_PATH == 260);
static_assert(sizeof(MONITORINFO) == 40 && sizeof(MONITORINFOEXA) == 72 && SM_CMONITORS == 80);
static_assert(ABM_GETAUTOHIDEBAREX == 11 && ABM_SETAUTOHIDEBAREX == 12);
static_assert(MOVEFILE_REPLACE_EXISTING == 1 && MOVEFILE_WRITE_THROUGH == 8);
static_assert(WM_GETOBJECT == 0x3D && OBJID_CLIENT == -4 && CHILDID_SELF == 0);
static_assert(ROLE_SYSTEM_TOOLBAR == 0x16 && ROLE_SYSTEM_PUSHBUTTON == 0x2B &&
              ROLE_SYSTEM_CLIENT == 0xA && ROLE_SYSTEM_CHECKBUTTON == 0x2C);
static_assert(VT_I4 == 3 && VT_BSTR == 8 && sizeof(OLECHAR) == sizeof(wchar_t));
static_assert(WM_SYSCOLORCHANGE == 0x15 && WM_SETTINGCHANGE == 0x1A);
static_assert(SPI_GETHIGHCONTRAST == 0x42 && HCF_HIGHCONTRASTON == 1 &&
              sizeof(HIGHCONTRASTA) == 8 + sizeof(void*));

}  // namespace

int main() {
    int missing = 0;
    for (const void* function : kBoundaryFunctions) {
        if (function == nullptr) ++missing;
    }
    std::printf("%u boundary functions, %d missing\n",
                static_cast<unsigned>(sizeof kBoundaryFunctions / sizeof kBoundaryFunctions[0]),
                missing);
    return missing == 0 ? 0 : 1;
}
