// The platform boundary: the one header that everything above the platform includes.
// On Windows it is the real API; elsewhere it declares the Win32 subset that the layers
// above use, implemented by the simulated desktop (src/simdesk). The declarations are
// written from the documented API; tests/platform/boundary_check.cpp pins each one to
// the real signature by compiling the same function-pointer types on both targets.
#pragma once

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
// windows.h first: the others build on its declarations.
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>
// After the OLE headers that shlobj.h brings: the accessible objects (IAccessible).
#include <oleacc.h>
#include <windowsx.h>

#else  // the simulated desktop

#include <cstddef>
#include <cstdint>

// Calling conventions only matter on 32-bit Windows.
#define WINAPI
#define CALLBACK
#define APIENTRY

// Basic types, sized as on Windows (LONG and DWORD are 32-bit; the pointer-sized
// types follow the host's pointers).
typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef int INT;
// On Windows LONG is long, a type apart from int even though both have 32 bits; on the usual hosts
// int32_t is int itself. So std::max(rect.left, 0) builds here but finds two types on Windows, and
// code above the boundary needs a cast there.
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef short SHORT;
typedef unsigned short USHORT;
typedef char CHAR;
typedef CHAR* LPSTR;
typedef const CHAR* LPCSTR;
typedef void VOID;
typedef void* PVOID;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
// Message parameters are as wide as a pointer because handles and record addresses travel in them,
// as when HandleCommand turns LParam back into an HWND. Keeping one in a DWORD would cut it in
// half on a 64-bit host.
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef WORD ATOM;
typedef DWORD COLORREF;
typedef void* HANDLE;
// Being void*, it takes an HPEN, HBRUSH or HFONT without a cast in SelectObject and DeleteObject.
// The way back, from SelectObject's result to the exact handle type, needs one.
typedef void* HGDIOBJ;

// Gives each kind of handle a struct of its own, so that the compiler refuses an HDC where an HWND
// is asked for; with plain void* both would pass. For HWND it makes struct HWND__ and the pointer
// type HWND; the closing semicolon comes from the place of use.
#define SIMDESK_DECLARE_HANDLE(name) \
    struct name##__ {                \
        int unused;                  \
    };                               \
    typedef struct name##__* name
SIMDESK_DECLARE_HANDLE(HWND);
SIMDESK_DECLARE_HANDLE(HINSTANCE);
SIMDESK_DECLARE_HANDLE(HMENU);
SIMDESK_DECLARE_HANDLE(HDC);
SIMDESK_DECLARE_HANDLE(HPEN);
SIMDESK_DECLARE_HANDLE(HBRUSH);
SIMDESK_DECLARE_HANDLE(HFONT);
SIMDESK_DECLARE_HANDLE(HBITMAP);
SIMDESK_DECLARE_HANDLE(HICON);
SIMDESK_DECLARE_HANDLE(HRGN);
SIMDESK_DECLARE_HANDLE(HMONITOR);
#undef SIMDESK_DECLARE_HANDLE
typedef HINSTANCE HMODULE;
// The same C++ type as HICON, so two overloads cannot be told apart by icon and cursor.
typedef HICON HCURSOR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// ---- Records ----
typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *PPOINT, *LPPOINT;

typedef struct tagSIZE {
    LONG cx;
    LONG cy;
} SIZE, *PSIZE, *LPSIZE;

// The right and bottom edges lie just outside the area: left 10 and right 110 make a width of 100,
// covering pixels 10 to 109. Width is therefore right - left, with nothing added.
typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *PRECT, *LPRECT;

// For mouse messages pt is in screen coordinates, while lParam packs the position relative to the
// window's client area.
typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *PMSG, *LPMSG;

// The calling convention is part of this pointer's type on 32-bit Windows. A window procedure
// declared without CALLBACK compiles here, where the macro is empty, but not there.
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef VOID(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA, *PWNDCLASSA, *LPWNDCLASSA;

// The lParam of WM_NCCREATE and WM_CREATE points to this record. lpCreateParams carries the last
// argument of CreateWindowExA, which lets a window procedure find its object before that call has
// returned. Position and size stand in the reverse of the call's order (cy, cx, y, x), so they are
// best set and read by name.
typedef struct tagCREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA, *LPCREATESTRUCTA;

// Comes by pointer with WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED. flags holds SWP_ bits, and
// must be looked at first: with SWP_NOMOVE x and y mean nothing, with SWP_NOSIZE cx and cy do not.
// Changes made to the record during WM_WINDOWPOSCHANGING alter the move itself.
typedef struct tagWINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
} WINDOWPOS, *LPWINDOWPOS, *PWINDOWPOS;

