// TCanvas: drawing with a pen, brush and font on a given device context, or on one borrowed
// for the call. The GDI objects are selected for each call and deselected after it, so that
// a changed pen or font can always be deleted.
#include "forms/Graphics.h"

class TCanvas::TDrawing {
  public:
    explicit TDrawing(TCanvas& Canvas) : FCanvas(Canvas), FBorrowed(Canvas.FHandle == nullptr) {
        DC = FBorrowed ? Canvas.BorrowDC() : Canvas.FHandle;
        if (DC == nullptr) return;
        FOldPen = SelectObject(DC, Canvas.FPen.Handle());
        FOldBrush = SelectObject(DC, Canvas.FBrush.Handle());
        FOldFont = SelectObject(DC, Canvas.FFont.Handle());
    }
    ~TDrawing() {
        if (DC == nullptr) return;
        SelectObject(DC, FOldPen);
        SelectObject(DC, FOldBrush);
        SelectObject(DC, FOldFont);
        if (FBorrowed) FCanvas.ReturnDC(DC);
    }
    TDrawing(const TDrawing&) = delete;
    TDrawing& operator=(const TDrawing&) = delete;

    HDC DC = nullptr;

  private:
    TCanvas& FCanvas;
    bool FBorrowed;
    HGDIOBJ FOldPen = nullptr;
    HGDIOBJ FOldBrush = nullptr;
    HGDIOBJ FOldFont = nullptr;
};

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

void TCanvas::SetHandle(HDC Value) {
    FHandle = Value;
}

void TCanvas::MoveTo(int X, int Y) {
    FPenPos = POINT{X, Y};
}

void TCanvas::LineTo(int X, int Y) {
    TDrawing drawing(*this);
    if (drawing.DC != nullptr) {
        MoveToEx(drawing.DC, FPenPos.x, FPenPos.y, nullptr);
        ::LineTo(drawing.DC, X, Y);
    }
    FPenPos = POINT{X, Y};
}

void TCanvas::FillRect(const RECT& Rect) {
    TDrawing drawing(*this);
    if (drawing.DC != nullptr) ::FillRect(drawing.DC, &Rect, FBrush.Handle());
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
    TDrawing drawing(*this);
    if (drawing.DC == nullptr) return;
    SetTextColor(drawing.DC, ColorToRGB(FFont.Color()));
    SetBkColor(drawing.DC, ColorToRGB(FBrush.Color()));
    SetBkMode(drawing.DC, OPAQUE);
    ::TextOutA(drawing.DC, X, Y, Text.c_str(), static_cast<int>(Text.size()));
}

SIZE TCanvas::TextExtent(const std::string& Text) {
    SIZE size{0, 0};
    TDrawing drawing(*this);
    if (drawing.DC != nullptr) {
        GetTextExtentPoint32A(drawing.DC, Text.c_str(), static_cast<int>(Text.size()), &size);
    }
    return size;
}
