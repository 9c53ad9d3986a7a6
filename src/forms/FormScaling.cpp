// What a form does once its stored design is in: scaling a design made at another screen
// resolution or with another font height to this screen, applying the designed client size
// now that the frame is known, and showing a form that the design makes visible; and scaling
// it again when its window's DPI changes.
#include "forms/Application.h"
#include "forms/Forms.h"
#include "forms/SysUtils.h"

namespace {

int ScreenPixels() {
    if (Screen != nullptr) return Screen->PixelsPerInch();
    HDC dc = GetScreenDC();
    int pixels = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseScreenDC(dc);
    return pixels;
}

// The height of the font's text, as a form measures it: the height of "0".
int MeasureTextHeight(TFont& Font) {
    HDC dc = GetScreenDC();
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.Font()->Assign(Font);
    int height = canvas.TextHeight("0");
    canvas.SetHandle(nullptr);
    ReleaseScreenDC(dc);
    return height;
}

void ScaleControl(TControl& Control, int M, int D) {
    Control.SetBounds(MulDivInt(Control.Left(), M, D), MulDivInt(Control.Top(), M, D),
                      MulDivInt(Control.Width(), M, D), MulDivInt(Control.Height(), M, D));
    if (!Control.ParentFont()) Control.Font()->SetHeight(MulDivInt(Control.Font()->Height(), M, D));
    if (auto* windowed = dynamic_cast<TWinControl*>(&Control)) {
        for (int i = 0; i < windowed->ControlCount(); ++i)
            ScaleControl(*windowed->Controls(i), M, D);
    }
}

}  // namespace

// A resolution below 36 pixels per inch is no screen's: taken at its word it would blow the
// form up a hundredfold.
void TForm::SetPixelsPerInch(int Value) {
    if (Value == 0 || Value >= 36) FPixelsPerInch = Value;
}

void TForm::Loaded() {
    TWinControl::Loaded();
    if (FScaled && FPixelsPerInch > 0 && FTextHeight > 0) ScaleToScreen();
    if (FLoadedClientWidth >= 0) SetWidth(FLoadedClientWidth + FrameSize().cx);
    if (FLoadedClientHeight >= 0) SetHeight(FLoadedClientHeight + FrameSize().cy);
    FLoadedClientWidth = -1;
    FLoadedClientHeight = -1;
    if (Visible()) VisibleChanged();
}

void TForm::ScaleToScreen() {
    int screenPixels = ScreenPixels();
    if (FPixelsPerInch != screenPixels) {
        Font()->SetHeight(MulDivInt(Font()->Height(), screenPixels, FPixelsPerInch));
        FPixelsPerInch = screenPixels;
    }
    int textHeight = MeasureTextHeight(*Font());
    if (textHeight <= 0 || textHeight == FTextHeight) return;
    int clientWidth = FLoadedClientWidth >= 0 ? FLoadedClientWidth : ClientWidth();
    int clientHeight = FLoadedClientHeight >= 0 ? FLoadedClientHeight : ClientHeight();
    for (int i = 0; i < ControlCount(); ++i) ScaleControl(*Controls(i), textHeight, FTextHeight);
    FLoadedClientWidth = MulDivInt(clientWidth, textHeight, FTextHeight);
    FLoadedClientHeight = MulDivInt(clientHeight, textHeight, FTextHeight);
    FTextHeight = textHeight;
}

// The new DPI is in both words of wParam; lParam points to the rectangle that the system
// suggests, or is 0 in a message that carries none (one posted across programs, whose
// pointers mean nothing here). A scaled form takes the suggested rectangle, or keeps its place
// at the scaled size; a form that is not scaled keeps its size and takes the suggested place.
void TForm::DpiChanged(TMessage& Message) {
    Message.Result = 0;
    const int dpi = LOWORD(Message.WParam);
    const auto* suggested = reinterpret_cast<const RECT*>(Message.LParam);
    const bool scale = FScaled && dpi >= 36 && FPixelsPerInch > 0 && dpi != FPixelsPerInch;
    int width = Width();
    int height = Height();
    if (scale) {
        const int from = FPixelsPerInch;
        Font()->SetHeight(MulDivInt(Font()->Height(), dpi, from));
        for (int i = 0; i < ControlCount(); ++i) ScaleControl(*Controls(i), dpi, from);
        width = MulDivInt(width, dpi, from);
        height = MulDivInt(height, dpi, from);
        FPixelsPerInch = dpi;
    }
    if (suggested != nullptr) {
        SetBounds(suggested->left, suggested->top,
                  scale ? suggested->right - suggested->left : width,
                  scale ? suggested->bottom - suggested->top : height);
    } else if (scale) {
        SetBounds(Left(), Top(), width, height);
    }
}