// Filled by BeginPaint and handed back unchanged to EndPaint for the same window; hdc may be used
// only between the two calls.
typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *LPPAINTSTRUCT;

// Counts the closing null, so a face name has at most 31 characters.
#define LF_FACESIZE 32
typedef struct tagLOGFONTA {
    // A negative height asks for the height of the characters, a positive one for that of the
    // whole line cell. Nine points at 96 dots per inch are 9 * 96 / 72 = 12 pixels, written as
    // -12.
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA, *PLOGFONTA, *LPLOGFONTA;

typedef struct tagTEXTMETRICA {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICA, *PTEXTMETRICA, *LPTEXTMETRICA;

// The shell's desktop toolbar record.
typedef struct _AppBarData {
    // Must hold sizeof(APPBARDATA) before the record goes to SHAppBarMessage.
    DWORD cbSize;
    HWND hWnd;
    UINT uCallbackMessage;
    UINT uEdge;
    RECT rc;
    LPARAM lParam;
} APPBARDATA, *PAPPBARDATA;

// Monitors.
#define CCHDEVICENAME 32
typedef struct tagMONITORINFO {
    // Must be set before GetMonitorInfoA is called: the function sees a plain MONITORINFO pointer
    // and learns from this size alone whether the longer record stands behind it.
    DWORD cbSize;
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags;
} MONITORINFO, *LPMONITORINFO;

// As Windows declares it for C++: the longer record, passed where a MONITORINFO is asked for.
typedef struct tagMONITORINFOEXA : public tagMONITORINFO {
    // Filled only when cbSize was set to sizeof(MONITORINFOEXA).
    CHAR szDevice[CCHDEVICENAME];
} MONITORINFOEXA, *LPMONITORINFOEXA;

// Called once for each monitor; returning FALSE ends the enumeration early. The LPARAM is the
// dwData given to EnumDisplayMonitors, the usual way to pass in a pointer to the collected
// results.
typedef BOOL(CALLBACK* MONITORENUMPROC)(HMONITOR, HDC, LPRECT, LPARAM);

// ---- Helpers ----
#define LOWORD(l) ((WORD)(((ULONG_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((ULONG_PTR)(l)) >> 16) & 0xffff))
// Each half is cut to 16 bits before they are joined, so a negative low half cannot spill into the
// high one: MAKELONG(-1, 2) is 0x0002FFFF. The high half becomes a DWORD before the shift, so its
// top bit is not moved into the sign of an int.
#define MAKELONG(a, b)                                                                         \
    ((LONG)(((WORD)(((ULONG_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((ULONG_PTR)(b)) & 0xffff))) \
                                                      << 16))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
// The step through DWORD makes the widening to 64 bits fill with zeros. MAKELPARAM(0, -1) is
// 0xFFFF0000; straight from LONG, the sign would fill the upper 32 bits as well.
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
// The cast to short brings the sign back, which positions left of or above the origin need. An x
// of -5 is packed as 0xFFFB; LOWORD alone reads 65531, and the short makes it -5 again.
// HandleContextMenu's test for -1 depends on this.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
// Red sits in the lowest byte and blue in the third, the reverse of the usual web notation:
// RGB(255, 128, 0) is 0x000080FF. The cast to BYTE makes a component wrap round rather than run
// into its neighbour, so 256 becomes 0.
#define RGB(r, g, b) \
    ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))
// Hides a 16-bit number in a string pointer. The result points at no text, so it must not be read,
// copied or printed as a string.
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define IDI_APPLICATION MAKEINTRESOURCEA(32512)
// The same number as IDI_APPLICATION without a clash, since LoadCursorA and LoadIconA each look
// among their own kind of resource.
#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDC_IBEAM MAKEINTRESOURCEA(32513)

// ---- Window messages ----
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
// Keeps coming for as long as part of the window is marked invalid. BeginPaint clears that mark,
// which is why HandlePaint either calls it or hands the message to the default procedure.
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
// Never reaches a window procedure: it makes GetMessageA return 0, which ends the message loop.
#define WM_QUIT 0x0012
// wParam is the device context to erase on. A result other than zero says the background is done,
// as EraseWithColor answers with 1.
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_SHOWWINDOW 0x0018
#define WM_SETTINGCHANGE 0x001A
#define WM_ACTIVATEAPP 0x001C
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
// Reaches an overlapped window under creation even before WM_NCCREATE, so a window procedure has
// to cope with it while no object is attached to the window yet.
#define WM_GETMINMAXINFO 0x0024
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_GETOBJECT 0x003D
#define WM_WINDOWPOSCHANGING 0x0046
// The default procedure derives WM_MOVE and WM_SIZE from this message; a handler that keeps it to
// itself stops both.
#define WM_WINDOWPOSCHANGED 0x0047
// lParam holds screen coordinates, unlike the button messages, and -1 for both when the menu is
// asked for from the keyboard.
#define WM_CONTEXTMENU 0x007B
#define WM_DISPLAYCHANGE 0x007E
#define WM_NCCREATE 0x0081
// The last message a window gets, after its child windows are gone. WndProc clears FHandle here,
// since the handle must not be used afterwards.
#define WM_NCDESTROY 0x0082
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
// The low word of wParam is the identifier, the high word the notification code, and lParam the
// control's window. From a menu lParam is zero, which is how WndProc tells the two apart.
#define WM_COMMAND 0x0111
#define WM_TIMER 0x0113
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORSTATIC 0x0138
#define WM_MOUSEMOVE 0x0200
// The button messages run without a gap from here (0x0201) to WM_MBUTTONDBLCLK (0x0209).
// IsButtonMessage relies on that range, which leaves out WM_MOUSEMOVE just below it.
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
// Also sent when the window gives up the capture itself through ReleaseCapture, so a handler that
// cancels a drag must expect it after a normal release too.
#define WM_CAPTURECHANGED 0x0215
// lParam points to a RECT the system suggests for the window at the new scale, and wParam carries
// the new DPI in both its words.
#define WM_DPICHANGED 0x02E0
// Numbers from here up to WM_APP belong to the window class, and standard controls use some for
// themselves. Messages private to the program start at WM_APP instead.
#define WM_USER 0x0400
#define WM_APP 0x8000

// Compared with the low word of WM_ACTIVATE's wParam only; the high word tells whether the window
// is minimized.
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

#define MA_ACTIVATE 1
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4

#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

#define HTERROR (-2)
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2

#define SIZE_RESTORED 0

// ---- Virtual keys ----
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_DELETE 0x2E
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_F1 0x70
#define VK_F12 0x7B

// ---- Hot keys ----
#define WM_HOTKEY 0x0312
// These bits are not the MK_ ones of mouse messages: Shift is 4 in both sets, but Control is 2
// here and 8 there.
#define MOD_ALT 0x0001
#define MOD_CONTROL 0x0002
#define MOD_SHIFT 0x0004
#define MOD_WIN 0x0008
#define MOD_NOREPEAT 0x4000
#define ERROR_HOTKEY_ALREADY_REGISTERED 1409L
#define ERROR_HOTKEY_NOT_REGISTERED 1419L

// ---- Window styles ----
#define WS_OVERLAPPED 0x00000000L
// The top bit is the sign bit of a LONG, so a style kept in one, as in CREATESTRUCTA, turns
// negative. Test it with &, not by comparing sizes.
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
// Two styles in one: WS_BORDER | WS_DLGFRAME is 0x00C00000. A window with only a border shares a
// bit with it, so a test for a caption must compare the masked value with the whole of WS_CAPTION.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
// Shares its bit with WS_GROUP, as WS_MAXIMIZEBOX does with WS_TABSTOP. On a child control the
// bits steer keyboard navigation; on a window with a caption and system menu they stand for the
// boxes.
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_OVERLAPPEDWINDOW \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)

