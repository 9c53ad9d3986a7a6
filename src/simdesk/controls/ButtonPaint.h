// A button's look and its painting in the Windows classic look: a raised push button (a
// black frame round the default one, flat and shifted while pressed), a sunken check box
// with its tick, and an etched group frame with its caption at the top left.
#pragma once

#include "platform/winapi.h"

namespace simdesk::controls {

enum class ButtonKind { push, defaultPush, checkBox, autoCheckBox, groupBox };

// What a button shows, read from its slots for one painting.
struct ButtonLook {
    ButtonKind kind = ButtonKind::push;
    HFONT font = nullptr;
    UINT check = BST_UNCHECKED;
    bool pushed = false;
};

void paintButton(HWND window, const ButtonLook& look);

}  // namespace simdesk::controls
