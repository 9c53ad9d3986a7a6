// Return and Escape in a form, as the application hands them to it (CM_DIALOGKEY) before the
// focused control sees them: Return clicks the focused button, or else the form's default
// button; Escape clicks its cancel button. Only a button that is showing and enabled acts.
#include "forms/Forms.h"
#include "forms/StdCtrls.h"

namespace {

bool CanAct(TWinControl& control) {
    return control.HandleAllocated() && IsWindowVisible(control.Handle()) &&
           IsWindowEnabled(control.Handle());
}

// The first button inside `parent`, at any depth, that `wanted` picks and that can act.
template <class Wanted>
TButton* FindButton(const TWinControl& parent, Wanted wanted) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        auto* windowed = dynamic_cast<TWinControl*>(parent.Controls(i));
        if (windowed == nullptr) continue;
        auto* button = dynamic_cast<TButton*>(windowed);
        if (button != nullptr && wanted(*button) && CanAct(*button)) return button;
        if (TButton* inner = FindButton(*windowed, wanted)) return inner;
    }
    return nullptr;
}

}  // namespace

// The button takes the focus before its click, as a click with the mouse gives it: a spin
// edit that had the focus brings its number within range first.
bool TForm::DialogKey(WPARAM Key) {
    TButton* target = nullptr;
    if (Key == VK_RETURN) {
        target = dynamic_cast<TButton*>(FindChildControl(GetFocus()));
        if (target == nullptr || !CanAct(*target))
            target = FindButton(*this, [](const TButton& button) { return button.Default(); });
    } else if (Key == VK_ESCAPE) {
        target = FindButton(*this, [](const TButton& button) { return button.Cancel(); });
    }
    if (target == nullptr) return false;
    target->SetFocus();
    target->Click();
    return true;
}