#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_WINDOWEDGE 0x00000100L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_CONTROLPARENT 0x00010000L
#define WS_EX_APPWINDOW 0x00040000L
#define WS_EX_NOACTIVATE 0x08000000L

#define CW_USEDEFAULT ((int)0x80000000)

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
// Without this class style a window gets no double-click messages, just a second press. With it,
// the second press arrives as the DBLCLK message in place of the DOWN one.
#define CS_DBLCLKS 0x0008

// Standard controls.
#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
#define BS_CHECKBOX 0x00000002L
// Switches its own mark before the parent is told of the click; a BS_CHECKBOX waits for the
// program to send BM_SETCHECK. The button kinds are values rather than flags, since 3 contains the
// bits of both 1 and 2.
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_GROUPBOX 0x00000007L
#define BN_CLICKED 0
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001

#define ES_LEFT 0x0000L
#define ES_AUTOHSCROLL 0x0080L
// Limits what is typed, not what is pasted or set by the program, so the text still has to be
// checked when it is read.
#define ES_NUMBER 0x2000L
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EM_SETSEL 0x00B1

// ---- ShowWindow, SetWindowPos, GetWindow ----
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWNA 8
#define SW_RESTORE 9

// Each of the NO flags takes something away: a SetWindowPos call with flags 0 moves, sizes,
// reorders and activates the window at once.
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
// Needed after a change of GWL_STYLE or GWL_EXSTYLE that affects the frame; otherwise the window
// keeps its old frame measurements.
#define SWP_FRAMECHANGED 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOOWNERZORDER 0x0200

