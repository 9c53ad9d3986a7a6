// GDI's drawing objects: pens, brushes and fonts made, taken from the stock, selected into
// device contexts and deleted.
#include <algorithm>
#include <cstring>
#include <string>

#include "simdesk/GdiTable.h"

using simdesk::GdiKind;
using simdesk::GdiObject;
using simdesk::GdiTable;
using simdesk::notImplemented;

namespace {

// The dashed and dotted styles are drawn solid: nothing on this desktop draws them, and a
// solid line stands where the dashes would be. PS_INSIDEFRAME differs from PS_SOLID only
// for figures, which Rectangle always draws inside its frame.
bool penStyleDrawn(int style) {
    return style >= PS_SOLID && style <= PS_INSIDEFRAME;
}

// LOGFONT's weights from FW_SEMIBOLD up are drawn with the bold face.
constexpr LONG kBoldFrom = 600;

void checkLogFont(const LOGFONTA& font) {
    const char* call = "CreateFontIndirectA";
    if (font.lfWidth != 0) notImplemented(call, "a character width (lfWidth) other than 0");
    if (font.lfEscapement != 0 || font.lfOrientation != 0)
        notImplemented(call, "rotated text (lfEscapement, lfOrientation)");
    if (font.lfItalic || font.lfUnderline || font.lfStrikeOut)
        notImplemented(call, "italic, underlined or struck-out fonts");
    if (font.lfCharSet != ANSI_CHARSET && font.lfCharSet != DEFAULT_CHARSET)
        notImplemented(call, "character set " + std::to_string(font.lfCharSet));
}

}  // namespace

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
    if (!penStyleDrawn(iStyle)) notImplemented("CreatePen", "style " + std::to_string(iStyle));
    GdiObject object;
    object.kind = GdiKind::pen;
    // A width of 0 is GDI's one-pixel pen.
    object.pen =
        simdesk::PenData{iStyle, std::max(cWidth, 1), simdesk::colorPixel("CreatePen", color)};
    return static_cast<HPEN>(GdiTable::instance().add(object));
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
    GdiObject object;
    object.kind = GdiKind::brush;
    object.brush = simdesk::BrushData{false, simdesk::colorPixel("CreateSolidBrush", color)};
    return static_cast<HBRUSH>(GdiTable::instance().add(object));
}

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* lplf) {
    if (lplf == nullptr) return nullptr;
    checkLogFont(*lplf);
    GdiObject object;
    object.kind = GdiKind::font;
    const char* name = lplf->lfFaceName;
    object.font = simdesk::FontSpec{static_cast<int>(lplf->lfHeight), lplf->lfWeight >= kBoldFrom,
                                    std::string(name, strnlen(name, LF_FACESIZE))};
    return static_cast<HFONT>(GdiTable::instance().add(object));
}

// Only rectangular regions exist here; the corners are put in order, as GDI does.
HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
    GdiObject object;
    object.kind = GdiKind::region;
    object.region = RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    return static_cast<HRGN>(GdiTable::instance().add(object));
}

// OEM_FIXED_FONT (10), ANSI_FIXED_FONT (11), DEVICE_DEFAULT_FONT (14), DEFAULT_PALETTE (15),
// SYSTEM_FIXED_FONT (16), DC_BRUSH (18) and DC_PEN (19) exist on Windows but not here; any
// other index has no object on Windows either, and gets its answer, NULL.
HGDIOBJ WINAPI GetStockObject(int i) {
    if (HGDIOBJ object = GdiTable::instance().stock(i)) return object;
    if ((i >= 10 && i <= 19) && i != 12 && i != 13 && i != 17)
        notImplemented("GetStockObject", "stock object " + std::to_string(i));
    return nullptr;
}

// Returns the object of the same kind that the DC held before, or NULL for a DC or an object
// that is not live.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
    GdiTable& table = GdiTable::instance();
    ++table.selections;
    simdesk::DcState* dc = table.findDc(hdc);
    GdiObject* object = table.find(h);
    if (dc == nullptr || object == nullptr) return nullptr;
    if (object->kind == GdiKind::region) notImplemented("SelectObject", "a region (a clip region)");
    HGDIOBJ* slot = object->kind == GdiKind::pen     ? &dc->pen
                    : object->kind == GdiKind::brush ? &dc->brush
                                                     : &dc->font;
    const HGDIOBJ previous = *slot;
    table.select(h);
    *slot = h;
    table.deselect(previous);
    return previous;
}

// Stock objects are not deleted; an object still selected into a DC goes when the DC lets
// go of it, and its handle names nothing from now on.
BOOL WINAPI DeleteObject(HGDIOBJ ho) {
    return GdiTable::instance().remove(ho) ? TRUE : FALSE;
}
