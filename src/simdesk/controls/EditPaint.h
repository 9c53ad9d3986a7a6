// An edit control's state and its look: a white box with a sunken edge (unless the window
// manager frames the window itself), the text scrolled so that the caret stays in view, the
// selection highlighted and, while focused, a caret. The caret does not blink.
#pragma once

#include <cstddef>

#include "platform/winapi.h"
#include "simdesk/controls/EditBuffer.h"

namespace simdesk::controls {

// What an edit holds, read from its slots and its window text for one message.
struct EditState {
    EditBuffer buffer;
    HFONT font = nullptr;
    bool focused = false;
    int scroll = 0;  // pixels of text scrolled out on the left
};

void paintEdit(HWND window, EditState& state);
// The caret position nearest to a client x coordinate, as a click places it.
size_t positionAt(HWND window, const EditState& state, int x);

}  // namespace simdesk::controls
