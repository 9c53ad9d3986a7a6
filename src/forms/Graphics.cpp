// Colours, fonts, pens and brushes: each GDI object is made when first asked for and made
// anew after a change.
#include "forms/Graphics.h"

#include <cstring>

#include "forms/Application.h"
#include "forms/Idents.h"
#include "forms/Registry.h"
#include "forms/SysUtils.h"

COLORREF ColorToRGB(TColor Color) {
    if (Color < 0) return GetSysColor(Color & 0xFF);
    return static_cast<COLORREF>(Color);
}

HDC GetScreenDC() {
    return GetDC(GetDesktopWindow());
}

void ReleaseScreenDC(HDC DC) {
    ReleaseDC(GetDesktopWindow(), DC);
}

TGraphicsObject::~TGraphicsObject() {
    if (FHandle != nullptr) DeleteObject(FHandle);
}

void TGraphicsObject::Changed() {
    HGDIOBJ old = FHandle;
    FHandle = nullptr;
    if (FOnChange.Assigned()) FOnChange(this);
    // Deleted only now: a canvas has given it back by now, and an object still selected into
    // a device context cannot be deleted on Windows.
    if (old != nullptr) DeleteObject(old);
}

// ---- TFont ----

namespace {
int ScreenPixelsPerInch() {
    return Screen != nullptr ? Screen->PixelsPerInch() : 96;
}

TIdentList FontStyleIdents() {
    return {{"fsBold", fsBold},
            {"fsItalic", fsItalic},
            {"fsUnderline", fsUnderline},
            {"fsStrikeOut", fsStrikeOut}};
}
}  // namespace

const TClassInfo& TFont::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TFont>("TFont")
                                     .Integer("Charset", &TFont::SetCharset, CharsetIdents())
                                     .Integer("Color", &TFont::SetColor, ColorIdents())
                                     .Integer("Height", &TFont::SetHeight)
                                     .String("Name", &TFont::SetName)
                                     .Integer("Size", &TFont::SetSize)
                                     .Set("Style", &TFont::SetStyle, FontStyleIdents()));
    return info;
}

void TFont::SetName(const std::string& Value) {
    if (Value == FName || Value.empty()) return;
    FName = Value;
    Changed();
}

void TFont::SetHeight(int Value) {
    if (Value == FHeight) return;
    FHeight = Value;
    Changed();
}

int TFont::Size() const {
    return -MulDivInt(FHeight, 72, ScreenPixelsPerInch());
}

void TFont::SetSize(int Value) {
    SetHeight(-MulDivInt(Value, ScreenPixelsPerInch(), 72));
}

void TFont::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Changed();
}

void TFont::SetCharset(BYTE Value) {
    if (Value == FCharset) return;
    FCharset = Value;
    Changed();
}

void TFont::SetStyle(TFontStyles Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Changed();
}

void TFont::Assign(const TFont& Source) {
    if (&Source == this) return;
    FName = Source.FName;
    FHeight = Source.FHeight;
    FColor = Source.FColor;
    FCharset = Source.FCharset;
    FStyle = Source.FStyle;
    Changed();
}

HFONT TFont::Handle() {
    if (FHandle == nullptr) {
        LOGFONTA font{};
        font.lfHeight = FHeight;
        font.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
        font.lfItalic = FStyle.Contains(fsItalic) ? 1 : 0;
        font.lfUnderline = FStyle.Contains(fsUnderline) ? 1 : 0;
        font.lfStrikeOut = FStyle.Contains(fsStrikeOut) ? 1 : 0;
        font.lfCharSet = FCharset;
        font.lfOutPrecision = OUT_DEFAULT_PRECIS;
        font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        font.lfQuality = DEFAULT_QUALITY;
        font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
        std::strncpy(font.lfFaceName, FName.c_str(), LF_FACESIZE - 1);
        FHandle = CreateFontIndirectA(&font);
    }
    return static_cast<HFONT>(FHandle);
}

// ---- TPen and TBrush ----

void TPen::SetStyle(TPenStyle Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Changed();
}

void TPen::SetWidth(int Value) {
    if (Value == FWidth || Value < 0) return;
    FWidth = Value;
    Changed();
}

void TPen::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Changed();
}

HPEN TPen::Handle() {
    if (FHandle == nullptr) {
        static constexpr int Styles[] = {PS_SOLID,      PS_DASH, PS_DOT,        PS_DASHDOT,
                                         PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};
        FHandle = CreatePen(Styles[FStyle], FWidth, ColorToRGB(FColor));
    }
    return static_cast<HPEN>(FHandle);
}

void TBrush::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Changed();
}

HBRUSH TBrush::Handle() {
    if (FHandle == nullptr) FHandle = CreateSolidBrush(ColorToRGB(FColor));
    return static_cast<HBRUSH>(FHandle);
}
