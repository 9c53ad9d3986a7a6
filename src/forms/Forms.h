// TForm: a top-level window built from its stored design, owned by the application's window
// (so it has no taskbar button of its own), with a frame chosen by BorderStyle and a canvas.
#pragma once

#include <memory>

#include "forms/ControlCanvas.h"
#include "forms/Controls.h"

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TBorderIconItem { biSystemMenu, biMinimize, biMaximize };
using TBorderIcons = TSet<TBorderIconItem>;
enum TFormStyle { fsNormal, fsStayOnTop };
enum TPosition { poDesigned, poScreenCenter, poDesktopCenter, poMainFormCenter };

class TForm : public TWinControl {
  public:
    // An empty form; forms with a stored design are made with CreateDesignedForm<T> (or the
    // application's CreateForm), which reads the design once the class is complete.
    explicit TForm(TComponent* AOwner);
    // Destroys the form's window before anything else, then its components (controls
    // included), the last created first.
    ~TForm() override;
    // The window goes already here when the owner destroys the form: its destruction moves
    // the activation and so runs other forms' handlers, which may reach this form's own
    // fields; a derived form's part is gone by the time ~TForm runs.
    void BeforeDestruction() override;

    static const TClassInfo& ClassInfo();

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }

    // A design remembers the screen it was made on (PixelsPerInch) and how tall its font's
    // text stood there (TextHeight). With Scaled on, loading it on another screen grows the
    // font with the screen's resolution and every place and size with the new text height, so
    // the layout keeps its proportions to the text.
    // When the window's DPI changes (WM_DPICHANGED), a scaled form scales its font, places
    // and sizes by the new DPI over PixelsPerInch, which becomes the new DPI.
    bool Scaled() const { return FScaled; }
    void SetScaled(bool Value) { FScaled = Value; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    // Values from 1 to 35 (and below 0) are ignored; 0 means none (no scaling).
    void SetPixelsPerInch(int Value);
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value) { FTextHeight = Value; }

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);

    const TNotifyEvent& OnShow() const { return FOnShow; }
    void SetOnShow(TNotifyEvent Value) { FOnShow = Value; }
    // Raised to paint the client area; others may call it directly, with a null sender.
    const TNotifyEvent& OnPaint() const { return FOnPaint; }
    void SetOnPaint(TNotifyEvent Value) { FOnPaint = Value; }

    TCanvas* Canvas();

    void Show();   // visible and brought to the front
    void Close();  // the main form's close ends the application; any other form hides
    void BringToFront();

    void Loaded() override;

  protected:
    void CreateParams(TCreateParams& Params) override;
    void WndProc(TMessage& Message) override;
    void PaintWindow(HDC DC) override;
    void VisibleChanged() override;

  private:
    friend class TDesignReader;
    // CM_DIALOGKEY: Return clicks the focused button or else the default one, Escape the
    // cancel button; whether a button took the key.
    bool DialogKey(WPARAM Key);
    void ScaleToScreen();
    void DpiChanged(TMessage& Message);
    void ApplyPosition();
    SIZE FrameSize() const;  // outer size minus client size

    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TFormStyle FFormStyle = fsNormal;
    TPosition FPosition = poDesigned;
    bool FScaled = true;
    int FPixelsPerInch = 96;
    int FTextHeight = 0;
    int FLoadedClientWidth = -1;  // asked for while loading, applied once the frame is known
    int FLoadedClientHeight = -1;
    bool FPositionApplied = false;
    TNotifyEvent FOnShow;
    TNotifyEvent FOnPaint;
    std::unique_ptr<TControlCanvas> FCanvas;
};

// Reads the stored design that class T names (see Registry.h) into a new form of that class.
// A design error destroys the half-made form and rethrows (EDesignError).
template <class T>
T* CreateDesignedForm(TComponent* AOwner);

#include "forms/DesignReader.h"

template <class T>
T* CreateDesignedForm(TComponent* AOwner) {
    auto form = std::make_unique<T>(AOwner);
    ReadStoredDesign(*form, T::ClassInfo());
    return form.release();
}
