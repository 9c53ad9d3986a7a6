// The bar's colours, and the user's high-contrast setting they follow.
#include "demo/BarColours.h"

bool HighContrastOn() {
    HIGHCONTRASTA setting{};
    setting.cbSize = sizeof(setting);
    return SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) != FALSE &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

TBarColours BarColours(bool HighContrast) {
    if (HighContrast) return {clBtnFace, clBtnText, clBtnHighlight};
    return {clBlack, TColor{14737632}, clWhite};  // 14737632 is 0xE0E0E0: red, green, blue 224
}
