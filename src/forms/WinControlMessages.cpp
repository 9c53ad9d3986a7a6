// How a windowed control handles its messages: moves followed into Left..Height, painting
// (the control's own drawing, then its controls without a window), mouse presses (capture,
// OnMouseDown, presses on controls without a window), pop-up menus, and the notifications
// of standard controls passed back to them (the platform sends them to the parent).
#include <string>
#include <vector>

#include "forms/Controls.h"
#include "forms/Menus.h"

namespace {
bool IsButtonMessage(UINT Msg) {
    return Msg >= WM_LBUTTONDOWN && Msg <= WM_MBUTTONDBLCLK;
}
}  // namespace

void TWinControl::MainWndProc(TMessage& Message) {
    WndProc(Message);
}

void TWinControl::DefaultHandler(TMessage& Message) {
    if (FHandle == nullptr) return;
    WNDPROC procedure = FDefWndProc != nullptr ? FDefWndProc : DefWindowProcA;
    Message.Result =
        CallWindowProcA(procedure, FHandle, Message.Msg, Message.WParam, Message.LParam);
}

void TWinControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_WINDOWPOSCHANGED:
            DefaultHandler(Message);
            if (FHandle != nullptr) UpdateBounds();
            return;
        case WM_NCDESTROY:
            DefaultHandler(Message);
            FHandle = nullptr;
            return;
        case WM_PAINT:
            HandlePaint(Message);
            return;
        case WM_ERASEBKGND:
            if (FOwnClass) {
                EraseWithColor(Message);
                return;
            }
            break;
        case WM_COMMAND:
            if (Message.LParam != 0) {
                HandleCommand(Message);
                return;
            }
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            DefaultHandler(Message);
            if (!Destroyed()) FocusChanged(Message.Msg == WM_SETFOCUS);
            return;
        case WM_CONTEXTMENU:
            HandleContextMenu(Message);
            return;
        default:
            if (IsButtonMessage(Message.Msg) && HandleMouse(Message)) return;
            break;
    }
    DefaultHandler(Message);
}

bool TWinControl::HandleMouse(TMessage& Message) {
    int x = GET_X_LPARAM(Message.LParam);
    int y = GET_Y_LPARAM(Message.LParam);
    // While this window holds the capture (a press on its own area), every button message is
    // its own, whatever control without a window lies under the pointer: so its release
    // always gives the capture back.
    TControl* control = GetCapture() == FHandle ? nullptr : GraphicControlAt(x, y);
    if (control != nullptr) {
        DefaultHandler(Message);
        control->MouseInput(Message.Msg, Message.WParam, x - control->Left(), y - control->Top());
        return true;
    }
    bool captures = ControlStyle().Contains(csCaptureMouse);
    DefaultHandler(Message);
    if (Destroyed() || FHandle == nullptr) return true;
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // The capture comes first, so that the whole drag that a press may start,
            // OnMouseDown included, reaches this window wherever the pointer goes.
            if (captures) SetCapture(FHandle);
            MouseInput(Message.Msg, Message.WParam, x, y);
            break;
        case WM_LBUTTONUP:
            if (captures) ReleaseCaptureIfHeld();
            break;
        default:
            MouseInput(Message.Msg, Message.WParam, x, y);
            break;
    }
    return true;
}

void TWinControl::EraseWithColor(TMessage& Message) {
    RECT client{};
    GetClientRect(FHandle, &client);
    HBRUSH brush = CreateSolidBrush(ColorToRGB(Color()));
    FillRect(reinterpret_cast<HDC>(Message.WParam), &client, brush);
    DeleteObject(brush);
    Message.Result = 1;
}

void TWinControl::HandlePaint(TMessage& Message) {
    if (!FOwnClass) {
        // A standard control paints itself; controls without a window inside it go on top.
        DefaultHandler(Message);
        bool hasGraphic = false;
        for (TControl* control : FControls) {
            hasGraphic = hasGraphic || dynamic_cast<TGraphicControl*>(control) != nullptr;
        }
        if (hasGraphic && FHandle != nullptr) {
            HDC dc = GetDC(FHandle);
            PaintControls(dc);
            ReleaseDC(FHandle, dc);
        }
        return;
    }
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(FHandle, &paint);
    if (!Destroyed()) {
        PaintWindow(dc);
        PaintControls(dc);
    }
    EndPaint(FHandle, &paint);
    Message.Result = 0;
}

void TWinControl::PaintWindow(HDC) {}

void TWinControl::PaintControls(HDC DC) {
    TCanvas canvas;
    canvas.SetHandle(DC);
    for (TControl* control : FControls) {
        auto* graphic = dynamic_cast<TGraphicControl*>(control);
        if (graphic != nullptr && graphic->Visible()) graphic->Paint(canvas);
    }
    canvas.SetHandle(nullptr);
}

void TWinControl::HandleCommand(TMessage& Message) {
    auto child = reinterpret_cast<HWND>(Message.LParam);
    for (TControl* control : FControls) {
        auto* windowed = dynamic_cast<TWinControl*>(control);
        if (windowed != nullptr && windowed->FHandle == child) {
            if (!windowed->Destroyed()) windowed->CommandNotify(HIWORD(Message.WParam));
            Message.Result = 0;
            return;
        }
    }
    DefaultHandler(Message);
}

void TWinControl::HandleContextMenu(TMessage& Message) {
    TPopupMenu* menu = PopupMenu();
    if (menu == nullptr || !menu->AutoPopup() || Destroyed()) {
        DefaultHandler(Message);
        return;
    }
    int x = GET_X_LPARAM(Message.LParam);
    int y = GET_Y_LPARAM(Message.LParam);
    if (x == -1 && y == -1) {
        // From the keyboard: the menu opens at the middle of the control.
        POINT middle{ClientWidth() / 2, ClientHeight() / 2};
        ClientToScreen(FHandle, &middle);
        x = middle.x;
        y = middle.y;
    }
    menu->SetPopupComponent(this);
    menu->Popup(x, y);
    Message.Result = 0;
}

std::string TWinControl::GetText() const {
    if (FHandle == nullptr) return FText;
    int length = GetWindowTextLengthA(FHandle);
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    int copied = GetWindowTextA(FHandle, buffer.data(), length + 1);
    return std::string(buffer.data(), static_cast<size_t>(copied > 0 ? copied : 0));
}
