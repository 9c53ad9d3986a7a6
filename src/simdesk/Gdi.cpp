// Device contexts and GDI's figures: opening and closing a DC on a surface, the pen
// position, lines, filled and framed rectangles, colours and modes, and device capabilities.
// Coordinates are logical: the DC's origin is added, then its clip applies.
#include <algorithm>
#include <string>
#include <utility>

#include "simdesk/DeviceContext.h"
#include "simdesk/GdiTable.h"

namespace simdesk {

// A new DC holds what Windows gives one: the black pen, the white brush, the system font,
// black text on an opaque white background, and the pen at (0, 0).
HDC openDeviceContext(Surface& surface, POINT origin, const RECT& clip,
                      std::vector<std::string>* textsDrawn) {
    GdiTable& table = GdiTable::instance();
    DcState state;
    state.surface = &surface;
    state.origin = origin;
    state.clip = clip;
    state.textsDrawn = textsDrawn;
    state.pen = table.stock(BLACK_PEN);
    state.brush = table.stock(WHITE_BRUSH);
    state.font = table.stock(SYSTEM_FONT);
    return table.openDc(state);
}

void closeDeviceContext(HDC dc) {
    GdiTable::instance().closeDc(dc);
}

DcState* findDc(HDC dc) {
    return GdiTable::instance().findDc(dc);
}

const PenData& selectedPen(const DcState& dc) {
    return GdiTable::instance().held(dc.pen).pen;
}

const BrushData& selectedBrush(const DcState& dc) {
    return GdiTable::instance().held(dc.brush).brush;
}

const FontSpec& selectedFont(const DcState& dc) {
    return GdiTable::instance().held(dc.font).font;
}

POINT toSurface(const DcState& dc, POINT logical) {
    return POINT{logical.x + dc.origin.x, logical.y + dc.origin.y};
}

RECT toSurface(const DcState& dc, const RECT& logical) {
    return RECT{logical.left + dc.origin.x, logical.top + dc.origin.y, logical.right + dc.origin.x,
                logical.bottom + dc.origin.y};
}

// The top byte of a COLORREF selects a palette entry (PALETTEINDEX, 0x01) or the nearest
// palette colour (PALETTERGB, 0x02); on this true-colour desktop the latter is the colour
// itself and the former has no palette to index.
Pixel colorPixel(const char* call, COLORREF color) {
    const COLORREF kind = color >> 24;
    if (kind != 0 && kind != 2)
        notImplemented(call, "palette colours (COLORREF " + std::to_string(color) + ")");
    return pixelFromColorref(color);
}

}  // namespace simdesk

using simdesk::DcState;

namespace {

// FillRect also takes (HBRUSH)(COLOR_x + 1): the system colour of index x.
bool brushColor(HBRUSH brush, simdesk::BrushData& data) {
    const auto value = reinterpret_cast<uintptr_t>(brush);
    COLORREF color = 0;
    if (value >= 1 && simdesk::systemColor(static_cast<int>(value - 1), color)) {
        data = simdesk::BrushData{false, simdesk::pixelFromColorref(color)};
        return true;
    }
    const simdesk::GdiObject* object =
        simdesk::GdiTable::instance().find(brush, simdesk::GdiKind::brush);
    if (object == nullptr) return false;
    data = object->brush;
    return true;
}

RECT normalized(int left, int top, int right, int bottom) {
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
}

}  // namespace

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
    DcState* dc = simdesk::findDc(hdc);
    if (dc == nullptr) return FALSE;
    if (lppt != nullptr) *lppt = dc->position;
    dc->position = POINT{x, y};
    return TRUE;
}

// Draws from the pen position up to, not including, (x, y), and moves the pen there.
BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    DcState* dc = simdesk::findDc(hdc);
    if (dc == nullptr) return FALSE;
    const simdesk::PenData& pen = simdesk::selectedPen(*dc);
    const POINT to{x, y};
    if (pen.style != PS_NULL) {
        simdesk::drawLine(*dc->surface, simdesk::toSurface(*dc, dc->position),
                          simdesk::toSurface(*dc, to), pen.width, pen.color, dc->clip);
    }
    dc->position = to;
    return TRUE;
}

// Fills left to right - 1 and top to bottom - 1, as every GDI rectangle does.
int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
    DcState* dc = simdesk::findDc(hDC);
    simdesk::BrushData brush;
    if (dc == nullptr || lprc == nullptr || !brushColor(hbr, brush)) return 0;
    if (!brush.hollow)
        simdesk::fillRect(*dc->surface, simdesk::toSurface(*dc, *lprc), brush.color, dc->clip);
    return 1;
}

// The pen frames the rectangle from the inside and the brush fills what the frame leaves.
// A pen wider than one pixel stays inside as well, as PS_INSIDEFRAME does on Windows (where
// a wide PS_SOLID pen would straddle the edge). With the null pen GDI fills one pixel less to
// the right and below, a documented quirk.
BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DcState* dc = simdesk::findDc(hdc);
    if (dc == nullptr) return FALSE;
    const simdesk::PenData& pen = simdesk::selectedPen(*dc);
    const simdesk::BrushData& brush = simdesk::selectedBrush(*dc);
    RECT rect = simdesk::toSurface(*dc, normalized(left, top, right, bottom));
    RECT inside = rect;
    if (pen.style == PS_NULL) {
        --inside.right;
        --inside.bottom;
    } else {
        simdesk::frameRect(*dc->surface, rect, pen.width, pen.color, dc->clip);
        inside = RECT{rect.left + pen.width, rect.top + pen.width, rect.right - pen.width,
                      rect.bottom - pen.width};
    }
    if (!brush.hollow) simdesk::fillRect(*dc->surface, inside, brush.color, dc->clip);
    return TRUE;
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
    DcState* dc = simdesk::findDc(hdc);
    if (dc == nullptr) return CLR_INVALID;
    simdesk::colorPixel("SetTextColor", color);
    return std::exchange(dc->textColor, color);
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
    DcState* dc = simdesk::findDc(hdc);
    if (dc == nullptr) return CLR_INVALID;
    simdesk::colorPixel("SetBkColor", color);
    return std::exchange(dc->backgroundColor, color);
}

// Returns the previous mode, or 0 for a DC that is not live or a mode that is neither
// TRANSPARENT nor OPAQUE.
int WINAPI SetBkMode(HDC hdc, int mode) {
    DcState* dc = simdesk::findDc(hdc);
    if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    return std::exchange(dc->backgroundMode, mode);
}

// The system's pixels per inch, as Windows gives every DC of the screen whatever the window's
// own DPI: a per-monitor aware program asks GetDpiForWindow for that.
int WINAPI GetDeviceCaps(HDC hdc, int index) {
    if (index != LOGPIXELSX && index != LOGPIXELSY)
        simdesk::notImplemented("GetDeviceCaps", "index " + std::to_string(index));
    return simdesk::findDc(hdc) != nullptr ? static_cast<int>(GetDpiForSystem()) : 0;
}
