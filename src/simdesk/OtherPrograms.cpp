// Windows of other programs: the root (desktop) window, the bare desktop of the shell, the
// taskbar, and ordinary, maximized and full-screen windows that tests and hosts open. They
// share the stacking and activation of this program's windows; their messages are their own.
#include <stdexcept>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

// An auto-hiding taskbar shows this much of itself at its edge.
constexpr int kHiddenTaskbarStrip = 2;

HWND openWindow(State& state, const char* className, const std::string& title, DWORD style,
                DWORD exStyle, RECT rect) {
    WindowClass* windowClass = findClass(state, className);
    return createWindow(state, exStyle, *windowClass, title.c_str(), style, rect, nullptr, nullptr,
                        nullptr, nullptr, nullptr, true);
}

void show(State& state, HWND window) {
    placeWindow(state, window, HWND_TOP, 0, 0, 0, 0,
                SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE,
                "other program");
}

Window& otherWindow(State& state, HWND handle, const char* call) {
    Window* window = state.find(handle);
    if (window == nullptr || !window->otherProgram || handle == state.desktopWindow)
        throw std::invalid_argument(std::string("simdesk: ") + call +
                                    " needs a window of another program");
    return *window;
}

RECT taskbarPlace(const State& state, const Taskbar& taskbar) {
    RECT rect = state.shell.taskbarRect();
    if (!taskbar.autoHide) return rect;
    const int away = taskbar.thickness - kHiddenTaskbarStrip;
    switch (taskbar.edge) {
        case ABE_LEFT:
            return RECT{rect.left - away, rect.top, rect.right - away, rect.bottom};
        case ABE_TOP:
            return RECT{rect.left, rect.top - away, rect.right, rect.bottom - away};
        case ABE_RIGHT:
            return RECT{rect.left + away, rect.top, rect.right + away, rect.bottom};
        default:
            return RECT{rect.left, rect.top + away, rect.right, rect.bottom + away};
    }
}

}  // namespace

// The root window stands behind everything and is no one's sibling; the bare desktop is the
// bottom window and active while nothing else is.
void createShellWindows(State& state) {
    // The root window is as large as the primary monitor, the bare desktop as every monitor.
    const RECT screen{0, 0, state.width, state.height};
    state.desktopWindow = openWindow(state, "#32769", "", WS_POPUP, 0, screen);
    Window& root = state.get(state.desktopWindow);
    root.style |= WS_VISIBLE;
    std::erase(state.zOrder, state.desktopWindow);
    state.shellWindow =
        openWindow(state, "Progman", "Program Manager", WS_POPUP, 0, virtualScreen(state));
    state.get(state.shellWindow).style |= WS_VISIBLE;
    state.active = state.shellWindow;
}

void layOutMaximized(State& state) {
    const RECT area = state.shell.workArea();
    const std::vector<HWND> windows = state.zOrder;
    for (HWND handle : windows) {
        const Window* window = state.find(handle);
        if (window == nullptr || !window->otherProgram ||
            window->otherKind != OtherWindowKind::maximized)
            continue;
        placeWindow(state, handle, nullptr, area.left, area.top, area.right - area.left,
                    area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE, "work area");
    }
}

void State::workAreaChanged() {
    layOutMaximized(*this);
}

HWND Desktop::openOtherWindow(std::string_view title, RECT rect, OtherWindowKind kind) {
    State& state = *state_;
    DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS;
    if (kind == OtherWindowKind::maximized) rect = state.shell.workArea();
    if (kind == OtherWindowKind::fullScreen) {
        rect = RECT{0, 0, state.width, state.height};
        style = WS_POPUP;
    }
    const HWND window = openWindow(state, "SimdeskOtherWindow", std::string(title), style, 0, rect);
    state.get(window).otherKind = kind;
    show(state, window);
    activate(state, window, WA_ACTIVE, false);
    if (kind == OtherWindowKind::fullScreen) state.shell.fullScreenOpened();
    settle(state);
    return window;
}

void Desktop::activateOtherWindow(HWND window) {
    otherWindow(*state_, window, "activateOtherWindow");
    activate(*state_, window, WA_ACTIVE, true);
    settle(*state_);
}

void Desktop::closeOtherWindow(HWND window) {
    State& state = *state_;
    const Window& other = otherWindow(state, window, "closeOtherWindow");
    if (window == state.shellWindow || (state.taskbar && window == state.taskbar->window))
        throw std::invalid_argument("simdesk: the shell's own windows stay open");
    const bool fullScreen = other.otherKind == OtherWindowKind::fullScreen;
    destroyWindow(state, window);
    if (fullScreen) state.shell.fullScreenClosed();
    settle(state);
}

HWND Desktop::shellWindow() const {
    return state_->shellWindow;
}

// The taskbar is the shell's window: topmost while always on top, at the room it takes.
void Desktop::setTaskbar(std::optional<Taskbar> taskbar) {
    State& state = *state_;
    if (!taskbar) {
        const HWND window = state.taskbar ? state.taskbar->window : nullptr;
        state.shell.setTaskbar(std::nullopt);
        state.taskbar.reset();
        if (window != nullptr) destroyWindow(state, window);
        settle(state);
        return;
    }
    if (state.taskbar) taskbar->window = state.taskbar->window;
    if (taskbar->window == nullptr || state.find(taskbar->window) == nullptr)
        taskbar->window =
            openWindow(state, "Shell_TrayWnd", "", WS_POPUP, WS_EX_TOOLWINDOW, RECT{});
    state.shell.setTaskbar(taskbar);
    state.taskbar = taskbar;
    const RECT rect = taskbarPlace(state, *taskbar);
    placeWindow(state, taskbar->window, taskbar->alwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST,
                rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                SWP_SHOWWINDOW | SWP_NOACTIVATE, "taskbar");
    settle(state);
}

}  // namespace simdesk
