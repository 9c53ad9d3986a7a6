// Messages to HWND_BROADCAST: every top-level window, this program's and the others', hidden
// and disabled ones included, child windows never; a window that goes while a sent broadcast
// runs is passed over. What the system broadcasts itself (WM_DISPLAYCHANGE, the shell's
// "TaskbarCreated") goes the same way.
#include "simdesk/DesktopState.h"

namespace simdesk {

BOOL broadcastPost(State& state, UINT message, WPARAM wParam, LPARAM lParam) {
    for (HWND window : state.zOrder) postMessage(state, window, message, wParam, lParam);
    return TRUE;
}

// The answers are not gathered: Windows gives none for a broadcast.
LRESULT broadcastSend(State& state, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::vector<HWND> windows = state.zOrder;
    for (HWND window : windows) {
        if (state.find(window) != nullptr) sendMessage(state, window, message, wParam, lParam);
    }
    return 0;
}

}  // namespace simdesk