// The null handle. As hWndInsertAfter it therefore means "to the top", and leaving the order alone
// takes SWP_NOZORDER.
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_BROADCAST ((HWND)0xffff)
#define HWND_NOTOPMOST ((HWND)-2)

#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
// Despite its name, for a top-level window this slot holds the owner.
#define GWLP_HWNDPARENT (-8)
#define GWLP_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWLP_USERDATA (-21)

// ---- System metrics and parameters ----
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXFIXEDFRAME SM_CXDLGFRAME
#define SM_CYFIXEDFRAME SM_CYDLGFRAME
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXSIZEFRAME SM_CXFRAME
#define SM_CYSIZEFRAME SM_CYFRAME
// Negative when a monitor stands left of the primary one. With two monitors 1920 wide, the second
// on the left, this is -1920 and the width 3840, so the right edge is at -1920 + 3840 = 1920.
#define SM_XVIRTUALSCREEN 76
#define SM_YVIRTUALSCREEN 77
#define SM_CXVIRTUALSCREEN 78
#define SM_CYVIRTUALSCREEN 79
#define SM_CMONITORS 80

#define MONITOR_DEFAULTTONULL 0x00000000
#define MONITOR_DEFAULTTOPRIMARY 0x00000001
#define MONITOR_DEFAULTTONEAREST 0x00000002
#define MONITORINFOF_PRIMARY 0x00000001

#define SPI_GETWORKAREA 0x0030
#define SPI_GETHIGHCONTRAST 0x0042
#define SPI_SETHIGHCONTRAST 0x0043

#define HCF_HIGHCONTRASTON 0x00000001

typedef struct tagHIGHCONTRASTA {
    UINT cbSize;
    DWORD dwFlags;
    LPSTR lpszDefaultScheme;
} HIGHCONTRASTA, *LPHIGHCONTRASTA;

// ---- GDI ----
#define PS_SOLID 0
// The broken line styles work only for pens one pixel wide; CreatePen makes a wider one solid.
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

#define CLR_INVALID 0xFFFFFFFF

#define TRANSPARENT 1
#define OPAQUE 2

#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
// Vertical centring and DT_BOTTOM take effect only together with DT_SINGLELINE.
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
// Draws nothing: DrawTextA changes the rectangle to the size the text needs.
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800

#define FW_NORMAL 400
#define FW_BOLD 700
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define OUT_DEFAULT_PRECIS 0
#define CLIP_DEFAULT_PRECIS 0
#define DEFAULT_QUALITY 0
#define DEFAULT_PITCH 0
#define FF_DONTCARE 0

#define LOGPIXELSX 88
#define LOGPIXELSY 90

// As a class background an index is passed as an HBRUSH with 1 added, so that no colour looks like
// the null brush: COLOR_BTNFACE becomes 16.
#define COLOR_BACKGROUND 1
#define COLOR_WINDOW 5
#define COLOR_WINDOWTEXT 8
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_3DSHADOW COLOR_BTNSHADOW
#define COLOR_3DHIGHLIGHT COLOR_BTNHIGHLIGHT

// ---- Menus ----
#define MF_STRING 0x00000000L
#define MF_GRAYED 0x00000001L
#define MF_BYCOMMAND 0x00000000L
#define MF_SEPARATOR 0x00000800L
#define TPM_LEFTALIGN 0x0000L
#define TPM_RIGHTBUTTON 0x0002L
#define TPM_NONOTIFY 0x0080L
// TrackPopupMenu then returns the chosen item's identifier in its BOOL, with 0 for no choice, so
// identifiers have to start at 1.
#define TPM_RETURNCMD 0x0100L

// ---- Messages of the message queue ----
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

