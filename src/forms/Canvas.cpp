// TCanvas: drawing with a pen, brush and font on a given device context, or on one that the
// canvas makes when drawing first needs it. Objects are selected when an operation first needs
// them and given back when they change or the context goes.
#include "forms/Graphics.h"

TCanvas::TCanvas() {
    FPen.SetOnChange(TNotifyEvent(this, &TCanvas::PenChanged));
    FFont.SetOnChange(TNotifyEvent(this, &TCanvas::FontChanged));
}

TCanvas::~TCanvas() {
    Deselect();
}

void TCanvas::SetHandle(HDC Value) {
    if (Value == FHandle) return;
    Deselect();
    FHandle = Value;
    FPenPosInDC = false;
}

bool TCanvas::HandleReady() {
    if (FHandle == nullptr) CreateHandle();
    return FHandle != nullptr;
}

void TCanvas::RequirePen() {
    if (FOldPen == nullptr) FOldPen = SelectObject(FHandle, FPen.Handle());
}

void TCanvas::RequireFont() {
    if (FOldFont == nullptr) FOldFont = SelectObject(FHandle, FFont.Handle());
}

void TCanvas::Deselect() {
    PenChanged(nullptr);
    FontChanged(nullptr);
}

// The pen's old object is still alive here: it is deleted once this returns.
void TCanvas::PenChanged(TObject*) {
    if (FOldPen == nullptr) return;
    SelectObject(FHandle, FOldPen);
    FOldPen = nullptr;
}

void TCanvas::FontChanged(TObject*) {
    if (FOldFont == nullptr) return;
    SelectObject(FHandle, FOldFont);
    FOldFont = nullptr;
}

void TCanvas::MoveTo(int X, int Y) {
    FPenPos = POINT{X, Y};
    FPenPosInDC = false;
}

void TCanvas::LineTo(int X, int Y) {
    if (HandleReady()) {
        RequirePen();
        if (!FPenPosInDC) MoveToEx(FHandle, FPenPos.x, FPenPos.y, nullptr);
        ::LineTo(FHandle, X, Y);
        FPenPosInDC = true;
    }
    FPenPos = POINT{X, Y};
}

// FillRect takes its brush as an argument: nothing needs selecting.
void TCanvas::FillRect(const RECT& Rect) {
    if (HandleReady()) ::FillRect(FHandle, &Rect, FBrush.Handle());
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
    if (!HandleReady()) return;
    RequireFont();
    SetTextColor(FHandle, ColorToRGB(FFont.Color()));
    SetBkColor(FHandle, ColorToRGB(FBrush.Color()));
    SetBkMode(FHandle, OPAQUE);
    ::TextOutA(FHandle, X, Y, Text.c_str(), static_cast<int>(Text.size()));
}

SIZE TCanvas::TextExtent(const std::string& Text) {
    SIZE size{0, 0};
    if (HandleReady()) {
        RequireFont();
        GetTextExtentPoint32A(FHandle, Text.c_str(), static_cast<int>(Text.size()), &size);
    }
    return size;
}
