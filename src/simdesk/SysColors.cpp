// The system colours of the simulated desktop: the Windows classic ("Windows Standard")
// scheme, by COLOR_ index:
//   0 scroll bar 212,208,200      1 desktop 58,110,165          2 active caption 10,36,106
//   3 inactive caption 128,128,128 4 menu 212,208,200          5 window 255,255,255
//   6 window frame 0,0,0          7 menu text 0,0,0             8 window text 0,0,0
//   9 caption text 255,255,255   10 active border 212,208,200  11 inactive border 212,208,200
//  12 app workspace 128,128,128  13 highlight 10,36,106        14 highlight text 255,255,255
//  15 button face 212,208,200    16 button shadow 128,128,128  17 grey text 128,128,128
//  18 button text 0,0,0          19 inactive caption text 212,208,200
//  20 button highlight 255,255,255 21 3-D dark shadow 64,64,64 22 3-D light 212,208,200
//  23 tooltip text 0,0,0         24 tooltip background 255,255,225
//  25 button alternate face 181,181,181  26 hot-tracked item 0,0,128
//  27 active caption gradient 166,202,240  28 inactive caption gradient 192,192,192
//  29 menu highlight 10,36,106   30 menu bar 212,208,200
#include <array>

#include "simdesk/GdiTable.h"

namespace simdesk {

namespace {

constexpr std::array<COLORREF, 31> kClassicScheme = {
    RGB(212, 208, 200), RGB(58, 110, 165),  RGB(10, 36, 106),   RGB(128, 128, 128),
    RGB(212, 208, 200), RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(0, 0, 0),       RGB(255, 255, 255), RGB(212, 208, 200), RGB(212, 208, 200),
    RGB(128, 128, 128), RGB(10, 36, 106),   RGB(255, 255, 255), RGB(212, 208, 200),
    RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(212, 208, 200),
    RGB(255, 255, 255), RGB(64, 64, 64),    RGB(212, 208, 200), RGB(0, 0, 0),
    RGB(255, 255, 225), RGB(181, 181, 181), RGB(0, 0, 128),     RGB(166, 202, 240),
    RGB(192, 192, 192), RGB(10, 36, 106),   RGB(212, 208, 200)};

}  // namespace

bool systemColor(int index, COLORREF& color) {
    if (index < 0 || static_cast<size_t>(index) >= kClassicScheme.size()) return false;
    color = kClassicScheme[static_cast<size_t>(index)];
    return true;
}

}  // namespace simdesk

// An index with no colour gets Windows' answers: 0, and no brush.
DWORD WINAPI GetSysColor(int nIndex) {
    COLORREF color = 0;
    return simdesk::systemColor(nIndex, color) ? color : 0;
}

HBRUSH WINAPI GetSysColorBrush(int nIndex) {
    return static_cast<HBRUSH>(simdesk::GdiTable::instance().systemColorBrush(nIndex));
}
