// Colours, fonts, pens, brushes and the canvas that draws with them on a device context.
#pragma once

#include <cstdint>
#include <string>

#include "forms/Component.h"
#include "platform/winapi.h"

// A colour: an RGB value (0x00BBGGRR), or a system colour, encoded as the VCL does with the
// high byte 0xFF and the COLOR_ index in the low byte.
using TColor = int32_t;

inline constexpr TColor SystemColor(int index) {
    return static_cast<TColor>(0xFF000000u | static_cast<uint32_t>(index));
}

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindow = SystemColor(COLOR_WINDOW);
inline constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT);
inline constexpr TColor clHighlight = SystemColor(COLOR_HIGHLIGHT);
inline constexpr TColor clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT);
inline constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE);
inline constexpr TColor clBtnShadow = SystemColor(COLOR_BTNSHADOW);
inline constexpr TColor clGrayText = SystemColor(COLOR_GRAYTEXT);
inline constexpr TColor clBtnText = SystemColor(COLOR_BTNTEXT);
inline constexpr TColor clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT);

// The RGB value of a colour; system colours are looked up with GetSysColor.
COLORREF ColorToRGB(TColor Color);

// A device context with the screen's metrics, for measuring text and reading the screen's
// resolution: the desktop window's.
HDC GetScreenDC();
void ReleaseScreenDC(HDC DC);

enum TFontStyleItem { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyleItem>;
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// Common ground of fonts, pens and brushes: one GDI object, made when first needed and made
// again after a change, and a change notification for whoever uses it. The notification comes
// before the old object is deleted, so that a device context holding it can let it go first.
class TGraphicsObject : public TPersistent {
  public:
    ~TGraphicsObject() override;
    void SetOnChange(TNotifyEvent Value) { FOnChange = Value; }

  protected:
    void Changed();  // notifies, then deletes the old GDI object
    HGDIOBJ FHandle = nullptr;

  private:
    TNotifyEvent FOnChange;
};

class TFont : public TGraphicsObject {
  public:
    static const TClassInfo& ClassInfo();

    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value);
    int Height() const { return FHeight; }  // negative: character height in pixels
    void SetHeight(int Value);
    int Size() const;  // points, at the screen's pixels per inch
    void SetSize(int Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    BYTE Charset() const { return FCharset; }
    void SetCharset(BYTE Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    void Assign(const TFont& Source);  // takes every attribute; notifies once
    HFONT Handle();

  private:
    std::string FName = "MS Sans Serif";
    int FHeight = -11;
    TColor FColor = clWindowText;
    BYTE FCharset = DEFAULT_CHARSET;
    TFontStyles FStyle;
};

class TPen : public TGraphicsObject {
  public:
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle Value);
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    HPEN Handle();

  private:
    TPenStyle FStyle = psSolid;
    int FWidth = 1;
    TColor FColor = clBlack;
};

class TBrush : public TGraphicsObject {
  public:
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    HBRUSH Handle();

  private:
    TColor FColor = clWhite;
};

// Draws with its pen, brush and font on a device context. The context is either given
// (SetHandle, as during a paint) or made when drawing first needs one (CreateHandle, as a
// control's canvas borrows its window's outside painting). An object is selected into the
// context when an operation first needs it and stays selected until it changes or the context
// goes, so that a handler drawing many lines selects its pen once. The pen position is the
// canvas's own, so MoveTo and LineTo work the same on any context.
class TCanvas : public TPersistent {
  public:
    TCanvas();
    ~TCanvas() override;  // gives the context its own objects back

    HDC Handle() const { return FHandle; }
    // Draws on Value from now on (nullptr: none); the previous context gets its own objects
    // back first.
    void SetHandle(HDC Value);

    TPen* Pen() { return &FPen; }
    TBrush* Brush() { return &FBrush; }
    TFont* Font() { return &FFont; }
    POINT PenPos() const { return FPenPos; }

    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);  // the end point itself is not drawn
    void FillRect(const RECT& Rect);
    void TextOut(int X, int Y, const std::string& Text);
    SIZE TextExtent(const std::string& Text);
    int TextWidth(const std::string& Text) { return TextExtent(Text).cx; }
    int TextHeight(const std::string& Text) { return TextExtent(Text).cy; }

  protected:
    // Called when drawing finds no context: a canvas that can make one sets it (SetHandle).
    virtual void CreateHandle() {}

  private:
    bool HandleReady();  // a context to draw on, made if need be
    void RequirePen();
    void RequireFont();
    void Deselect();
    void PenChanged(TObject*);
    void FontChanged(TObject*);

    HDC FHandle = nullptr;
    // The context's own objects, kept while ours are selected in their place; nullptr while
    // ours is not selected.
    HGDIOBJ FOldPen = nullptr;
    HGDIOBJ FOldFont = nullptr;
    POINT FPenPos{0, 0};
    bool FPenPosInDC = false;  // the context's current position is FPenPos
    TPen FPen;
    TBrush FBrush;
    TFont FFont;
};
