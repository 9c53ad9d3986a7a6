// TControlCanvas: a device context of the control's window, borrowed when drawing first needs
// it and given back when the class library's window procedure returns, before a paint, or
// when the window goes.
#include "forms/ControlCanvas.h"

#include "forms/Controls.h"

TControlCanvas::TControlCanvas(TWinControl& Control) : FControl(Control) {}

TControlCanvas::~TControlCanvas() {
    FreeHandle();
}

void TControlCanvas::CreateHandle() {
    const HWND window = FControl.Handle();
    const HDC dc = GetDC(window);
    if (dc == nullptr) return;
    FWindow = window;
    FBorrowed = dc;
    FNextHeld = FFirstHeld;
    FFirstHeld = this;
    SetHandle(dc);
}

void TControlCanvas::FreeHandle() {
    if (FBorrowed == nullptr) return;
    for (TControlCanvas** link = &FFirstHeld; *link != nullptr; link = &(*link)->FNextHeld) {
        if (*link == this) {
            *link = FNextHeld;
            break;
        }
    }
    FNextHeld = nullptr;
    // The context gets its own objects back before it goes.
    if (Handle() == FBorrowed) SetHandle(nullptr);
    ReleaseDC(FWindow, FBorrowed);
    FBorrowed = nullptr;
    FWindow = nullptr;
}

void TControlCanvas::FreeHeldContexts() {
    while (FFirstHeld != nullptr) FFirstHeld->FreeHandle();
}
