// Painting a single-line edit control and finding the caret position under a click. The
// background comes from the parent (WM_CTLCOLOREDIT, or WM_CTLCOLORSTATIC when disabled), as
// on Windows.
#include "simdesk/controls/EditPaint.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "simdesk/controls/ControlPaint.h"
#include "simdesk/controls/ControlWindow.h"

namespace simdesk::controls {
namespace {

constexpr int kMargin = 1;  // between the border and the text

enum class Border { none, single, sunken };

// WS_EX_CLIENTEDGE asks for a sunken edge and WS_BORDER for a line. The control draws it
// inside its client area unless the window manager framed the window already.
Border ownBorder(HWND window) {
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    if (outer.right - outer.left != client.right || outer.bottom - outer.top != client.bottom) {
        return Border::none;
    }
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE));
    if (exStyle & WS_EX_CLIENTEDGE) return Border::sunken;
    if (style & WS_BORDER) return Border::single;
    return Border::none;
}

int borderWidth(Border border) {
    switch (border) {
        case Border::sunken:
            return 2;
        case Border::single:
            return 1;
        default:
            return 0;
    }
}

RECT insideBorder(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return inflated(client, -borderWidth(ownBorder(window)));
}

RECT textArea(HWND window) {
    return inflated(insideBorder(window), -kMargin);
}

LONG textWidth(HDC dc, std::string_view text) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

void scrollToCaret(HDC dc, const RECT& area, EditState& state) {
    const std::string& text = state.buffer.text();
    const int width = static_cast<int>(area.right - area.left);
    if (textWidth(dc, text) < width) {
        state.scroll = 0;
        return;
    }
    const int caretX =
        static_cast<int>(textWidth(dc, std::string_view(text).substr(0, state.buffer.caret())));
    if (caretX - state.scroll > width - 1) state.scroll = caretX - (width - 1);
    if (caretX < state.scroll) state.scroll = caretX;
    state.scroll = std::max(0, state.scroll);
}

HBRUSH background(HWND window, HDC dc, bool enabled) {
    SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    const HWND parent = GetParent(window);
    HBRUSH brush = nullptr;
    if (parent != nullptr) {
        brush = reinterpret_cast<HBRUSH>(
            SendMessageA(parent, enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                         reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window)));
    }
    return brush != nullptr ? brush : GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE);
}

void drawSelection(HDC dc, POINT origin, LONG height, const EditBuffer& buffer) {
    const std::string_view text = buffer.text();
    const size_t start = buffer.selectionStart();
    const size_t end = buffer.selectionEnd();
    const LONG left = origin.x + textWidth(dc, text.substr(0, start));
    const LONG right = origin.x + textWidth(dc, text.substr(0, end));
    fillSystemColor(dc, RECT{left, origin.y, right, origin.y + height}, COLOR_HIGHLIGHT);
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    TextOutA(dc, left, origin.y, text.data() + start, static_cast<int>(end - start));
}

void drawText(HDC dc, const RECT& area, const EditState& state) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const POINT origin{area.left - state.scroll,
                       area.top + (area.bottom - area.top - metrics.tmHeight) / 2};
    const std::string& text = state.buffer.text();
    TextOutA(dc, origin.x, origin.y, text.c_str(), static_cast<int>(text.size()));
    if (!state.focused) return;  // the selection shows only while focused (no ES_NOHIDESEL)
    if (state.buffer.hasSelection()) drawSelection(dc, origin, metrics.tmHeight, state.buffer);
    const LONG caretX =
        origin.x + textWidth(dc, std::string_view(text).substr(0, state.buffer.caret()));
    fillSystemColor(dc, RECT{caretX, origin.y, caretX + 1, origin.y + metrics.tmHeight},
                    COLOR_WINDOWTEXT);
}

void drawBorder(HWND window, HDC dc, const RECT& client) {
    switch (ownBorder(window)) {
        case Border::sunken:
            sunkenEdge(dc, client);
            break;
        case Border::single:
            frameEdge(dc, client, COLOR_WINDOWTEXT, COLOR_WINDOWTEXT);
            break;
        case Border::none:
            break;
    }
}

}  // namespace

void paintEdit(HWND window, EditState& state) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window, &paint);
    if (dc == nullptr) return;
    RECT client{};
    GetClientRect(window, &client);
    const HBRUSH brush = background(window, dc, IsWindowEnabled(window) != FALSE);
    FillRect(dc, &client, brush);
    {
        const SelectedFont font(dc, fontOrDefault(state.font));
        SetBkMode(dc, TRANSPARENT);
        const RECT area = textArea(window);
        scrollToCaret(dc, area, state);
        drawText(dc, area, state);
        // Text scrolled past the area must not run into the margins or the border.
        const RECT inside = insideBorder(window);
        const RECT leftMargin{inside.left, inside.top, area.left, inside.bottom};
        const RECT rightMargin{area.right, inside.top, inside.right, inside.bottom};
        FillRect(dc, &leftMargin, brush);
        FillRect(dc, &rightMargin, brush);
        drawBorder(window, dc, client);
    }
    EndPaint(window, &paint);
}

size_t positionAt(HWND window, const EditState& state, int x) {
    const WindowDc measuring(window, fontOrDefault(state.font));
    const LONG wanted = x - textArea(window).left + state.scroll;
    const std::string_view text = state.buffer.text();
    size_t best = 0;
    LONG bestDistance = wanted < 0 ? -wanted : wanted;
    for (size_t position = 1; position <= text.size(); ++position) {
        const LONG distance = textWidth(measuring.dc(), text.substr(0, position)) - wanted;
        const LONG absolute = distance < 0 ? -distance : distance;
        if (absolute < bestDistance) {
            best = position;
            bestDistance = absolute;
        }
    }
    return best;
}

}  // namespace simdesk::controls