// ---- The shell's desktop toolbar service ----
#define ABM_NEW 0x00000000
#define ABM_REMOVE 0x00000001
// Comes before ABM_SETPOS: the shell moves the proposed rectangle clear of other bars, after which
// the caller restores its thickness from the adjusted edge and then claims the place.
#define ABM_QUERYPOS 0x00000002
#define ABM_SETPOS 0x00000003
#define ABM_GETSTATE 0x00000004
#define ABM_GETTASKBARPOS 0x00000005
#define ABM_ACTIVATE 0x00000006
#define ABM_GETAUTOHIDEBAR 0x00000007
#define ABM_SETAUTOHIDEBAR 0x00000008
#define ABM_WINDOWPOSCHANGED 0x0000009
#define ABM_GETAUTOHIDEBAREX 0x0000000b
#define ABM_SETAUTOHIDEBAREX 0x0000000c

#define ABN_STATECHANGE 0x0000000
#define ABN_POSCHANGED 0x0000001
#define ABN_FULLSCREENAPP 0x0000002
#define ABN_WINDOWARRANGE 0x0000003

#define ABS_AUTOHIDE 0x0000001
#define ABS_ALWAYSONTOP 0x0000002

#define ABE_LEFT 0
#define ABE_TOP 1
#define ABE_RIGHT 2
#define ABE_BOTTOM 3

// ---- Files and the user's folders ----
#define MAX_PATH 260
#define CSIDL_APPDATA 0x001A
// Joined by | to a folder number: CSIDL_APPDATA with it is 0x801A, and the folder is made if it
// does not exist.
#define CSIDL_FLAG_CREATE 0x8000
#define SHGFP_TYPE_CURRENT 0
#define MOVEFILE_REPLACE_EXISTING 0x00000001
#define MOVEFILE_WRITE_THROUGH 0x00000008

typedef struct _SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *PSECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

// ---- COM's basics and the accessible objects (oleacc) ----
// The interfaces as Windows lays them out, so that a class above the boundary that implements
// one overrides the same methods on both targets.
typedef LONG HRESULT;
#define S_OK ((HRESULT)0)
// A success code, although it reads like a failure. SUCCEEDED lets it through, while a comparison
// with S_OK does not.
#define S_FALSE ((HRESULT)1)
// The cast turns the set top bit into a negative number, and FAILED tests for just that. Without
// it the constant would be a large positive value on hosts with a 64-bit long.
#define E_NOTIMPL ((HRESULT)0x80004001L)
#define E_NOINTERFACE ((HRESULT)0x80004002L)
#define E_POINTER ((HRESULT)0x80004003L)
#define E_FAIL ((HRESULT)0x80004005L)
#define E_INVALIDARG ((HRESULT)0x80070057L)
#define CO_E_NOTINITIALIZED ((HRESULT)0x800401F0L)
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)
#define STDMETHODCALLTYPE

#define COINIT_APARTMENTTHREADED 0x2

// Two bytes on Windows but four on Linux and macOS, so buffer sizes are to be worked out with
// sizeof(WCHAR).
typedef wchar_t WCHAR;
typedef WCHAR OLECHAR;
// To the compiler the same type as LPOLESTR, yet a BSTR carries its length in front of the text
// and is freed with SysFreeString. An ordinary wide string must not be passed off as one.
typedef OLECHAR* BSTR;
typedef OLECHAR* LPOLESTR;
typedef DWORD LCID;
typedef LONG DISPID;
typedef unsigned short VARTYPE;

typedef struct _GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
} GUID, IID;
typedef const GUID& REFGUID;
typedef const IID& REFIID;
// Lets QueryInterface compare identifiers with ==, as the Windows headers do. IID is the same type
// as GUID, so it serves both. The integer fields are compared first, and the byte loop runs only
// when all three agree. It is inline because every source that includes this header gets a
// definition.
inline bool operator==(REFGUID a, REFGUID b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i) {
        if (a.Data4[i] != b.Data4[i]) return false;
    }
    return true;
}
inline bool operator!=(REFGUID a, REFGUID b) {
    return !(a == b);
}

// Declared but not defined here, like the two records below: the interfaces only pass pointers to
// them, so an implementer can hand them on but not look inside.
struct ITypeInfo;
typedef struct tagDISPPARAMS DISPPARAMS;
typedef struct tagEXCEPINFO EXCEPINFO;

struct IUnknown;
struct IDispatch;
enum VARENUM { VT_EMPTY = 0, VT_I4 = 3, VT_BSTR = 8, VT_DISPATCH = 9 };

typedef struct tagVARIANT {
    // Says which member of the union is valid, VT_I4 for lVal or VT_BSTR for bstrVal, and has to
    // be checked before one is read.
    VARTYPE vt;
    // With vt, the three reserved words fill 8 bytes, so the union starts at offset 8, where a
    // 64-bit pointer is aligned.
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONG lVal;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
    };
} VARIANT, VARIANTARG;

