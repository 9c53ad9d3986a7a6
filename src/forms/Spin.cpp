// TSpinEdit and its arrows: a whole number in an edit, stepped by the arrows and the up and
// down keys, brought within its range when set and when the edit loses the focus.
#include "forms/Spin.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "forms/Registry.h"
#include "forms/SysUtils.h"

namespace {
constexpr int ArrowsWidth = 15;

// What may be typed: digits and signs, and the editing keys (except Enter).
bool IsValidChar(WPARAM Key) {
    return (Key >= '0' && Key <= '9') || Key == '+' || Key == '-' || (Key < 32 && Key != VK_RETURN);
}

// A whole number too long for int reads as the end of int it lies beyond, so that it is
// brought into range at the right end; anything else that is no number gives nothing.
std::optional<int> ReadBeyondInt(std::string_view Text) {
    while (!Text.empty() && Text.front() == ' ') Text.remove_prefix(1);
    bool negative = false;
    if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    if (Text.empty()) return std::nullopt;
    for (char c : Text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    return negative ? INT_MIN : INT_MAX;
}

int ClampToInt(int64_t Value) {
    return static_cast<int>(std::clamp<int64_t>(Value, INT_MIN, INT_MAX));
}
}  // namespace

// ---- TSpinButton ----

TSpinButton::TSpinButton(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(TControlStyle{});
    TControl::SetBounds(0, 0, ArrowsWidth, 20);
}

const TClassInfo& TSpinButton::ClassInfo() {
    static const TClassInfo info(
        TClassBuilder<TSpinButton>("TSpinButton", TWinControl::ClassInfo()));
    return info;
}

void TSpinButton::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.ClassName = "TSpinButton";
    Params.OwnClass = true;
}

void TSpinButton::WndProc(TMessage& Message) {
    if (Message.Msg == WM_LBUTTONDOWN && !Destroyed()) {
        // The arrows work on the edit they belong to, which takes the focus.
        if (FParent != nullptr) FParent->SetFocus();
        bool up = GET_Y_LPARAM(Message.LParam) < ClientHeight() / 2;
        const TNotifyEvent& event = up ? FOnUpClick : FOnDownClick;
        if (event.Assigned()) event(this);
        Message.Result = 0;
        return;
    }
    TWinControl::WndProc(Message);
}

void TSpinButton::PaintWindow(HDC DC) {
    int width = ClientWidth();
    int height = ClientHeight();
    int middle = height / 2;
    RECT halves[2] = {{0, 0, width, middle}, {0, middle, width, height}};
    HGDIOBJ oldPen = SelectObject(DC, GetStockObject(BLACK_PEN));
    for (int i = 0; i < 2; ++i) {
        const RECT& half = halves[i];
        FillRect(DC, &half, GetSysColorBrush(COLOR_BTNFACE));
        int centreX = width / 2;
        int centreY = (half.top + half.bottom) / 2;
        // A small triangle, pointing up in the upper half and down in the lower one.
        for (int row = 0; row < 3; ++row) {
            int y = i == 0 ? centreY - 1 + row : centreY + 1 - row;
            MoveToEx(DC, centreX - row, y, nullptr);
            LineTo(DC, centreX + row + 1, y);
        }
    }
    MoveToEx(DC, 0, middle, nullptr);
    LineTo(DC, width, middle);
    SelectObject(DC, oldPen);
}

// ---- TSpinEdit ----

TSpinEdit::TSpinEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
    FButton = new TSpinButton(this);
    FButton->SetOnUpClick(TNotifyEvent(this, &TSpinEdit::UpClick));
    FButton->SetOnDownClick(TNotifyEvent(this, &TSpinEdit::DownClick));
    FButton->SetParent(this);
    FText.assign(1, '0');  // (not = "0": GCC 12 warns falsely of an overlap there)
    PlaceButton();
}

const TClassInfo& TSpinEdit::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TSpinEdit>("TSpinEdit", TCustomEdit::ClassInfo())
                                     .Integer("Increment", &TSpinEdit::SetIncrement)
                                     .Integer("MaxValue", &TSpinEdit::SetMaxValue)
                                     .Integer("MinValue", &TSpinEdit::SetMinValue)
                                     .Integer("Value", &TSpinEdit::SetValue));
    return info;
}

void TSpinEdit::CreateParams(TCreateParams& Params) {
    TCustomEdit::CreateParams(Params);
    Params.Style |= WS_CLIPCHILDREN;
}

void TSpinEdit::HandleCreated() {
    TCustomEdit::HandleCreated();
    PlaceButton();
}

int TSpinEdit::Value() const {
    const std::string text = Text();
    if (std::optional<int> number = TryStrToInt(text)) return *number;
    return ReadBeyondInt(text).value_or(FMinValue);
}

void TSpinEdit::SetValue(int Value) {
    SetText(IntToStr(CheckValue(Value)));
}

int TSpinEdit::CheckValue(int NewValue) const {
    if (FMaxValue == FMinValue) return NewValue;
    if (NewValue < FMinValue) return FMinValue;
    if (NewValue > FMaxValue) return FMaxValue;
    return NewValue;
}

// A step past an end of int stops there; the range then does the rest.
void TSpinEdit::UpClick(TObject*) {
    SetValue(ClampToInt(int64_t{Value()} + FIncrement));
}

void TSpinEdit::DownClick(TObject*) {
    SetValue(ClampToInt(int64_t{Value()} - FIncrement));
}

void TSpinEdit::FocusChanged(bool Gained) {
    if (Gained) return;
    int value = Value();
    if (CheckValue(value) != value) SetValue(value);
}

void TSpinEdit::BoundsChanged() {
    PlaceButton();
}

void TSpinEdit::PlaceButton() {
    if (FButton == nullptr) return;
    FButton->SetBounds(ClientWidth() - ArrowsWidth, 0, ArrowsWidth, ClientHeight());
}

void TSpinEdit::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_KEYDOWN:
            if (Message.WParam == VK_UP) UpClick(this);
            if (Message.WParam == VK_DOWN) DownClick(this);
            break;
        case WM_CHAR:
            if (!IsValidChar(Message.WParam)) {
                Message.Result = 0;
                return;
            }
            break;
        default:
            break;
    }
    TCustomEdit::WndProc(Message);
}
