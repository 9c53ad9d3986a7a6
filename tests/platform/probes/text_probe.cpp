// Probe of text measures: for "MS Sans Serif" at the heights that the program's designs and
// their scaling ask for, plain and bold, the text metrics, the width of every character from
// the space up and the extents of the captions that the forms lay out. The one probe that
// logs text metrics: both platforms draw this face from Wine's own bitmap font.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "ProbeLog.h"

namespace {

// LONG is long on Windows and int on the simulated desktop.
long wide(LONG value) {
    return static_cast<long>(value);
}

int widthOf(HDC dc, const char* text) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
    return static_cast<int>(size.cx);
}

// The widths of the characters from `first` on, 32 to a line.
void logWidths(HDC dc, int first) {
    char line[32 * 4 + 1] = "";
    size_t used = 0;
    for (int code = first; code < first + 32; ++code) {
        const char text[2] = {static_cast<char>(code), '\0'};
        used += static_cast<size_t>(
            std::snprintf(line + used, sizeof line - used, " %d", widthOf(dc, text)));
    }
    probe::log("  widths from %d:%s", first, line);
}

void measure(HDC dc, int height, bool bold) {
    LOGFONTA logFont{};
    logFont.lfHeight = height;
    logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfQuality = DEFAULT_QUALITY;
    std::strcpy(logFont.lfFaceName, "MS Sans Serif");
    const HFONT font = CreateFontIndirectA(&logFont);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    probe::log("height %d%s: cell %ld ascent %ld descent %ld leading %ld average %ld max %ld",
               height, bold ? " bold" : "", wide(metrics.tmHeight), wide(metrics.tmAscent),
               wide(metrics.tmDescent), wide(metrics.tmInternalLeading),
               wide(metrics.tmAveCharWidth), wide(metrics.tmMaxCharWidth));
    for (int first = ' '; first < 256; first += 32) logWidths(dc, first);
    for (const char* text : {"Buy", "Monitor", "Options", "Exit", "State:", "Side:", "Open",
                             "Close", "Right", "Height on Desktop", "Width on Desktop",
                             "Open speed", "Close speed", "AutoHide", "Moveable", "Apply"}) {
        probe::log("  \"%s\" %d", text, widthOf(dc, text));
    }
    SelectObject(dc, previous);
    DeleteObject(font);
}

}  // namespace

void runProbe() {
    probe::setQuiet(true);
    const HWND window = probe::makeWindow("A", 0, WS_POPUP, 0, 0, 100, 100);
    const HDC dc = GetDC(window);
    for (bool bold : {false, true}) {
        for (int height : {-10, -11, -13, -16, -17, -20, 13, 16, 17}) measure(dc, height, bold);
    }
    ReleaseDC(window, dc);
    DestroyWindow(window);
}