// The order of the virtual methods is the layout of the table that callers use, so none may be
// added, removed or moved. That goes for a virtual destructor too: objects end through Release,
// not through delete on an interface pointer.
struct IUnknown {
    // A pointer handed out here already counts as one reference, which the caller gives back with
    // Release. For an unknown riid the method stores null and returns E_NOINTERFACE.
    virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject) = 0;
    virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
    virtual ULONG STDMETHODCALLTYPE Release() = 0;
};
typedef IUnknown* LPUNKNOWN;

struct IDispatch : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames,
                                                    LCID lcid, DISPID* rgDispId) = 0;
    virtual HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid,
                                             WORD wFlags, DISPPARAMS* pDispParams,
                                             VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                             UINT* puArgErr) = 0;
};

// In these methods a VARIANT identifier of type VT_I4 with the value CHILDID_SELF means the object
// itself; other numbers mean its simple children.
struct IAccessible : public IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** ppdispParent) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* pcountChildren) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_accChild(VARIANT varChildID, IDispatch** ppdispChild) = 0;
    // The returned string belongs to the caller, who frees it, so an implementer must hand out a
    // new BSTR each time.
    virtual HRESULT STDMETHODCALLTYPE get_accName(VARIANT varID, BSTR* pszName) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_accValue(VARIANT varID, BSTR* pszValue) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT varID, BSTR* pszDescription) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_accRole(VARIANT varID, VARIANT* pvarRole) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_accState(VARIANT varID, VARIANT* pvarState) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT varID, BSTR* pszHelp) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* pszHelpFile, VARIANT varID,
                                                       LONG* pidTopic) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT varID,
                                                              BSTR* pszKeyboardShortcut) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* pvarID) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* pvarID) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT varID,
                                                           BSTR* pszDefaultAction) = 0;
    virtual HRESULT STDMETHODCALLTYPE accSelect(LONG flagsSelect, VARIANT varID) = 0;
    // Gives screen coordinates, and a width and height rather than the right and bottom edges of a
    // RECT.
    virtual HRESULT STDMETHODCALLTYPE accLocation(LONG* pxLeft, LONG* pyTop, LONG* pcxWidth,
                                                  LONG* pcyHeight, VARIANT varID) = 0;
    virtual HRESULT STDMETHODCALLTYPE accNavigate(LONG navDir, VARIANT varStart,
                                                  VARIANT* pvarEnd) = 0;
    virtual HRESULT STDMETHODCALLTYPE accHitTest(LONG xLeft, LONG yTop, VARIANT* pvarID) = 0;
    virtual HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT varID) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_accName(VARIANT varID, BSTR pszName) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_accValue(VARIANT varID, BSTR pszValue) = 0;
};

// Without extern, a const at this level would be private to each source file and would need a
// value here.
extern const IID IID_IUnknown;
extern const IID IID_IDispatch;
extern const IID IID_IAccessible;

#define OBJID_WINDOW ((LONG)0x00000000)
// The cast makes this -4. The object number in WM_GETOBJECT's lParam must be cut to 32 bits before
// the comparison, since the upper half of a 64-bit lParam may or may not repeat the sign.
#define OBJID_CLIENT ((LONG)0xFFFFFFFC)
#define CHILDID_SELF 0

#define ROLE_SYSTEM_WINDOW 0x9
#define ROLE_SYSTEM_CLIENT 0xA
#define ROLE_SYSTEM_GROUPING 0x14
#define ROLE_SYSTEM_TOOLBAR 0x16
#define ROLE_SYSTEM_TEXT 0x2A
#define ROLE_SYSTEM_PUSHBUTTON 0x2B
#define ROLE_SYSTEM_CHECKBUTTON 0x2C

// ---- Functions ----
// Rectangles
BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom);
// Points on the right and bottom edges are outside: a rectangle from 0,0 to 10,10 contains 9,9 but
// not 10,10.
BOOL WINAPI PtInRect(const RECT* lprc, POINT pt);

// Window classes and windows
ATOM WINAPI RegisterClassA(const WNDCLASSA* lpWndClass);
HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName);
BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE hInstance);
HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName);
// Sends messages to the window procedure before it returns, so that procedure runs while the
// caller has no handle yet. For a WS_CHILD window hMenu is not a menu but the control's
// identifier.
HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle,
                            int X, int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                            HINSTANCE hInstance, LPVOID lpParam);
