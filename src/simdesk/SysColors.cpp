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
// With high contrast on, one of two schemes of our own in the manner of Windows' "High
// Contrast Black" and "High Contrast White": white text on black faces and windows, or black
// text on white, with a coloured highlight and grey text.
#include <array>

#include "simdesk/DesktopState.h"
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

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(128, 128, 128);

// Light on black: faces, windows and the desktop black, their text and highlights white.
constexpr std::array<COLORREF, 31> kHighContrastBlack = {kBlack,
                                                         kBlack,
                                                         RGB(128, 0, 128),
                                                         RGB(0, 128, 0),
                                                         kBlack,
                                                         kBlack,
                                                         kWhite,
                                                         kWhite,
                                                         kWhite,
                                                         kWhite,
                                                         kGrey,
                                                         kGrey,
                                                         kBlack,
                                                         RGB(128, 0, 128),
                                                         kWhite,
                                                         kBlack,
                                                         kGrey,
                                                         RGB(0, 255, 0),
                                                         kWhite,
                                                         kWhite,
                                                         kWhite,
                                                         kWhite,
                                                         kWhite,
                                                         kWhite,
                                                         kBlack,
                                                         RGB(192, 192, 192),
                                                         RGB(128, 128, 255),
                                                         RGB(128, 0, 128),
                                                         RGB(0, 128, 0),
                                                         RGB(128, 0, 128),
                                                         kBlack};

// Dark on white: faces, windows and the desktop white, their text and shadows black.
constexpr std::array<COLORREF, 31> kHighContrastWhite = {kWhite,
                                                         kWhite,
                                                         kBlack,
                                                         kWhite,
                                                         kWhite,
                                                         kWhite,
                                                         kBlack,
                                                         kBlack,
                                                         kBlack,
                                                         kWhite,
                                                         kGrey,
                                                         kGrey,
                                                         kWhite,
                                                         RGB(55, 0, 110),
                                                         kWhite,
                                                         kWhite,
                                                         kGrey,
                                                         RGB(96, 0, 0),
                                                         kBlack,
                                                         kBlack,
                                                         kWhite,
                                                         kBlack,
                                                         RGB(192, 192, 192),
                                                         kBlack,
                                                         kWhite,
                                                         RGB(192, 192, 192),
                                                         RGB(0, 0, 159),
                                                         kBlack,
                                                         kWhite,
                                                         RGB(55, 0, 110),
                                                         kWhite};

const std::array<COLORREF, 31>& currentScheme() {
    const Desktop* desktop = Desktop::currentOrNull();
    if (desktop == nullptr || !desktop->highContrast()) return kClassicScheme;
    return *desktop->highContrast() == HighContrastScheme::black ? kHighContrastBlack
                                                                 : kHighContrastWhite;
}

}  // namespace

bool systemColor(int index, COLORREF& color) {
    const std::array<COLORREF, 31>& scheme = currentScheme();
    if (index < 0 || static_cast<size_t>(index) >= scheme.size()) return false;
    color = scheme[static_cast<size_t>(index)];
    return true;
}

void systemColorsChanged() {
    GdiTable::instance().recolorSystemBrushes();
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
