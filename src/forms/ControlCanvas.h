// The canvas of a windowed control outside painting. The first drawing borrows a device
// context of the control's window, and the canvas keeps it, its objects selected, until the
// class library gives every borrowed context back: each time one of its window procedures
// returns. So a handler called outside WM_PAINT draws all of its lines on one context.
#pragma once

#include "forms/Graphics.h"

class TWinControl;

class TControlCanvas : public TCanvas {
  public:
    explicit TControlCanvas(TWinControl& Control);
    ~TControlCanvas() override;

    void FreeHandle();  // gives the borrowed context back, if there is one

    // Gives back the context of every control canvas that holds one.
    static void FreeDeviceContexts() {
        if (FFirstHeld != nullptr) FreeHeldContexts();
    }

  protected:
    void CreateHandle() override;

  private:
    static void FreeHeldContexts();

    // The canvases that hold a borrowed context, linked through FNextHeld: the one piece of
    // state that giving them back needs.
    static inline TControlCanvas* FFirstHeld = nullptr;

    TWinControl& FControl;
    HWND FWindow = nullptr;  // whose context is borrowed
    HDC FBorrowed = nullptr;
    TControlCanvas* FNextHeld = nullptr;
};