BOOL WINAPI DestroyWindow(HWND hWnd);
LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// A procedure taken from GWLP_WNDPROC may be a special handle rather than a real address, so it
// must be called through this function, as DefaultHandler does.
LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam,
                               LPARAM lParam);
LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex);
LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
// The result tells whether the window was visible before, not whether the call worked.
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow);
BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint);
BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy,
                         UINT uFlags);
BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect);
// Grows a wanted client rectangle into the window's. Starting from 0,0 the left and top usually
// turn negative, so the size to create is right - left by bottom - top.
BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle);
BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint);
BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint);
BOOL WINAPI IsWindow(HWND hWnd);
BOOL WINAPI IsWindowVisible(HWND hWnd);
BOOL WINAPI IsWindowEnabled(HWND hWnd);
BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable);
HWND WINAPI GetParent(HWND hWnd);
HWND WINAPI GetWindow(HWND hWnd, UINT uCmd);
HWND WINAPI GetDesktopWindow(void);
BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString);
// nMaxCount includes the closing null, but the result does not. For "Save" GetText learns a length
// of 4, passes 5 with a buffer of 5, and gets 4 back.
int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount);
int WINAPI GetWindowTextLengthA(HWND hWnd);

// Messages and the message loop
LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// Has three outcomes in spite of its BOOL: 0 for WM_QUIT, -1 for an error, otherwise a message. A
// loop should therefore test for more than 0.
BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax,
                         UINT wRemoveMsg);
BOOL WINAPI TranslateMessage(const MSG* lpMsg);
LRESULT WINAPI DispatchMessageA(const MSG* lpMsg);
VOID WINAPI PostQuitMessage(int nExitCode);
// Gives the same number to every program that registers the same string, but it is known only at
// run time, so it cannot be a case label.
UINT WINAPI RegisterWindowMessageA(LPCSTR lpString);

// Timers and the clock
UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent);
// Wraps to 0 after about 49.7 days. Unsigned subtraction still gives the right interval: from
// 0xFFFFFFF0 to 0x10 is 0x20, or 32 milliseconds; comparing the two values directly would not.
DWORD WINAPI GetTickCount(void);

// Errors
DWORD WINAPI GetLastError(void);

// Input, activation and focus
BOOL WINAPI GetCursorPos(LPPOINT lpPoint);
HWND WINAPI SetCapture(HWND hWnd);
BOOL WINAPI ReleaseCapture(void);
HWND WINAPI GetCapture(void);
// Gives the key's state as of the last message taken from the queue, while GetAsyncKeyState gives
// it as of now. The top bit means pressed, which makes the SHORT negative.
SHORT WINAPI GetKeyState(int nVirtKey);
SHORT WINAPI GetAsyncKeyState(int vKey);
HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName);
HCURSOR WINAPI SetCursor(HCURSOR hCursor);
HCURSOR WINAPI GetCursor(void);
HWND WINAPI GetActiveWindow(void);
HWND WINAPI SetActiveWindow(HWND hWnd);
HWND WINAPI GetForegroundWindow(void);
BOOL WINAPI SetForegroundWindow(HWND hWnd);
HWND WINAPI GetFocus(void);
HWND WINAPI SetFocus(HWND hWnd);
BOOL WINAPI RegisterHotKey(HWND hWnd, int id, UINT fsModifiers, UINT vk);
BOOL WINAPI UnregisterHotKey(HWND hWnd, int id);

// The screen
int WINAPI GetSystemMetrics(int nIndex);
UINT WINAPI GetDpiForWindow(HWND hwnd);
UINT WINAPI GetDpiForSystem(void);
BOOL WINAPI SystemParametersInfoA(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni);
DWORD WINAPI GetSysColor(int nIndex);
// The system owns this brush, so it must not go to DeleteObject, unlike one from CreateSolidBrush.
HBRUSH WINAPI GetSysColorBrush(int nIndex);

// Monitors
BOOL WINAPI EnumDisplayMonitors(HDC hdc, const RECT* lprcClip, MONITORENUMPROC lpfnEnum,
                                LPARAM dwData);
HMONITOR WINAPI MonitorFromPoint(POINT pt, DWORD dwFlags);
HMONITOR WINAPI MonitorFromRect(const RECT* lprc, DWORD dwFlags);
HMONITOR WINAPI MonitorFromWindow(HWND hwnd, DWORD dwFlags);
BOOL WINAPI GetMonitorInfoA(HMONITOR hMonitor, LPMONITORINFO lpmi);

