// Cursors: the system's arrow and I-beam (LoadCursorA with no module), the pointer's shape
// that SetCursor sets, and the handles kept and compared, never drawn.
#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

// Clear of the program's icons (1, 2, ...) and of the system's icons.
constexpr uintptr_t kSystemCursorBase = 0x20000;

}  // namespace

HCURSOR systemCursor(LPCSTR name) {
    if (name != IDC_ARROW && name != IDC_IBEAM)
        notImplemented("LoadCursorA", "system cursors other than IDC_ARROW and IDC_IBEAM");
    return reinterpret_cast<HCURSOR>(kSystemCursorBase + reinterpret_cast<uintptr_t>(name));
}

HCURSOR Desktop::cursor() const {
    return state_->cursor;
}

}  // namespace simdesk

HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName) {
    if (hInstance != nullptr) simdesk::notImplemented("LoadCursorA", "the program's own cursors");
    return simdesk::systemCursor(lpCursorName);
}

HCURSOR WINAPI SetCursor(HCURSOR hCursor) {
    simdesk::State& state = simdesk::currentState();
    const HCURSOR previous = state.cursor;
    state.cursor = hCursor;
    return previous;
}

HCURSOR WINAPI GetCursor(void) {
    return simdesk::currentState().cursor;
}
