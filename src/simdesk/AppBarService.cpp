// The shell's desktop toolbar service: one switch over the ABM_ messages, the bars' claims and
// the notices the shell posts to them. Windows are reached only through the Host.
//
// What this service does not do, unlike the shell:
// - It never moves, shows, hides or restacks a bar's window: ABM_ACTIVATE and
//   ABM_WINDOWPOSCHANGED are answered and change nothing (the shell raises auto-hide bars).
// - It does not send ABN_WINDOWARRANGE, and the taskbar does not hide while a full-screen
//   window is open.
// - One monitor only; ABM_SETSTATE and the *EX messages are unknown messages (answer 0).
// - It does not look for bars whose window has gone: a bar destroyed without ABM_REMOVE keeps
//   its claim (as the shell does) until the desktop goes.
#include "simdesk/AppBarService.h"

#include <algorithm>
#include <stdexcept>

namespace simdesk {
namespace {

bool validEdge(UINT edge) {
    return edge <= ABE_BOTTOM;
}

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A bar takes the room away on its own edge, whether or not the room reaches into it: a left
// bar moves the room's left to at least the bar's right, a bottom bar the room's bottom to at
// most the bar's top, and so on. A room beyond the bar comes out inside out, as the shell
// hands it back.
void cutOnEdge(RECT& room, UINT edge, const RECT& bar) {
    switch (edge) {
        case ABE_LEFT:
            room.left = std::max(room.left, bar.right);
            break;
        case ABE_TOP:
            room.top = std::max(room.top, bar.bottom);
            break;
        case ABE_RIGHT:
            room.right = std::min(room.right, bar.left);
            break;
        case ABE_BOTTOM:
            room.bottom = std::min(room.bottom, bar.top);
            break;
    }
}

UINT_PTR fromHandle(HWND window) {
    return reinterpret_cast<UINT_PTR>(window);
}

}  // namespace

AppBarService::AppBarService(Host& host, int screenWidth, int screenHeight)
    : host_(host), screenWidth_(screenWidth), screenHeight_(screenHeight) {}

UINT_PTR AppBarService::message(DWORD message, APPBARDATA* data) {
    if (data == nullptr || data->cbSize != sizeof(APPBARDATA)) return 0;
    switch (message) {
        case ABM_NEW:
            return registerBar(*data);
        case ABM_REMOVE:
            return removeBar(*data);
        case ABM_QUERYPOS:
            return queryPos(*data);
        case ABM_SETPOS:
            return setPos(*data);
        case ABM_GETSTATE:
            return taskbarState();
        case ABM_GETTASKBARPOS:
            return getTaskbarPos(*data);
        case ABM_ACTIVATE:
        case ABM_WINDOWPOSCHANGED:
            // See the top of the file for what is not done.
            return TRUE;
        case ABM_GETAUTOHIDEBAR:
            return validEdge(data->uEdge) ? fromHandle(autoHideBar(data->uEdge)) : 0;
        case ABM_SETAUTOHIDEBAR:
            return setAutoHideBar(*data);
        default:
            return 0;
    }
}

// ---- The messages ----

UINT_PTR AppBarService::registerBar(const APPBARDATA& data) {
    if (!host_.isWindow(data.hWnd) || findBar(data.hWnd) != nullptr) return FALSE;
    Bar bar;
    bar.window = data.hWnd;
    bar.callbackMessage = data.uCallbackMessage;
    bars_.push_back(bar);
    return TRUE;
}

// ABM_REMOVE, ABM_QUERYPOS and ABM_SETPOS always answer TRUE, as documented, also for a window
// that is not registered (whose rectangle is left as it is) and for an edge that does not
// exist (a query is narrowed all the same; a claim is not made).
UINT_PTR AppBarService::removeBar(const APPBARDATA& data) {
    if (findBar(data.hWnd) != nullptr) forgetBar(data.hWnd);
    return TRUE;
}

// A bar removed gives up the auto-hide places it held, as its destruction does.
void AppBarService::releaseAutoHide(HWND window) {
    for (HWND& holder : autoHide_) {
        if (holder == window) holder = nullptr;
    }
}

UINT_PTR AppBarService::queryPos(APPBARDATA& data) {
    Bar* bar = findBar(data.hWnd);
    if (bar == nullptr) return TRUE;
    if (validEdge(data.uEdge)) bar->edge = data.uEdge;
    data.rc = narrowed(*bar, data.rc);
    return TRUE;
}

UINT_PTR AppBarService::setPos(APPBARDATA& data) {
    Bar* bar = findBar(data.hWnd);
    if (bar == nullptr || !validEdge(data.uEdge)) return TRUE;
    const RECT workBefore = workArea();
    const RECT granted = narrowed(*bar, data.rc);
    const bool changed =
        !bar->claimed || bar->claimEdge != data.uEdge || !sameRect(bar->claim, granted);
    bar->edge = data.uEdge;
    bar->claimEdge = data.uEdge;
    bar->claimed = true;
    bar->claim = granted;
    data.rc = granted;
    // Only a change is announced: a bar that re-claims the same strip on ABN_POSCHANGED must
    // not set the others off again, or the bars would never settle.
    if (changed) postToBars(ABN_POSCHANGED, 0, data.hWnd);
    reportWorkArea(workBefore);
    return TRUE;
}

UINT_PTR AppBarService::getTaskbarPos(APPBARDATA& data) const {
    if (!taskbar_) return FALSE;
    data.rc = taskbarRect();
    data.uEdge = taskbar_->edge;
    return TRUE;
}

// Only a registered bar takes an edge's auto-hide place (our reading of "Using Application
// Desktop Toolbars": an auto-hide bar is an appbar, registered with ABM_NEW first).
UINT_PTR AppBarService::setAutoHideBar(const APPBARDATA& data) {
    if (!validEdge(data.uEdge) || !host_.isWindow(data.hWnd)) return FALSE;
    if (data.lParam != 0 && findBar(data.hWnd) == nullptr) return FALSE;
    HWND& holder = autoHide_[data.uEdge];
    if (data.lParam != 0) {
        if (taskbarHoldsAutoHide(data.uEdge)) return FALSE;
        if (holder != nullptr && holder != data.hWnd) return FALSE;
        holder = data.hWnd;
        return TRUE;
    }
    if (holder != data.hWnd) return FALSE;  // only the holder gives the edge up
    holder = nullptr;
    return TRUE;
}

// ---- Driven by the desktop ----

void AppBarService::setTaskbar(std::optional<Taskbar> taskbar) {
    if (taskbar && (!validEdge(taskbar->edge) || taskbar->thickness < 0)) {
        throw std::invalid_argument("simdesk: a taskbar needs an edge 0 to 3 and a thickness >= 0");
    }
    const UINT stateBefore = taskbarState();
    const RECT roomBefore = taskbarRoom();
    const RECT workBefore = workArea();
    taskbar_ = std::move(taskbar);
    if (taskbarState() != stateBefore) postToBars(ABN_STATECHANGE, 0, nullptr);
    if (!sameRect(taskbarRoom(), roomBefore)) postToBars(ABN_POSCHANGED, 0, nullptr);
    reportWorkArea(workBefore);
}

RECT AppBarService::taskbarRect() const {
    RECT rect{};
    if (!taskbar_) return rect;
    const int thickness = taskbar_->thickness;
    switch (taskbar_->edge) {
        case ABE_LEFT:
            rect = {0, 0, thickness, screenHeight_};
            break;
        case ABE_TOP:
            rect = {0, 0, screenWidth_, thickness};
            break;
        case ABE_RIGHT:
            rect = {screenWidth_ - thickness, 0, screenWidth_, screenHeight_};
            break;
        default:
            rect = {0, screenHeight_ - thickness, screenWidth_, screenHeight_};
            break;
    }
    return rect;
}

void AppBarService::fullScreenOpened() {
    if (++fullScreenCount_ == 1) postToBars(ABN_FULLSCREENAPP, 1, nullptr);
}

void AppBarService::fullScreenClosed() {
    if (fullScreenCount_ == 0) {
        throw std::logic_error("simdesk: a full-screen window closed that never opened");
    }
    if (--fullScreenCount_ == 0) postToBars(ABN_FULLSCREENAPP, 0, nullptr);
}

// The registration and the claim stay, as the shell keeps them for a bar that never sent
// ABM_REMOVE; only the edge's auto-hide place is given up.
void AppBarService::windowDestroyed(HWND window) {
    releaseAutoHide(window);
}

void AppBarService::setScreenSize(int screenWidth, int screenHeight) {
    const RECT roomBefore = taskbarRoom();
    const RECT workBefore = workArea();
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    if (!sameRect(taskbarRoom(), roomBefore)) postToBars(ABN_POSCHANGED, 0, nullptr);
    reportWorkArea(workBefore);
}

void AppBarService::forgetAllBars() {
    const RECT workBefore = workArea();
    bars_.clear();
    for (HWND& holder : autoHide_) holder = nullptr;
    reportWorkArea(workBefore);
}

// ---- Rooms and claims ----

RECT AppBarService::workArea() const {
    RECT area{0, 0, screenWidth_, screenHeight_};
    if (takesRoom()) cutOnEdge(area, taskbar_->edge, taskbarRoom());
    for (const Bar& bar : bars_) {
        if (bar.claimed) cutOnEdge(area, bar.claimEdge, bar.claim);
    }
    return area;
}

HWND AppBarService::autoHideBar(UINT edge) const {
    if (!validEdge(edge)) return nullptr;
    if (taskbarHoldsAutoHide(edge)) return taskbar_->window;
    return autoHide_[edge];
}

bool AppBarService::taskbarHoldsAutoHide(UINT edge) const {
    return taskbar_ && taskbar_->autoHide && taskbar_->edge == edge;
}

UINT AppBarService::taskbarState() const {
    if (!taskbar_) return 0;
    return (taskbar_->autoHide ? ABS_AUTOHIDE : 0u) |
           (taskbar_->alwaysOnTop ? ABS_ALWAYSONTOP : 0u);
}

RECT AppBarService::taskbarRoom() const {
    if (!takesRoom()) return RECT{};
    return taskbarRect();
}

bool AppBarService::takesRoom() const {
    return taskbar_ && !taskbar_->autoHide;
}

// The taskbar and the claims of the bars registered before `bar` cut the proposal; bars
// registered later never cut an earlier one, which is what lets the first bar of an edge keep
// the screen's outer side.
RECT AppBarService::narrowed(const Bar& bar, RECT proposal) const {
    if (takesRoom()) cutOnEdge(proposal, taskbar_->edge, taskbarRoom());
    for (const Bar& earlier : bars_) {
        if (&earlier == &bar) break;
        if (earlier.claimed) cutOnEdge(proposal, earlier.claimEdge, earlier.claim);
    }
    return proposal;
}

AppBarService::Bar* AppBarService::findBar(HWND window) {
    if (window == nullptr) return nullptr;
    auto found = std::find_if(bars_.begin(), bars_.end(),
                              [window](const Bar& bar) { return bar.window == window; });
    return found == bars_.end() ? nullptr : &*found;
}

void AppBarService::forgetBar(HWND window) {
    const RECT workBefore = workArea();
    auto found = std::find_if(bars_.begin(), bars_.end(),
                              [window](const Bar& bar) { return bar.window == window; });
    const bool hadClaim = found->claimed;
    bars_.erase(found);
    releaseAutoHide(window);
    if (hadClaim) postToBars(ABN_POSCHANGED, 0, window);
    reportWorkArea(workBefore);
}

void AppBarService::postToBars(UINT code, LPARAM lParam, HWND except) {
    for (const Bar& bar : bars_) {
        if (bar.window != except) host_.post(bar.window, bar.callbackMessage, code, lParam);
    }
}

void AppBarService::reportWorkArea(const RECT& before) {
    if (!sameRect(workArea(), before)) host_.workAreaChanged();
}

}  // namespace simdesk
