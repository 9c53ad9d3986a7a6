// Controls: TControl (a place on its parent, text, font, colour, mouse events), TWinControl
// (a control with a window of its own, made when its Handle is first asked for) and
// TGraphicControl (a control without a window, painted by its parent).
#pragma once

#include <string>
#include <vector>

#include "forms/Component.h"
#include "forms/Graphics.h"
#include "forms/Messages.h"
#include "platform/winapi.h"

class TWinControl;
class TPopupMenu;

enum TControlStyleItem { csCaptureMouse, csClickEvents, csAcceptsControls };
using TControlStyle = TSet<TControlStyleItem>;

class TControl : public TComponent {
  public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;  // leaves its parent

    static const TClassInfo& ClassInfo();

    // Place and size, relative to the parent's client area (for a form: on the screen, frame
    // included). Writes move the window at once; reads follow every move of the window,
    // including those made by others (MoveWindow, SetWindowPos).
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    RECT BoundsRect() const { return RECT{FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    bool SetParentComponent(TComponent* AParent) override;

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);

    // Caption and Text are one value, as in the VCL; a windowed control reads it from its
    // window, so that what the user typed is seen.
    std::string Caption() const { return GetText(); }
    void SetCaption(const std::string& Value) { SetText(Value); }
    std::string Text() const { return GetText(); }
    void SetText(const std::string& Value);

    // A control uses its parent's font and colour until its own are set.
    TFont* Font() { return &FFont; }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);

    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value) { FPopupMenu = Value; }
    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

    // Raised for a left, right or middle press (also the second press of a double click,
    // with ssDouble) on the control itself, not on a control inside it.
    const TMouseEvent& OnMouseDown() const { return FOnMouseDown; }
    void SetOnMouseDown(TMouseEvent Value) { FOnMouseDown = Value; }
    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Value) { FOnClick = Value; }

    virtual void Click();  // raises OnClick
    virtual void Invalidate();
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    // Mouse input of a control without a window, passed on by its parent (client
    // coordinates of this control).
    void MouseInput(UINT Msg, WPARAM Keys, int X, int Y);

    void Notification(TComponent* AComponent, TOperation Operation) override;

  protected:
    virtual std::string GetText() const { return FText; }
    virtual void TextChanged() {}
    virtual void FontChanged();
    virtual void ColorChanged() { Invalidate(); }
    virtual void BoundsChanged() {}
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    // Takes the parent's font or colour when this control follows it.
    void ParentFontChanged();
    void ParentColorChanged();
    bool Destroyed() const { return ComponentState().Contains(csDestroying); }

    // What a mouse message says about the keys and buttons held.
    static TShiftState KeysToShiftState(WPARAM Keys);

    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    std::string FText;
    TWinControl* FParent = nullptr;

  private:
    friend class TWinControl;
    void FontChangedEvent(TObject* Sender);

    bool FVisible = true;
    bool FEnabled = true;
    TFont FFont;
    bool FParentFont = true;
    bool FSettingParentFont = false;
    TColor FColor = clWindow;
    bool FParentColor = true;
    TPopupMenu* FPopupMenu = nullptr;
    TControlStyle FControlStyle{csCaptureMouse, csClickEvents};
    TMouseEvent FOnMouseDown;
    TNotifyEvent FOnClick;
};

class TWinControl : public TControl {
  public:
    explicit TWinControl(TComponent* AOwner);
    // Destroys the window first, then the child controls (the last one first).
    ~TWinControl() override;

    static const TClassInfo& ClassInfo();

    // Makes the window (and its parent's first) when there is none yet. Inline, as it is read
    // for every message that passes a hook of the window.
    HWND Handle() { return FHandle != nullptr ? FHandle : MakeHandle(); }
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded() { Handle(); }

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const;
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    // The windowed control inside this one (at any depth) whose window is `Window`.
    TWinControl* FindChildControl(HWND Window) const;
    // The visible control without a window under a point of the client area, if any.
    TControl* GraphicControlAt(int X, int Y) const;

    // Position among the parent's windowed controls for the Tab key; -1 takes the last place.
    int TabOrder() const;
    void SetTabOrder(int Value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value) { FTabStop = Value; }
    bool Focused() const;
    virtual void SetFocus();
    // Moves the focus to the next (or previous) control that takes the Tab key, inside the
    // form that holds this control.
    void SelectNext(bool GoForward);

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void Invalidate() override;

  protected:
    struct TCreateParams {
        std::string ClassName;  // a standard class, or one of ours (OwnClass)
        bool OwnClass = false;  // registered by the library with DefWindowProcA
        UINT ClassStyle = 0;
        HICON ClassIcon = nullptr;  // for an own class: the icon of its windows
        DWORD Style = 0;
        DWORD ExStyle = 0;
        int X = 0, Y = 0, Width = 0, Height = 0;
        HWND WndParent = nullptr;  // the parent, or for a top-level window its owner
    };
    virtual void CreateParams(TCreateParams& Params);
    virtual void CreateWnd();      // makes the window and binds it to this object
    virtual void HandleCreated();  // after the window exists: font, children, state
    void DestroyHandle();
    void RecreateStyle();  // applies CreateParams' styles to the existing window

    virtual void WndProc(TMessage& Message);
    void DefaultHandler(TMessage& Message);  // the window's own procedure
    // Notifications of a standard control (BN_CLICKED, EN_KILLFOCUS, ...), passed back to
    // the control by its parent as the VCL reflects them.
    virtual void CommandNotify(WORD Code) { (void)Code; }
    virtual void FocusChanged(bool Gained) { (void)Gained; }
    virtual void PaintWindow(HDC DC);  // the control's own drawing (none by default)
    void PaintControls(HDC DC);        // the controls without a window, on top
    void UpdateBounds();               // takes the window's place into Left..Height

    std::string GetText() const override;
    void TextChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    // Answers WM_ERASEBKGND by filling the client area with the control's Color.
    void EraseWithColor(TMessage& Message);

    HWND FHandle = nullptr;

  private:
    HWND MakeHandle();
    void MainWndProc(TMessage& Message);
    bool HandleMouse(TMessage& Message);
    void HandlePaint(TMessage& Message);
    void HandleCommand(TMessage& Message);
    void HandleContextMenu(TMessage& Message);
    void UpdateTabOrder();
    void ReleaseCaptureIfHeld();

    WNDPROC FObjectInstance = nullptr;
    WNDPROC FDefWndProc = nullptr;
    bool FOwnClass = false;
    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;
    bool FTabStop = false;
};

class TGraphicControl : public TControl {
  public:
    explicit TGraphicControl(TComponent* AOwner);
    static const TClassInfo& ClassInfo();

    // Draws the control on its parent's device context, at its place in the parent.
    virtual void Paint(TCanvas& ParentCanvas) = 0;
    void Invalidate() override;
};
