// GDI's text: TextOutA and DrawTextA drawing through the DC's font and colours, and the
// font's metrics and extents. Texts drawn are recorded in the DC's list, as shown.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "simdesk/GdiTable.h"

using simdesk::DcState;

namespace {

// One line as DrawTextA shows it: "&x" underlines x, "&&" shows one "&".
struct ShownLine {
    std::string text;
    std::vector<size_t> underlined;  // indices into text
};

ShownLine resolvePrefixes(std::string_view line, bool prefixes) {
    ShownLine shown;
    for (size_t i = 0; i < line.size(); ++i) {
        if (prefixes && line[i] == '&') {
            if (++i == line.size()) break;  // a lone "&" at the end shows nothing
            if (line[i] != '&') shown.underlined.push_back(shown.text.size());
        }
        shown.text += line[i];
    }
    return shown;
}

// Lines end at CR, LF or CR LF.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return lines;
}

// Draws one line with its text cell's top-left at `at` (surface coordinates): the cell
// filled with the background colour when the mode is OPAQUE, then the glyphs and underlines.
void drawLineOfText(const DcState& dc, POINT at, const ShownLine& line, const RECT& clip) {
    const simdesk::FontSpec& font = simdesk::selectedFont(dc);
    const simdesk::TextMetrics metrics = simdesk::measureFont(font);
    const std::string_view text = line.text;
    if (dc.backgroundMode == OPAQUE) {
        const SIZE size = simdesk::measureText(font, text);
        simdesk::fillRect(*dc.surface, RECT{at.x, at.y, at.x + size.cx, at.y + size.cy},
                          simdesk::pixelFromColorref(dc.backgroundColor), clip);
    }
    const simdesk::Pixel ink = simdesk::pixelFromColorref(dc.textColor);
    simdesk::drawText(*dc.surface, at, font, text, ink, clip);
    const LONG underline = at.y + metrics.ascent + 1;
    for (size_t index : line.underlined) {
        const LONG left = at.x + simdesk::measureText(font, text.substr(0, index)).cx;
        const LONG right = left + simdesk::measureText(font, text.substr(index, 1)).cx;
        simdesk::fillRect(*dc.surface, RECT{left, underline, right, underline + 1}, ink, clip);
    }
}

RECT intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

void record(const DcState& dc, std::string text) {
    if (dc.textsDrawn != nullptr && !text.empty()) dc.textsDrawn->push_back(std::move(text));
}

constexpr UINT kDrawTextFormats =
    DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM | DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX;

struct Layout {
    std::vector<ShownLine> lines;
    std::vector<LONG> widths;
    LONG widest = 0;
    LONG lineHeight = 0;
};

Layout layOut(const simdesk::FontSpec& font, std::string_view text, UINT format) {
    Layout layout;
    layout.lineHeight = simdesk::measureFont(font).height;
    const bool prefixes = (format & DT_NOPREFIX) == 0;
    const auto lines =
        (format & DT_SINGLELINE) ? std::vector<std::string_view>{text} : splitLines(text);
    for (std::string_view line : lines) {
        layout.lines.push_back(resolvePrefixes(line, prefixes));
        layout.widths.push_back(simdesk::measureText(font, layout.lines.back().text).cx);
        layout.widest = std::max(layout.widest, layout.widths.back());
    }
    return layout;
}

// DT_VCENTER and DT_BOTTOM only place single lines, as on Windows.
LONG firstLineTop(const RECT& rect, UINT format, LONG lineHeight) {
    if ((format & DT_SINGLELINE) == 0) return rect.top;
    if (format & DT_VCENTER) return rect.top + (rect.bottom - rect.top - lineHeight) / 2;
    if (format & DT_BOTTOM) return rect.bottom - lineHeight;
    return rect.top;
}

LONG lineLeft(const RECT& rect, UINT format, LONG width) {
    if (format & DT_CENTER) return rect.left + (rect.right - rect.left - width) / 2;
    if (format & DT_RIGHT) return rect.right - width;
    return rect.left;
}

