// TLabel: text without a window of its own, drawn by its parent and sized to its text.
#include "forms/Registry.h"
#include "forms/StdCtrls.h"

namespace {
constexpr UINT LabelTextFormat = DT_LEFT | DT_NOPREFIX;
}

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    TControl::SetBounds(0, 0, 65, 17);
}

const TClassInfo& TLabel::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TLabel>("TLabel", TGraphicControl::ClassInfo())
                                     .Boolean("AutoSize", &TLabel::SetAutoSize)
                                     .String("Caption", &TLabel::SetCaption)
                                     .Boolean("Transparent", &TLabel::SetTransparent)
                                     .Event("OnClick", &TLabel::SetOnClick));
    return info;
}

void TLabel::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    AdjustBounds();
}

void TLabel::SetTransparent(bool Value) {
    if (Value == FTransparent) return;
    FTransparent = Value;
    Invalidate();
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    AdjustBounds();
}

void TLabel::TextChanged() {
    AdjustBounds();
}

void TLabel::FontChanged() {
    TGraphicControl::FontChanged();
    AdjustBounds();
}

void TLabel::AdjustBounds() {
    if (!FAutoSize || ComponentState().Contains(csLoading)) return;
    // An empty label keeps the height of one line.
    std::string text = FText.empty() ? std::string(" ") : FText;
    HDC dc = GetScreenDC();
    HGDIOBJ oldFont = SelectObject(dc, Font()->Handle());
    RECT rect{0, 0, 0, 0};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              LabelTextFormat | DT_CALCRECT);
    SelectObject(dc, oldFont);
    ReleaseScreenDC(dc);
    SetBounds(FLeft, FTop, rect.right - rect.left, rect.bottom - rect.top);
}

void TLabel::Paint(TCanvas& ParentCanvas) {
    HDC dc = ParentCanvas.Handle();
    if (dc == nullptr) return;
    RECT bounds = BoundsRect();
    if (!FTransparent) {
        HBRUSH brush = CreateSolidBrush(ColorToRGB(Color()));
        FillRect(dc, &bounds, brush);
        DeleteObject(brush);
    }
    HGDIOBJ oldFont = SelectObject(dc, Font()->Handle());
    SetTextColor(dc, ColorToRGB(Font()->Color()));
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, FText.c_str(), static_cast<int>(FText.size()), &bounds, LabelTextFormat);
    SelectObject(dc, oldFont);
}
