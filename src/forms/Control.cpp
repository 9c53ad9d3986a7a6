// TControl and TGraphicControl: place and size, parent, text, font and colour taken from the
// parent until set, mouse events.
#include "forms/Controls.h"

#include "forms/Idents.h"
#include "forms/Menus.h"
#include "forms/Registry.h"

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    FFont.SetOnChange(TNotifyEvent(this, &TControl::FontChangedEvent));
}

TControl::~TControl() {
    if (FParent != nullptr) FParent->RemoveControl(this);
}

const TClassInfo& TControl::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TControl>("TControl", TComponent::ClassInfo())
                                     .Integer("Left", &TControl::SetLeft)
                                     .Integer("Top", &TControl::SetTop)
                                     .Integer("Width", &TControl::SetWidth)
                                     .Integer("Height", &TControl::SetHeight)
                                     .Boolean("Visible", &TControl::SetVisible)
                                     .Boolean("Enabled", &TControl::SetEnabled)
                                     .Integer("Color", &TControl::SetColor, ColorIdents())
                                     .Boolean("ParentColor", &TControl::SetParentColor)
                                     .Object("Font", &TControl::Font)
                                     .Boolean("ParentFont", &TControl::SetParentFont)
                                     .Reference("PopupMenu", &TControl::SetPopupMenu)
                                     .Event("OnMouseDown", &TControl::SetOnMouseDown));
    return info;
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    Invalidate();
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    Invalidate();
    BoundsChanged();
}

void TControl::SetParent(TWinControl* AParent) {
    if (AParent == FParent) return;
    if (FParent != nullptr) FParent->RemoveControl(this);
    if (AParent != nullptr) AParent->InsertControl(this);
}

bool TControl::SetParentComponent(TComponent* AParent) {
    auto* parent = dynamic_cast<TWinControl*>(AParent);
    if (parent == nullptr || !parent->ControlStyle().Contains(csAcceptsControls)) return false;
    SetParent(parent);
    return true;
}

void TControl::SetVisible(bool Value) {
    if (Value == FVisible) return;
    Invalidate();
    FVisible = Value;
    VisibleChanged();
    Invalidate();
}

void TControl::SetEnabled(bool Value) {
    if (Value == FEnabled) return;
    FEnabled = Value;
    EnabledChanged();
    Invalidate();
}

void TControl::SetText(const std::string& Value) {
    if (Value == GetText()) return;
    FText = Value;
    TextChanged();
    Invalidate();
}

void TControl::FontChangedEvent(TObject*) {
    if (!FSettingParentFont) FParentFont = false;
    FontChanged();
}

void TControl::FontChanged() {
    Invalidate();
}

void TControl::SetParentFont(bool Value) {
    if (Value == FParentFont) return;
    FParentFont = Value;
    if (Value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!FParentFont || FParent == nullptr) return;
    FSettingParentFont = true;
    FFont.Assign(*FParent->Font());
    FSettingParentFont = false;
}

void TControl::SetColor(TColor Value) {
    FParentColor = false;
    if (Value == FColor) return;
    FColor = Value;
    ColorChanged();
}

void TControl::SetParentColor(bool Value) {
    if (Value == FParentColor) return;
    FParentColor = Value;
    if (Value) ParentColorChanged();
}

void TControl::ParentColorChanged() {
    if (!FParentColor || FParent == nullptr || FParent->Color() == FColor) return;
    FColor = FParent->Color();
    ColorChanged();
}

void TControl::Click() {
    if (FOnClick.Assigned() && !Destroyed()) FOnClick(this);
}

void TControl::Invalidate() {}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (FOnMouseDown.Assigned() && !Destroyed()) FOnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseInput(UINT Msg, WPARAM Keys, int X, int Y) {
    TShiftState shift = KeysToShiftState(Keys);
    switch (Msg) {
        case WM_LBUTTONDBLCLK:
            shift.Include(TShiftStateItem::ssDouble);
            [[fallthrough]];
        case WM_LBUTTONDOWN:
            MouseDown(mbLeft, shift, X, Y);
            break;
        case WM_RBUTTONDBLCLK:
            shift.Include(TShiftStateItem::ssDouble);
            [[fallthrough]];
        case WM_RBUTTONDOWN:
            MouseDown(mbRight, shift, X, Y);
            break;
        case WM_MBUTTONDBLCLK:
            shift.Include(TShiftStateItem::ssDouble);
            [[fallthrough]];
        case WM_MBUTTONDOWN:
            MouseDown(mbMiddle, shift, X, Y);
            break;
        case WM_LBUTTONUP:
            if (FControlStyle.Contains(csClickEvents)) Click();
            break;
        default:
            break;
    }
}

TShiftState TControl::KeysToShiftState(WPARAM Keys) {
    TShiftState shift;
    if ((Keys & MK_SHIFT) != 0) shift.Include(TShiftStateItem::ssShift);
    if ((Keys & MK_CONTROL) != 0) shift.Include(TShiftStateItem::ssCtrl);
    if ((Keys & MK_LBUTTON) != 0) shift.Include(TShiftStateItem::ssLeft);
    if ((Keys & MK_RBUTTON) != 0) shift.Include(TShiftStateItem::ssRight);
    if ((Keys & MK_MBUTTON) != 0) shift.Include(TShiftStateItem::ssMiddle);
    if (GetKeyState(VK_MENU) < 0) shift.Include(TShiftStateItem::ssAlt);
    return shift;
}

// ---- TGraphicControl ----

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

const TClassInfo& TGraphicControl::ClassInfo() {
    static const TClassInfo info(
        TClassBuilder<TGraphicControl>("TGraphicControl", TControl::ClassInfo()));
    return info;
}

void TGraphicControl::Invalidate() {
    if (FParent == nullptr || !FParent->HandleAllocated()) return;
    RECT bounds = BoundsRect();
    InvalidateRect(FParent->Handle(), &bounds, TRUE);
}
