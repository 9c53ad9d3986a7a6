// Painting the "BUTTON" class in the Windows classic look. Check boxes and group boxes ask
// their parent for their background with WM_CTLCOLORSTATIC, as on Windows, so that a form
// can give them its own colour; push buttons always wear the button face.
#include <string>

#include "simdesk/controls/ButtonPaint.h"
#include "simdesk/controls/ControlPaint.h"
#include "simdesk/controls/ControlWindow.h"

namespace simdesk::controls {
namespace {

constexpr int kCheckBoxSize = 13;     // the classic check box square
constexpr int kCheckTextGap = 4;      // between the square and the caption
constexpr int kGroupCaptionLeft = 8;  // where a group box's caption starts

// The parent chooses the brush and may set the text colour; both start as the system's.
HBRUSH staticBackground(HWND window, HDC dc) {
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    const HWND parent = GetParent(window);
    HBRUSH brush = nullptr;
    if (parent != nullptr) {
        brush = reinterpret_cast<HBRUSH>(SendMessageA(parent, WM_CTLCOLORSTATIC,
                                                      reinterpret_cast<WPARAM>(dc),
                                                      reinterpret_cast<LPARAM>(window)));
    }
    return brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE);
}

void drawCaption(HDC dc, const std::string& text, RECT rect, UINT format) {
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_SINGLELINE);
}

void paintPush(HDC dc, RECT rect, const ButtonLook& look, const std::string& text, bool enabled) {
    if (look.kind == ButtonKind::defaultPush || look.pushed) {
        rect = frameEdge(dc, rect, COLOR_3DDKSHADOW, COLOR_3DDKSHADOW);
    }
    rect =
        look.pushed ? frameEdge(dc, rect, COLOR_BTNSHADOW, COLOR_BTNSHADOW) : raisedEdge(dc, rect);
    fillSystemColor(dc, rect, COLOR_BTNFACE);
    SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    if (look.pushed) rect = RECT{rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1};
    drawCaption(dc, text, rect, DT_CENTER | DT_VCENTER);
}

// The classic tick: seven columns, three pixels tall, falling then rising.
void drawTick(HDC dc, const RECT& inside) {
    constexpr int kTops[] = {3, 4, 5, 4, 3, 2, 1};
    const HBRUSH ink = GetSysColorBrush(COLOR_WINDOWTEXT);
    for (int column = 0; column < 7; ++column) {
        const LONG x = inside.left + 1 + column;
        const LONG top = inside.top + kTops[column];
        const RECT stroke{x, top, x + 1, top + 3};
        FillRect(dc, &stroke, ink);
    }
}

void paintCheck(HWND window, HDC dc, const RECT& client, const ButtonLook& look,
                const std::string& text, bool enabled) {
    FillRect(dc, &client, staticBackground(window, dc));
    const LONG boxTop = client.top + (client.bottom - client.top - kCheckBoxSize) / 2;
    const RECT box{client.left, boxTop, client.left + kCheckBoxSize, boxTop + kCheckBoxSize};
    const RECT inside = sunkenEdge(dc, box);
    fillSystemColor(dc, inside, look.pushed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW);
    if (look.check == BST_CHECKED) drawTick(dc, inside);
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    const RECT caption{box.right + kCheckTextGap, client.top, client.right, client.bottom};
    drawCaption(dc, text, caption, DT_LEFT | DT_VCENTER);
}

void paintGroup(HWND window, HDC dc, const RECT& client, const std::string& text, bool enabled) {
    const HBRUSH background = staticBackground(window, dc);
    FillRect(dc, &client, background);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    etchedFrame(dc,
                RECT{client.left, client.top + metrics.tmHeight / 2, client.right, client.bottom});
    if (text.empty()) return;
    RECT caption{client.left + kGroupCaptionLeft, client.top, client.right, client.bottom};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &caption,
              DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
    const RECT behind{caption.left - 1, caption.top, caption.right + 1, caption.bottom};
    FillRect(dc, &behind, background);  // the frame's top line stops at the caption
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    drawCaption(dc, text, caption, DT_LEFT);
}

}  // namespace

void paintButton(HWND window, const ButtonLook& look) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window, &paint);
    if (dc == nullptr) return;
    RECT client{};
    GetClientRect(window, &client);
    const std::string text = storedText(window);
    const bool enabled = IsWindowEnabled(window) != FALSE;
    {
        const SelectedFont font(dc, fontOrDefault(look.font));
        SetBkMode(dc, TRANSPARENT);
        switch (look.kind) {
            case ButtonKind::push:
            case ButtonKind::defaultPush:
                paintPush(dc, client, look, text, enabled);
                break;
            case ButtonKind::checkBox:
            case ButtonKind::autoCheckBox:
                paintCheck(window, dc, client, look, text, enabled);
                break;
            case ButtonKind::groupBox:
                paintGroup(window, dc, client, text, enabled);
                break;
        }
    }
    EndPaint(window, &paint);
}

}  // namespace simdesk::controls