// Painting
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
HDC WINAPI GetDC(HWND hWnd);
int WINAPI ReleaseDC(HWND hWnd, HDC hDC);
BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
// Sends WM_PAINT straight to the window procedure, past the queue, and does nothing when no area
// is invalid.
BOOL WINAPI UpdateWindow(HWND hWnd);
HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color);
HBRUSH WINAPI CreateSolidBrush(COLORREF color);
HGDIOBJ WINAPI GetStockObject(int i);
// Returns the object selected before. It has to be selected back before the new one is deleted,
// because an object still in use by a device context must not be deleted.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h);
BOOL WINAPI DeleteObject(HGDIOBJ ho);
HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2);
// After a successful call the system owns hRgn, and the caller may neither use nor delete it.
int WINAPI SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw);
BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt);
BOOL WINAPI LineTo(HDC hdc, int x, int y);
int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr);
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom);
COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color);
int WINAPI SetBkMode(HDC hdc, int mode);
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color);
BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c);
int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format);
HFONT WINAPI CreateFontIndirectA(const LOGFONTA* lplf);
BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm);
BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl);
int WINAPI GetDeviceCaps(HDC hdc, int index);

// Pop-up menus
HMENU WINAPI CreatePopupMenu(void);
BOOL WINAPI AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem);
// Runs a message loop of its own until the menu closes, so other handlers can run, and change or
// destroy objects, before it returns.
BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd,
                           const RECT* prcRect);
BOOL WINAPI DestroyMenu(HMENU hMenu);

// The shell
UINT_PTR WINAPI SHAppBarMessage(DWORD dwMessage, PAPPBARDATA pData);
// Not a real instance handle: a value above 32 means success, and lower ones are error codes.
HINSTANCE WINAPI ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                               LPCSTR lpDirectory, INT nShowCmd);
// Takes no buffer size, so pszPath must have room for MAX_PATH characters.
HRESULT WINAPI SHGetFolderPathA(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPSTR pszPath);

// Files
BOOL WINAPI CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes);
BOOL WINAPI MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags);
BOOL WINAPI DeleteFileA(LPCSTR lpFileName);

// COM and accessibility
HRESULT WINAPI CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit);
// Balances each successful CoInitializeEx on the same thread, including one that returned S_FALSE
// because COM was already running.
void WINAPI CoUninitialize(void);
void WINAPI VariantInit(VARIANTARG* pvarg);
HRESULT WINAPI VariantClear(VARIANTARG* pvarg);
UINT WINAPI SysStringLen(BSTR pbstr);
void WINAPI SysFreeString(BSTR bstrString);
HRESULT WINAPI CreateStdAccessibleObject(HWND hwnd, LONG idObject, REFIID riid, void** ppvObject);
// Makes the value to return from WM_GETOBJECT. It holds its own reference to the object, so the
// caller still releases the one it has.
LRESULT WINAPI LresultFromObject(REFIID riid, WPARAM wParam, LPUNKNOWN punk);
HRESULT WINAPI ObjectFromLresult(LRESULT lResult, REFIID riid, WPARAM wParam, void** ppvObject);
HRESULT WINAPI AccessibleObjectFromWindow(HWND hwnd, DWORD dwId, REFIID riid, void** ppvObject);

#endif  // _WIN32

// ---- Dots per inch ----
// A window's DPI: its monitor's for a per-monitor aware program, else the system's. Windows
// has GetDpiForWindow from Windows 10 1607 on only; an executable that imported it would not
// start on Windows 7 or 8.1, so it is looked up at run time there, and where it is missing
// the window's DPI is the system's, LOGPIXELSY of the screen (which Windows 7 to 10 1511 give
// every window of a DPI-aware program). The simulated desktop has it always.
#define USER_DEFAULT_SCREEN_DPI 96

// hwnd must be a live window, as GetDpiForWindow answers 0 for anything else. Callers scale by the
// result over USER_DEFAULT_SCREEN_DPI: at 144, a length of 20 becomes 20 * 144 / 96 = 30.
inline UINT WindowDpi(HWND hwnd) {
#ifdef _WIN32
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    // Looked up once: user32 is loaded for the program's whole life.
    static const GetDpiForWindowFn getDpiForWindow =
        reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow != nullptr) return getDpiForWindow(hwnd);
    // From here on hwnd plays no part: every window gets the same answer, read from the screen's
    // device context, which is released before the function returns.
    HDC screen = GetDC(GetDesktopWindow());
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(GetDesktopWindow(), screen);
    // A failed query yields 0, and the default of 96 then keeps callers from scaling everything
    // down to nothing.
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
#else
    return GetDpiForWindow(hwnd);
#endif
}
