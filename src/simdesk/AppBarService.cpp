// The shell's desktop toolbar service: one switch over the ABM_ messages, the bars' claims and
// the notices the shell posts to them. Windows are reached only through the Host.
//
// What this service does not do, unlike the shell:
// - It never moves, shows, hides or restacks a bar's window: ABM_ACTIVATE and
//   ABM_WINDOWPOSCHANGED are answered and change nothing (the shell raises auto-hide bars).
// - It does not send ABN_WINDOWARRANGE, and the taskbar does not hide while a full-screen
//   window is open.
// - ABM_SETSTATE is an unknown message (answer 0).
// - Each message's monitor is that of its rectangle (the one it shares the most area with, else
//   the nearest); ABM_GETAUTOHIDEBAR and ABM_SETAUTOHIDEBAR act on the primary monitor, where
//   the taskbar stands, as documented, and their *EX forms on the monitor of `rc`.
// - It does not look for bars whose window has gone: a bar destroyed without ABM_REMOVE keeps
//   its claim (as the shell does) until the desktop goes.
#include "simdesk/AppBarService.h"

#include <algorithm>
#include <stdexcept>

#include "simdesk/RectDistance.h"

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
    : host_(host), monitors_{RECT{0, 0, screenWidth, screenHeight}} {}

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
        case ABM_GETAUTOHIDEBAREX:
            return validEdge(data->uEdge) ? fromHandle(autoHideBar(data->uEdge, data->rc)) : 0;
        case ABM_SETAUTOHIDEBAR:
            return setAutoHideBar(*data, primary());
        case ABM_SETAUTOHIDEBAREX:
            return setAutoHideBar(*data, monitorOf(data->rc));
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
    std::erase_if(autoHide_, [window](const AutoHidePlace& at) { return at.holder == window; });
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
    const std::vector<RECT> workBefore = workAreas();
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
UINT_PTR AppBarService::setAutoHideBar(const APPBARDATA& data, const RECT& monitor) {
    if (!validEdge(data.uEdge) || !host_.isWindow(data.hWnd)) return FALSE;
    if (data.lParam != 0 && findBar(data.hWnd) == nullptr) return FALSE;
    auto place = std::find_if(autoHide_.begin(), autoHide_.end(), [&](const AutoHidePlace& at) {
        return at.edge == data.uEdge && sameRect(at.monitor, monitor);
    });
    const HWND holder = place == autoHide_.end() ? nullptr : place->holder;
    if (data.lParam != 0) {
        if (taskbarHoldsAutoHide(data.uEdge, monitor)) return FALSE;
        if (holder != nullptr && holder != data.hWnd) return FALSE;
        if (holder == nullptr) autoHide_.push_back(AutoHidePlace{monitor, data.uEdge, data.hWnd});
        return TRUE;
    }
    if (holder != data.hWnd) return FALSE;  // only the holder gives the edge up
    autoHide_.erase(place);
    return TRUE;
}

// ---- Driven by the desktop ----

void AppBarService::setTaskbar(std::optional<Taskbar> taskbar) {
    if (taskbar && (!validEdge(taskbar->edge) || taskbar->thickness < 0)) {
        throw std::invalid_argument("simdesk: a taskbar needs an edge 0 to 3 and a thickness >= 0");
    }
    const UINT stateBefore = taskbarState();
    const RECT roomBefore = taskbarRoom();
    const std::vector<RECT> workBefore = workAreas();
    taskbar_ = std::move(taskbar);
    if (taskbarState() != stateBefore) postToBars(ABN_STATECHANGE, 0, nullptr);
    if (!sameRect(taskbarRoom(), roomBefore)) postToBars(ABN_POSCHANGED, 0, nullptr);
    reportWorkArea(workBefore);
}

