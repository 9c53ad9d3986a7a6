// The Desktop itself: making one (with the shell's windows and the standard controls),
// which one is current, and what tests and hosts can inspect of its windows.
#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "simdesk/DesktopState.h"
#include "simdesk/GdiTable.h"
#include "simdesk/controls/StandardControls.h"

namespace simdesk {

namespace {

Desktop* currentDesktop = nullptr;
Desktop* defaultDesktop = nullptr;  // made on first need, kept until the process ends

const Window& known(const State& state, HWND handle, const char* call) {
    const Window* window = state.find(handle);
    if (window == nullptr)
        throw std::invalid_argument(std::string("simdesk: Desktop::") + call +
                                    " was given no window");
    return *window;
}

WindowInfo describe(const State& state, const Window& window) {
    WindowInfo info;
    info.handle = window.handle;
    info.className = state.classes[window.classIndex].name;
    info.classIcon = state.classes[window.classIndex].icon;
    info.text = window.text;
    info.rect = screenRect(state, window);
    info.clientRect = screenClientRect(state, window);
    info.visible = visibleOnScreen(state, window);
    info.enabled = (window.style & WS_DISABLED) == 0;
    info.topmost = window.topmost();
    info.otherProgram = window.otherProgram;
    info.owner = window.owner;
    info.parent = window.child() ? window.parent : nullptr;
    info.region = window.region;
    return info;
}

}  // namespace

State::State(Desktop& owner, const DesktopConfig& config)
    : desktop(owner),
      width(config.width),
      height(config.height),
      systemDpi(config.dpi),
      dpiChangeSkipsToolWindows(config.dpiChangeSkipsToolWindows),
      shell(*this, width, height),
      appData(config.appDataFolder),
      traceKept(config.traceKept) {
    trace.reserve(std::min<size_t>(traceKept, 256));
}

State& currentState() {
    return Desktop::current().state();
}

Desktop::Desktop(DesktopConfig config) : state_(std::make_unique<State>(*this, config)) {
    if (config.width <= 0 || config.height <= 0)
        throw std::invalid_argument("simdesk: a desktop needs a positive width and height");
    checkDpi(config.dpi);
    currentDesktop = this;
    addFirstMonitors(*state_, config);
    registerDesktopClasses(*state_);
    createShellWindows(*state_);
    registerStandardControls();
    systemColorsChanged();  // the classic scheme's, whatever a desktop before had
    if (config.taskbar) setTaskbar(config.taskbar);
}

// What is left goes without messages, as a program's windows go when its process ends.
Desktop::~Desktop() {
    discardAllWindows(*state_);
    releaseAccessibleReferences(*state_);
    if (currentDesktop == this) currentDesktop = nullptr;
}

Desktop& Desktop::current() {
    if (currentDesktop == nullptr) {
        if (defaultDesktop == nullptr) {
            defaultDesktop = new Desktop();
            // No host made this desktop, so no input and no picture can ever reach a person:
            // a program built for the host without one would otherwise run unseen for good.
            std::cerr << "simdesk: the program runs on a default simulated desktop that nothing "
                         "drives or shows; run its main block with simdesk_run::runMain "
                         "(simdesk-run/Host.h) for a script or the live window\n";
        }
        currentDesktop = defaultDesktop;
    }
    return *currentDesktop;
}

Desktop* Desktop::currentOrNull() {
    return currentDesktop;
}

int Desktop::width() const {
    return state_->width;
}
int Desktop::height() const {
    return state_->height;
}

std::vector<WindowInfo> Desktop::topLevelWindows() const {
    std::vector<WindowInfo> windows;
    for (HWND handle : state_->zOrder) windows.push_back(describe(*state_, state_->get(handle)));
    return windows;
}

std::optional<WindowInfo> Desktop::info(HWND window) const {
    const Window* found = state_->find(window);
    if (found == nullptr) return std::nullopt;
    return describe(*state_, *found);
}

std::vector<HWND> Desktop::children(HWND window) const {
    return known(*state_, window, "children").children;
}

HWND Desktop::activeWindow() const {
    return state_->active;
}
HWND Desktop::capture() const {
    return state_->capture;
}
HWND Desktop::focus() const {
    return state_->focus;
}

// As Windows' taskbar chooses: this program's visible top-level windows that are not tool
// windows and are unowned (or ask for a button with WS_EX_APPWINDOW).
std::vector<HWND> Desktop::taskbarButtons() const {
    std::vector<HWND> buttons;
    for (HWND handle : state_->zOrder) {
        const Window& window = state_->get(handle);
        if (window.otherProgram || (window.style & WS_VISIBLE) == 0 ||
            (window.exStyle & WS_EX_TOOLWINDOW) != 0)
            continue;
        if (window.owner == nullptr || (window.exStyle & WS_EX_APPWINDOW) != 0)
            buttons.push_back(handle);
    }
    return buttons;
}

std::vector<std::string> Desktop::textsDrawn(HWND window) const {
    return known(*state_, window, "textsDrawn").textsDrawn;
}

const Surface& Desktop::clientSurface(HWND window) const {
    return known(*state_, window, "clientSurface").surface;
}

int Desktop::openDeviceContexts(HWND window) const {
    return static_cast<int>(known(*state_, window, "openDeviceContexts").openDcs.size());
}

GdiCounts Desktop::gdiCounts() {
    const GdiTable& table = GdiTable::instance();
    return GdiCounts{table.contextsOpened, table.selections, table.objectsMade};
}

}  // namespace simdesk
