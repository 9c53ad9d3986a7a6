// A button's state and its painting in the Windows classic look: a raised push button (a
// black frame round the default one, flat and shifted while pressed), a sunken check box
// with its tick, and an etched group frame with its caption at the top left.
#pragma once

#include "platform/winapi.h"

namespace simdesk::controls {

enum class ButtonKind { push, defaultPush, checkBox, autoCheckBox, groupBox };

struct ButtonState {
    ButtonKind kind = ButtonKind::push;
    HFONT font = nullptr;
    UINT check = BST_UNCHECKED;
    bool tracking = false;   // pressed with the left button; holds the capture
    bool pushed = false;     // drawn pressed
    bool spaceDown = false;  // the space bar is held on it
};

void paintButton(HWND window, const ButtonState& state);

}  // namespace simdesk::controls