std::string joined(const std::vector<ShownLine>& lines) {
    std::string text;
    for (const ShownLine& line : lines) text += (text.empty() ? "" : "\n") + line.text;
    return text;
}

}  // namespace

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
    DcState* dc = simdesk::findDc(hdc);
    if (dc == nullptr || c < 0 || (lpString == nullptr && c > 0)) return FALSE;
    const ShownLine line{std::string(lpString, static_cast<size_t>(c)), {}};
    drawLineOfText(*dc, simdesk::toSurface(*dc, POINT{x, y}), line, dc->clip);
    record(*dc, line.text);
    return TRUE;
}

// Returns the text's height, or with DT_VCENTER or DT_BOTTOM the offset from the
// rectangle's top to the text's bottom. The text is clipped to the rectangle.
int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
    DcState* dc = simdesk::findDc(hdc);
    if (dc == nullptr || lprc == nullptr || lpchText == nullptr) return 0;
    if (format & ~kDrawTextFormats)
        simdesk::notImplemented("DrawTextA", "format flags " + std::to_string(format));
    const size_t length = cchText < 0 ? std::strlen(lpchText) : static_cast<size_t>(cchText);
    const Layout layout = layOut(simdesk::selectedFont(*dc), {lpchText, length}, format);
    const LONG height = layout.lineHeight * static_cast<LONG>(layout.lines.size());
    if (format & DT_CALCRECT) {
        lprc->right = lprc->left + layout.widest;
        lprc->bottom = lprc->top + height;
        return height;
    }
    const LONG top = firstLineTop(*lprc, format, layout.lineHeight);
    const RECT clip = intersection(dc->clip, simdesk::toSurface(*dc, *lprc));
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const POINT at{lineLeft(*lprc, format, layout.widths[i]),
                       top + layout.lineHeight * static_cast<LONG>(i)};
        drawLineOfText(*dc, simdesk::toSurface(*dc, at), layout.lines[i], clip);
    }
    record(*dc, joined(layout.lines));
    return static_cast<int>(top - lprc->top + height);
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
    DcState* dc = simdesk::findDc(hdc);
    if (dc == nullptr || lptm == nullptr) return FALSE;
    const simdesk::FontSpec& font = simdesk::selectedFont(*dc);
    const simdesk::TextMetrics metrics = simdesk::measureFont(font);
    *lptm = TEXTMETRICA{};
    lptm->tmHeight = metrics.height;
    lptm->tmAscent = metrics.ascent;
    lptm->tmDescent = metrics.descent;
    lptm->tmInternalLeading = metrics.internalLeading;
    lptm->tmAveCharWidth = metrics.averageCharWidth;
    lptm->tmMaxCharWidth = metrics.maxCharWidth;
    lptm->tmWeight = font.bold ? FW_BOLD : FW_NORMAL;
    lptm->tmDigitizedAspectX = 96;
    lptm->tmDigitizedAspectY = 96;
    lptm->tmFirstChar = 0x20;
    lptm->tmLastChar = 0xFF;
    lptm->tmDefaultChar = 0x1F;
    lptm->tmBreakChar = 0x20;
    // TMPF_FIXED_PITCH (set for variable pitch, as GDI names it), TMPF_VECTOR, TMPF_TRUETYPE
    // and FF_SWISS: DejaVu Sans is a proportional TrueType sans-serif.
    lptm->tmPitchAndFamily = 0x01 | 0x02 | 0x04 | 0x20;
    lptm->tmCharSet = ANSI_CHARSET;
    return TRUE;
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
    DcState* dc = simdesk::findDc(hdc);
    if (dc == nullptr || psizl == nullptr || c < 0 || (lpString == nullptr && c > 0)) return FALSE;
    *psizl = simdesk::measureText(simdesk::selectedFont(*dc),
                                  std::string_view(lpString, static_cast<size_t>(c)));
    return TRUE;
}