RECT AppBarService::taskbarRect() const {
    RECT rect{};
    if (!taskbar_) return rect;
    const int thickness = taskbar_->thickness;
    const LONG width = primary().right;
    const LONG height = primary().bottom;
    switch (taskbar_->edge) {
        case ABE_LEFT:
            rect = {0, 0, thickness, height};
            break;
        case ABE_TOP:
            rect = {0, 0, width, thickness};
            break;
        case ABE_RIGHT:
            rect = {width - thickness, 0, width, height};
            break;
        default:
            rect = {0, height - thickness, width, height};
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

void AppBarService::setMonitors(std::vector<RECT> monitors) {
    if (monitors.empty() || monitors.front().left != 0 || monitors.front().top != 0) {
        throw std::invalid_argument("simdesk: the shell needs a primary monitor at (0, 0)");
    }
    const RECT roomBefore = taskbarRoom();
    const std::vector<RECT> workBefore = workAreas();
    monitors_ = std::move(monitors);
    std::erase_if(autoHide_, [this](const AutoHidePlace& at) {
        return std::none_of(monitors_.begin(), monitors_.end(),
                            [&](const RECT& monitor) { return sameRect(monitor, at.monitor); });
    });
    if (!sameRect(taskbarRoom(), roomBefore)) postToBars(ABN_POSCHANGED, 0, nullptr);
    reportWorkArea(workBefore);
}

void AppBarService::forgetAllBars() {
    const std::vector<RECT> workBefore = workAreas();
    bars_.clear();
    autoHide_.clear();
    reportWorkArea(workBefore);
}

// ---- Rooms and claims ----

RECT AppBarService::workArea() const {
    return workArea(primary());
}

RECT AppBarService::workArea(const RECT& monitor) const {
    RECT area = monitor;
    if (takesRoom() && sameRect(monitor, primary())) {
        cutOnEdge(area, taskbar_->edge, taskbarRoom());
    }
    for (const Bar& bar : bars_) {
        if (bar.claimed && sameRect(monitorOf(bar.claim), monitor)) {
            cutOnEdge(area, bar.claimEdge, bar.claim);
        }
    }
    return area;
}

HWND AppBarService::autoHideBar(UINT edge) const {
    return autoHideBar(edge, primary());
}

HWND AppBarService::autoHideBar(UINT edge, const RECT& rect) const {
    if (!validEdge(edge)) return nullptr;
    const RECT monitor = monitorOf(rect);
    if (taskbarHoldsAutoHide(edge, monitor)) return taskbar_->window;
    for (const AutoHidePlace& at : autoHide_) {
        if (at.edge == edge && sameRect(at.monitor, monitor)) return at.holder;
    }
    return nullptr;
}

RECT AppBarService::monitorOf(const RECT& rect) const {
    const RECT* best = &monitors_.front();
    long long bestOverlap = 0;
    for (const RECT& monitor : monitors_) {
        const long long shared = overlap(rect, monitor);
        if (shared > bestOverlap) {
            best = &monitor;
            bestOverlap = shared;
        }
    }
    if (bestOverlap > 0) return *best;
    long long bestDistance = distance(rect, *best);
    for (const RECT& monitor : monitors_) {
        const long long away = distance(rect, monitor);
        if (away < bestDistance) {
            best = &monitor;
            bestDistance = away;
        }
    }
    return *best;
}

bool AppBarService::taskbarHoldsAutoHide(UINT edge, const RECT& monitor) const {
    return taskbar_ && taskbar_->autoHide && taskbar_->edge == edge && sameRect(monitor, primary());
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

// The taskbar and the claims of the bars registered before `bar`, on the proposal's monitor,
// cut the proposal; bars registered later never cut an earlier one, which is what lets the
// first bar of an edge keep the screen's outer side.
RECT AppBarService::narrowed(const Bar& bar, RECT proposal) const {
    const RECT monitor = monitorOf(proposal);
    if (takesRoom() && sameRect(monitor, primary())) {
        cutOnEdge(proposal, taskbar_->edge, taskbarRoom());
    }
    for (const Bar& earlier : bars_) {
        if (&earlier == &bar) break;
        if (earlier.claimed && sameRect(monitorOf(earlier.claim), monitor)) {
            cutOnEdge(proposal, earlier.claimEdge, earlier.claim);
        }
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
    const std::vector<RECT> workBefore = workAreas();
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

std::vector<RECT> AppBarService::workAreas() const {
    std::vector<RECT> areas;
    for (const RECT& monitor : monitors_) areas.push_back(workArea(monitor));
    return areas;
}

void AppBarService::reportWorkArea(const std::vector<RECT>& before) {
    const std::vector<RECT> after = workAreas();
    if (!std::equal(after.begin(), after.end(), before.begin(), before.end(), sameRect)) {
        host_.workAreaChanged();
    }
}

}  // namespace simdesk
