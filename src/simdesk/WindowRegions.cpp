// Window regions: the part of a top-level window that the system shows and that the pointer
// finds, in window coordinates (from the window's top left, frame included). Only rectangular
// regions exist here, and only top-level windows take one.
#include "simdesk/DesktopState.h"
#include "simdesk/GdiTable.h"

namespace simdesk {

std::optional<RECT> regionOnScreen(const State& state, const Window& window) {
    if (!window.region) return std::nullopt;
    const RECT rect = screenRect(state, window);
    const RECT& part = *window.region;
    return RECT{rect.left + part.left, rect.top + part.top, rect.left + part.right,
                rect.top + part.bottom};
}

}  // namespace simdesk

// The window owns the region from now on: its handle names nothing for the program, which
// must not delete it. NULL shows the whole window again. The window is told as Windows tells
// it, by a SetWindowPos that changes its frame and neither its place nor its size.
int WINAPI SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw) {
    simdesk::State& state = simdesk::currentState();
    simdesk::Window* window = state.find(hWnd);
    if (window == nullptr) return 0;
    if (window->child()) simdesk::notImplemented("SetWindowRgn", "a child window's region");
    simdesk::GdiTable& table = simdesk::GdiTable::instance();
    std::optional<RECT> region;
    if (hRgn != nullptr) {
        const simdesk::GdiObject* object = table.find(hRgn, simdesk::GdiKind::region);
        if (object == nullptr) return 0;
        region = object->region;
        table.remove(hRgn);
    }
    window->region = region;
    const UINT flags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                       (bRedraw ? 0u : SWP_NOREDRAW);
    simdesk::placeWindow(state, hWnd, nullptr, 0, 0, 0, 0, flags, "SetWindowRgn");
    return 1;
}
