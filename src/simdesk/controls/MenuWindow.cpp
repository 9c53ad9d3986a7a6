// The pop-up menu window, class "#32768": a topmost tool window that never takes the
// activation, sized to its items and kept on the screen, holding the mouse capture while it
// is open. The item under the pointer is highlighted; releasing the button over an item
// chooses it (the right button too with TPM_RIGHTBUTTON); a press outside, or losing the
// capture, closes the menu. The keyboard does not reach it (it has no focus).
#include <algorithm>
#include <cstring>
#include <vector>

#include "simdesk/controls/ControlClasses.h"
#include "simdesk/controls/ControlPaint.h"
#include "simdesk/controls/ControlWindow.h"
#include "simdesk/controls/Menus.h"

namespace simdesk::controls {
namespace {

constexpr int kFrame = 3;        // the raised edge and a pixel of face
constexpr int kTextLeft = 17;    // room for a check mark, as classic menus keep
constexpr int kTextRight = 17;   // room for a submenu arrow
constexpr int kItemPadding = 5;  // added to the font's height
constexpr int kSeparatorHeight = 9;

// The menu window's slots: what TrackPopupMenu gave it, the highlighted item (+1, so that 0
// is none) and whether it is being closed, when losing the capture is expected.
enum MenuSlot { kMenuSlot, kFlagsSlot, kOwnerSlot, kHotSlot, kClosingSlot, kMenuSlots };

HMENU menuOf(HWND window) {
    return reinterpret_cast<HMENU>(slot(window, kMenuSlot));
}
HWND ownerOf(HWND window) {
    return reinterpret_cast<HWND>(slot(window, kOwnerSlot));
}
UINT flagsOf(HWND window) {
    return static_cast<UINT>(slot(window, kFlagsSlot));
}
int hotOf(HWND window) {
    return static_cast<int>(slot(window, kHotSlot)) - 1;
}
bool closing(HWND window) {
    return slot(window, kClosingSlot) != 0;
}

struct MenuLayout {
    std::vector<RECT> items;  // client coordinates
    SIZE size{};              // the window's size
};

// The system's menu font, Tahoma at 8 points as on Windows 2000 and Wine; made once, as the
// system keeps it.
HFONT menuFont() {
    static const HFONT font = [] {
        LOGFONTA description{};
        description.lfHeight = -11;
        description.lfWeight = FW_NORMAL;
        description.lfCharSet = DEFAULT_CHARSET;
        std::strcpy(description.lfFaceName, "Tahoma");
        return CreateFontIndirectA(&description);
    }();
    return font;
}

const std::vector<MenuItem>& itemsOf(HWND window) {
    static const std::vector<MenuItem> none;
    const std::vector<MenuItem>* items = MenuTable::instance().find(menuOf(window));
    return items != nullptr ? *items : none;
}

LONG captionWidth(HDC dc, const MenuItem& item) {
    RECT measured{0, 0, 0, 0};
    DrawTextA(dc, item.text.c_str(), static_cast<int>(item.text.size()), &measured,
              DT_SINGLELINE | DT_CALCRECT);
    return measured.right - measured.left;
}

MenuLayout layOut(HDC dc, const std::vector<MenuItem>& items) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const LONG itemHeight = metrics.tmHeight + kItemPadding;
    LONG widest = 0;
    for (const MenuItem& item : items) {
        if (!item.separator()) widest = std::max(widest, captionWidth(dc, item));
    }
    MenuLayout layout;
    const LONG width = kFrame + kTextLeft + widest + kTextRight + kFrame;
    LONG top = kFrame;
    for (const MenuItem& item : items) {
        const LONG height = item.separator() ? kSeparatorHeight : itemHeight;
        layout.items.push_back(RECT{kFrame, top, width - kFrame, top + height});
        top += height;
    }
    layout.size = SIZE{width, top + kFrame};
    return layout;
}

MenuLayout layOut(HWND window) {
    const WindowDc measuring(window, menuFont());
    return layOut(measuring.dc(), itemsOf(window));
}

// Opening down and to the right of the point; where that leaves the point's monitor, up or to
// the left of it, as Windows flips a menu that does not fit.
POINT fitOnScreen(POINT at, SIZE size) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& screen = monitor.rcMonitor;
    POINT place = at;
    if (place.x + size.cx > screen.right) place.x = at.x - size.cx;
    if (place.y + size.cy > screen.bottom) place.y = at.y - size.cy;
    place.x = std::max<LONG>(screen.left, std::min(place.x, screen.right - size.cx));
    place.y = std::max<LONG>(screen.top, std::min(place.y, screen.bottom - size.cy));
    return place;
}

// The choosable item under a point, or -1.
int itemAt(HWND window, POINT point) {
    const std::vector<MenuItem>& items = itemsOf(window);
    const MenuLayout layout = layOut(window);
    for (size_t i = 0; i < layout.items.size() && i < items.size(); ++i) {
        if (PtInRect(&layout.items[i], point) && items[i].choosable()) return static_cast<int>(i);
    }
    return -1;
}

