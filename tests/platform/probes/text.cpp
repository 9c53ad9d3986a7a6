// Probe of text measures: for "MS Sans Serif" at the heights that the program's designs and
// scaling ask for, plain and bold, the text metrics, the width of every character from the
// space up and the extents of the captions that the forms lay out. Written against the
// boundary alone; prints to the file named on its command line or to standard output.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/winapi.h"

namespace {

std::FILE* out = stdout;

// LONG is long on Windows and int on the simulated desktop.
long wide(LONG value) {
    return static_cast<long>(value);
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
    std::fprintf(out,
                 "height %d%s: cell %ld ascent %ld descent %ld leading %ld average %ld max %ld\n",
                 height, bold ? " bold" : "", wide(metrics.tmHeight), wide(metrics.tmAscent),
                 wide(metrics.tmDescent), wide(metrics.tmInternalLeading),
                 wide(metrics.tmAveCharWidth), wide(metrics.tmMaxCharWidth));
    std::fprintf(out, "  widths:");
    for (int code = ' '; code < 256; ++code) {
        const char character = static_cast<char>(code);
        SIZE size{};
        GetTextExtentPoint32A(dc, &character, 1, &size);
        std::fprintf(out, " %ld", wide(size.cx));
    }
    std::fprintf(out, "\n");
    for (const char* text : {"Buy", "Monitor", "Options", "Exit", "State:", "Side:", "Open",
                             "Close", "Right", "Height on Desktop", "Width on Desktop",
                             "Open speed", "Close speed", "AutoHide", "Moveable", "Apply"}) {
        SIZE size{};
        GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
        std::fprintf(out, "  \"%s\" %ld x %ld\n", text, wide(size.cx), wide(size.cy));
    }
    SelectObject(dc, previous);
    DeleteObject(font);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) out = std::fopen(argv[1], "wb");
    if (out == nullptr) return 2;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "TextProbe";
    if (RegisterClassA(&windowClass) == 0) return 1;
    const HWND window = CreateWindowExA(0, "TextProbe", "Text", WS_POPUP, 0, 0, 100, 100, nullptr,
                                        nullptr, windowClass.hInstance, nullptr);
    const HDC dc = GetDC(window);
    for (bool bold : {false, true}) {
        for (int height : {-10, -11, -13, -16, -17, -20, 13, 16, 17}) measure(dc, height, bold);
    }
    ReleaseDC(window, dc);
    DestroyWindow(window);
    if (out != stdout) std::fclose(out);
    return 0;
}
