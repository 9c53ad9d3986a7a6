// The standard controls on the platform's BUTTON and EDIT classes: push button, check box,
// group box and edit. Their clicks arrive as BN_CLICKED notifications, passed back to them by
// their parent.
#include "forms/StdCtrls.h"

#include "forms/Registry.h"

// ---- TButton ----

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    // The platform's button captures the mouse itself.
    SetControlStyle(ControlStyle() - TControlStyle{csCaptureMouse, csClickEvents});
    SetTabStop(true);
    TControl::SetBounds(0, 0, 75, 25);
}

const TClassInfo& TButton::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TButton>("TButton", TWinControl::ClassInfo())
                                     .Boolean("Cancel", &TButton::SetCancel)
                                     .String("Caption", &TButton::SetCaption)
                                     .Boolean("Default", &TButton::SetDefault)
                                     .Event("OnClick", &TButton::SetOnClick));
    return info;
}

// The default button wears the thicker frame that tells it apart.
void TButton::SetDefault(bool Value) {
    if (Value == FDefault) return;
    FDefault = Value;
    if (HandleAllocated()) RecreateStyle();
}

void TButton::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.ClassName = "BUTTON";
    Params.Style |= FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::CommandNotify(WORD Code) {
    if (Code == BN_CLICKED) Click();
}

// ---- TCheckBox ----

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(ControlStyle() - TControlStyle{csCaptureMouse, csClickEvents});
    SetTabStop(true);
    TControl::SetBounds(0, 0, 97, 17);
}

const TClassInfo& TCheckBox::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TCheckBox>("TCheckBox", TWinControl::ClassInfo())
                                     .String("Caption", &TCheckBox::SetCaption)
                                     .Boolean("Checked", &TCheckBox::SetChecked)
                                     .Event("OnClick", &TCheckBox::SetOnClick));
    return info;
}

void TCheckBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.ClassName = "BUTTON";
    Params.Style |= BS_AUTOCHECKBOX;
}

void TCheckBox::HandleCreated() {
    TWinControl::HandleCreated();
    SendMessageA(FHandle, BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TCheckBox::SetChecked(bool Value) {
    if (Value == FChecked) return;
    FChecked = Value;
    if (FHandle != nullptr) {
        SendMessageA(FHandle, BM_SETCHECK, Value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    Click();
}

void TCheckBox::CommandNotify(WORD Code) {
    if (Code != BN_CLICKED) return;
    // The platform's auto check box has already toggled itself.
    bool checked = SendMessageA(FHandle, BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (checked == FChecked) return;
    FChecked = checked;
    Click();
}

// ---- TGroupBox ----

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(TControlStyle{csAcceptsControls});
    TControl::SetBounds(0, 0, 185, 105);
}

const TClassInfo& TGroupBox::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TGroupBox>("TGroupBox", TWinControl::ClassInfo())
                                     .String("Caption", &TGroupBox::SetCaption));
    return info;
}

void TGroupBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.ClassName = "BUTTON";
    Params.Style |= BS_GROUPBOX | WS_CLIPCHILDREN;
}

void TGroupBox::WndProc(TMessage& Message) {
    // The platform's group box draws only its frame and caption and leaves its inside to the
    // parent, which clips its children and so never paints there: the box fills it itself.
    if (Message.Msg == WM_ERASEBKGND && FHandle != nullptr) {
        EraseWithColor(Message);
        return;
    }
    TWinControl::WndProc(Message);
}

// ---- TCustomEdit, TEdit ----

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(ControlStyle() - TControlStyle{csCaptureMouse, csClickEvents});
    SetTabStop(true);
    SetColor(clWindow);
    TControl::SetBounds(0, 0, 121, 21);
}

const TClassInfo& TCustomEdit::ClassInfo() {
    static const TClassInfo info(
        TClassBuilder<TCustomEdit>("TCustomEdit", TWinControl::ClassInfo()));
    return info;
}

void TCustomEdit::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.ClassName = "EDIT";
    Params.Style |= ES_LEFT | ES_AUTOHSCROLL;
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

const TClassInfo& TEdit::ClassInfo() {
    static const TClassInfo info(
        TClassBuilder<TEdit>("TEdit", TCustomEdit::ClassInfo()).String("Text", &TEdit::SetText));
    return info;
}