void hover(HWND window, POINT point) {
    const int hot = itemAt(window, point);
    if (hot == hotOf(window)) return;
    setSlot(window, kHotSlot, hot + 1);
    InvalidateRect(window, nullptr, FALSE);
}

// The menu closes before the owner hears of the choice, as TrackPopupMenu returns first.
void release(HWND window, POINT point, bool buttonChooses) {
    if (!buttonChooses) return;
    const int chosen = itemAt(window, point);
    if (chosen < 0) return;
    const UINT_PTR id = itemsOf(window)[static_cast<size_t>(chosen)].id;
    const HWND owner = ownerOf(window);
    closeMenuWindow(window);
    PostMessageA(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void paintItem(HDC dc, const RECT& rect, const MenuItem& item, bool hot) {
    if (item.separator()) {
        const LONG middle = (rect.top + rect.bottom) / 2;
        fillSystemColor(dc, RECT{rect.left + 1, middle - 1, rect.right - 1, middle},
                        COLOR_BTNSHADOW);
        fillSystemColor(dc, RECT{rect.left + 1, middle, rect.right - 1, middle + 1},
                        COLOR_BTNHIGHLIGHT);
        return;
    }
    if (hot) fillSystemColor(dc, rect, COLOR_HIGHLIGHT);
    const int ink = item.grayed() ? COLOR_GRAYTEXT : hot ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT;
    SetTextColor(dc, GetSysColor(ink));
    RECT caption{rect.left + kTextLeft, rect.top, rect.right - kTextRight, rect.bottom};
    DrawTextA(dc, item.text.c_str(), static_cast<int>(item.text.size()), &caption,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void paintMenu(HWND window) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window, &paint);
    if (dc == nullptr) return;
    RECT client{};
    GetClientRect(window, &client);
    {
        const SelectedFont font(dc, menuFont());
        SetBkMode(dc, TRANSPARENT);
        fillSystemColor(dc, raisedEdge(dc, client), COLOR_BTNFACE);
        const std::vector<MenuItem>& items = itemsOf(window);
        const MenuLayout layout = layOut(dc, items);
        for (size_t i = 0; i < items.size(); ++i) {
            paintItem(dc, layout.items[i], items[i], static_cast<int>(i) == hotOf(window));
        }
    }
    EndPaint(window, &paint);
}

LRESULT CALLBACK menuProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEMOVE:
            hover(window, pointOf(lParam));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            if (!inClientArea(window, pointOf(lParam))) {
                closeMenuWindow(window);  // the press that closes the menu goes no further
            } else {
                hover(window, pointOf(lParam));
            }
            return 0;
        case WM_LBUTTONUP:
            release(window, pointOf(lParam), true);
            return 0;
        case WM_RBUTTONUP:
            release(window, pointOf(lParam), (flagsOf(window) & TPM_RIGHTBUTTON) != 0);
            return 0;
        case WM_CAPTURECHANGED:
            if (!closing(window) && reinterpret_cast<HWND>(lParam) != window) {
                closeMenuWindow(window);
            }
            return 0;
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers every pixel
        case WM_PAINT:
            paintMenu(window);
            return 0;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_DESTROY:
            setSlot(window, kClosingSlot, 1);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

HWND openMenuWindow(HMENU menu, UINT flags, POINT at, HWND owner) {
    const HWND window =
        CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "#32768", "", WS_POPUP,
                        at.x, at.y, 0, 0, owner, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr) return nullptr;
    setSlot(window, kMenuSlot, reinterpret_cast<LONG_PTR>(menu));
    setSlot(window, kFlagsSlot, static_cast<LONG_PTR>(flags));
    setSlot(window, kOwnerSlot, reinterpret_cast<LONG_PTR>(owner));
    const SIZE size = layOut(window).size;
    const POINT place = fitOnScreen(at, size);
    SetWindowPos(window, HWND_TOPMOST, place.x, place.y, size.cx, size.cy, SWP_NOACTIVATE);
    ShowWindow(window, SW_SHOWNA);
    SetCapture(window);
    return window;
}

void closeMenuWindow(HWND window) {
    if (closing(window)) return;
    setSlot(window, kClosingSlot, 1);
    if (GetCapture() == window) ReleaseCapture();
    DestroyWindow(window);
}

HWND findMenuWindow() {
    for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window != nullptr;
         window = GetWindow(window, GW_HWNDNEXT)) {
        const auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
        if (procedure == menuProc && !closing(window)) return window;
    }
    return nullptr;
}

HMENU menuOfWindow(HWND window) {
    return menuOf(window);
}

void registerMenuClass() {
    registerControlClass("#32768", menuProc, 0, COLOR_BTNFACE, kMenuSlots);
}

}  // namespace simdesk::controls
