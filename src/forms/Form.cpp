// TForm: frame and stacking from BorderStyle, BorderIcons and FormStyle; client size; showing,
// hiding and closing; painting through OnPaint on the form's canvas.
#include "forms/Forms.h"

#include "forms/Application.h"
#include "forms/Idents.h"
#include "forms/Menus.h"
#include "forms/Registry.h"

namespace {

struct TFrameStyle {
    DWORD Style;
    DWORD ExStyle;
};

TFrameStyle FrameStyleOf(TFormBorderStyle Border, TBorderIcons Icons, TFormStyle FormStyle) {
    TFrameStyle frame{WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0};
    switch (Border) {
        case bsNone:
            frame.Style |= WS_POPUP;
            break;
        case bsSingle:
            frame.Style |= WS_CAPTION | WS_BORDER;
            break;
        case bsSizeable:
            frame.Style |= WS_CAPTION | WS_THICKFRAME;
            break;
        case bsDialog:
            frame.Style |= WS_POPUP | WS_CAPTION;
            frame.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
            break;
    }
    if (Border != bsNone && Icons.Contains(biSystemMenu)) {
        frame.Style |= WS_SYSMENU;
        if (Border == bsSingle || Border == bsSizeable) {
            if (Icons.Contains(biMinimize)) frame.Style |= WS_MINIMIZEBOX;
            if (Icons.Contains(biMaximize)) frame.Style |= WS_MAXIMIZEBOX;
        }
    }
    if (FormStyle == fsStayOnTop) frame.ExStyle |= WS_EX_TOPMOST;
    return frame;
}

}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetColor(clBtnFace);
    SetVisible(false);
    TControl::SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
    Destroying();
    DestroyHandle();
    // The components go while the form is still whole, so that one that hooked the form
    // (its window procedure, its OnMouseDown) can put things back on it.
    DestroyComponents();
    FCanvas.reset();
}

void TForm::BeforeDestruction() {
    Destroying();
    DestroyHandle();
}

const TClassInfo& TForm::ClassInfo() {
    static const TClassInfo info(
        TClassBuilder<TForm>("TForm", TWinControl::ClassInfo())
            .Enumeration("BorderStyle", &TForm::SetBorderStyle,
                         {{"bsNone", bsNone},
                          {"bsSingle", bsSingle},
                          {"bsSizeable", bsSizeable},
                          {"bsDialog", bsDialog}})
            .Set("BorderIcons", &TForm::SetBorderIcons,
                 {{"biSystemMenu", biSystemMenu},
                  {"biMinimize", biMinimize},
                  {"biMaximize", biMaximize}})
            .String("Caption", &TForm::SetCaption)
            .Integer("ClientWidth", &TForm::SetClientWidth)
            .Integer("ClientHeight", &TForm::SetClientHeight)
            .Enumeration("FormStyle", &TForm::SetFormStyle,
                         {{"fsNormal", fsNormal}, {"fsStayOnTop", fsStayOnTop}})
            .Enumeration("Position", &TForm::SetPosition,
                         {{"poDesigned", poDesigned},
                          {"poScreenCenter", poScreenCenter},
                          {"poDesktopCenter", poDesktopCenter},
                          {"poMainFormCenter", poMainFormCenter}})
            .Boolean("Scaled", &TForm::SetScaled)
            .Integer("PixelsPerInch", &TForm::SetPixelsPerInch)
            .Integer("TextHeight", &TForm::SetTextHeight)
            .Event("OnClick", &TForm::SetOnClick)
            .Event("OnShow", &TForm::SetOnShow)
            .Event("OnPaint", &TForm::SetOnPaint));
    return info;
}

void TForm::CreateParams(TCreateParams& Params) {
    TFrameStyle frame = FrameStyleOf(FBorderStyle, FBorderIcons, FFormStyle);
    Params.ClassName = "TForm";
    Params.OwnClass = true;
    Params.ClassStyle = CS_DBLCLKS;
    if (Application != nullptr) Params.ClassIcon = Application->Icon();
    Params.Style = frame.Style;  // never WS_VISIBLE: showing goes through Show
    if (!Enabled()) Params.Style |= WS_DISABLED;
    Params.ExStyle = frame.ExStyle;
    Params.X = FLeft;
    Params.Y = FTop;
    Params.Width = FWidth;
    Params.Height = FHeight;
    // Owned by the application's window, so that the form has no taskbar button.
    Params.WndParent = Application != nullptr ? Application->Handle() : nullptr;
}

SIZE TForm::FrameSize() const {
    if (FHandle != nullptr) {
        RECT window{};
        RECT client{};
        GetWindowRect(FHandle, &window);
        GetClientRect(FHandle, &client);
        return SIZE{(window.right - window.left) - client.right,
                    (window.bottom - window.top) - client.bottom};
    }
    TFrameStyle frame = FrameStyleOf(FBorderStyle, FBorderIcons, FFormStyle);
    RECT rect{0, 0, 100, 100};
    AdjustWindowRectEx(&rect, frame.Style, FALSE, frame.ExStyle);
    return SIZE{(rect.right - rect.left) - 100, (rect.bottom - rect.top) - 100};
}

int TForm::ClientWidth() const {
    if (FHandle != nullptr) return TWinControl::ClientWidth();
    return FWidth - FrameSize().cx;
}

int TForm::ClientHeight() const {
    if (FHandle != nullptr) return TWinControl::ClientHeight();
    return FHeight - FrameSize().cy;
}

void TForm::SetClientWidth(int Value) {
    // While a design is read, the frame may still change: the size is applied again once
    // the whole design is in.
    if (ComponentState().Contains(csLoading)) FLoadedClientWidth = Value;
    SetWidth(Value + FrameSize().cx);
}

void TForm::SetClientHeight(int Value) {
    if (ComponentState().Contains(csLoading)) FLoadedClientHeight = Value;
    SetHeight(Value + FrameSize().cy);
}

void TForm::SetBorderStyle(TFormBorderStyle Value) {
    if (Value == FBorderStyle) return;
    FBorderStyle = Value;
    RecreateStyle();
}

void TForm::SetBorderIcons(TBorderIcons Value) {
    if (Value == FBorderIcons) return;
    FBorderIcons = Value;
    RecreateStyle();
}

void TForm::SetFormStyle(TFormStyle Value) {
    if (Value == FFormStyle) return;
    FFormStyle = Value;
    if (FHandle != nullptr) {
        SetWindowPos(FHandle, Value == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

TCanvas* TForm::Canvas() {
    if (!FCanvas) FCanvas = std::make_unique<TControlCanvas>(*this);
    return FCanvas.get();
}

void TForm::PaintWindow(HDC DC) {
    Canvas();
    // A context borrowed before the paint goes back; the paint's own takes its place.
    FCanvas->FreeHandle();
    TCanvas* canvas = FCanvas.get();
    HDC previous = canvas->Handle();
    canvas->SetHandle(DC);
    canvas->Font()->Assign(*Font());
    canvas->Brush()->SetColor(Color());
    if (OnPaint().Assigned()) OnPaint()(this);
    canvas->SetHandle(previous);
}

void TForm::Show() {
    SetVisible(true);
    BringToFront();
}

void TForm::BringToFront() {
    if (FHandle == nullptr || !Visible()) return;
    SetWindowPos(FHandle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TForm::Close() {
    if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
    } else {
        Hide();
    }
}

void TForm::VisibleChanged() {
    // A form that a design makes visible shows once its design is in (Loaded).
    if (ComponentState().Contains(csLoading) || Destroyed()) return;
    if (!Visible()) {
        if (FHandle != nullptr) ShowWindow(FHandle, SW_HIDE);
        return;
    }
    HandleNeeded();
    ApplyPosition();
    if (OnShow().Assigned()) OnShow()(this);
    if (Visible() && FHandle != nullptr) ShowWindow(FHandle, SW_SHOW);
}

void TForm::ApplyPosition() {
    if (FPositionApplied) return;
    FPositionApplied = true;
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    switch (FPosition) {
        case poDesigned:
            return;
        case poScreenCenter:
            break;
        case poDesktopCenter:
            SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
            break;
        case poMainFormCenter: {
            TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
            if (main == nullptr || main == this) break;
            area = main->BoundsRect();
            break;
        }
    }
    SetBounds(area.left + ((area.right - area.left) - FWidth) / 2,
              area.top + ((area.bottom - area.top) - FHeight) / 2, FWidth, FHeight);
}

void TForm::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_CLOSE:
            // Closing hides the form or ends the application; the window stays.
            if (!Destroyed()) Close();
            Message.Result = 0;
            return;
        case CM_DIALOGKEY:
            Message.Result = DialogKey(Message.WParam) ? 1 : 0;
            return;
        case WM_DPICHANGED:
            DpiChanged(Message);
            return;
        case WM_DESTROY:
            // A borrowed context goes back while its window still exists.
            if (FCanvas) FCanvas->FreeHandle();
            TWinControl::WndProc(Message);
            return;
        default:
            TWinControl::WndProc(Message);
            return;
    }
}
