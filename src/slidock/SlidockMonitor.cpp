// The monitor the bar stands on: every edge, place and claim of the component is measured
// against its rectangle, read afresh at each use. An edge bar keeps its monitor by device name
// (a change of arrangement may move it, and a monitor that goes leaves the bar to the
// primary); a floating bar's monitor is the one its form stands on.
#include <algorithm>
#include <cstring>

#include "slidock/Slidock.h"

namespace {

struct TMonitorSearch {
    const char* Device;
    bool Found;
    MONITORINFOEXA Info;
};

MONITORINFOEXA InfoOf(HMONITOR Monitor) {
    MONITORINFOEXA info{};
    info.cbSize = sizeof(MONITORINFOEXA);
    GetMonitorInfoA(Monitor, &info);
    return info;
}

BOOL CALLBACK MatchDevice(HMONITOR Monitor, HDC, LPRECT, LPARAM Data) {
    auto* search = reinterpret_cast<TMonitorSearch*>(Data);
    const MONITORINFOEXA info = InfoOf(Monitor);
    if (std::strncmp(info.szDevice, search->Device, CCHDEVICENAME) != 0) return TRUE;
    search->Found = true;
    search->Info = info;
    return FALSE;
}

// Called for each monitor that a rectangle meets. The rectangle handed over is read from the
// monitor itself: Wine hands over the monitor's part of the clip, Windows the whole monitor.
BOOL CALLBACK MeetsOther(HMONITOR Monitor, HDC, LPRECT, LPARAM Data) {
    auto* own = reinterpret_cast<RECT*>(Data);
    const RECT rect = InfoOf(Monitor).rcMonitor;
    if (rect.left == own->left && rect.top == own->top && rect.right == own->right &&
        rect.bottom == own->bottom) {
        return TRUE;
    }
    own->left = own->right;  // the mark: another monitor is met
    return FALSE;
}

}  // namespace

TSlidock::TBarMonitor TSlidock::BarMonitor() const {
    if (FScreenSide == ssOnDesktop && FForm != nullptr) {
        const MONITORINFOEXA info =
            InfoOf(MonitorFromWindow(FForm->Handle(), MONITOR_DEFAULTTONEAREST));
        return TBarMonitor{info.rcMonitor, (info.dwFlags & MONITORINFOF_PRIMARY) != 0};
    }
    if (!FMonitorDevice.empty()) {
        TMonitorSearch search{FMonitorDevice.c_str(), false, {}};
        EnumDisplayMonitors(nullptr, nullptr, MatchDevice, reinterpret_cast<LPARAM>(&search));
        if (search.Found) {
            return TBarMonitor{search.Info.rcMonitor,
                               (search.Info.dwFlags & MONITORINFOF_PRIMARY) != 0};
        }
    }
    // The primary's top left is (0, 0) by definition.
    return TBarMonitor{RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                       true};
}

RECT TSlidock::MonitorRect() const {
    return BarMonitor().Rect;
}

std::string TSlidock::MonitorDeviceAt(POINT Point) {
    return InfoOf(MonitorFromPoint(Point, MONITOR_DEFAULTTONEAREST)).szDevice;
}

std::string TSlidock::CurrentMonitorDevice() const {
    if (!FMonitorDevice.empty() && MonitorPresent()) return FMonitorDevice;
    return MonitorDeviceAt(POINT{0, 0});  // the primary's
}

bool TSlidock::MonitorPresent() const {
    if (FMonitorDevice.empty()) return true;
    TMonitorSearch search{FMonitorDevice.c_str(), false, {}};
    EnumDisplayMonitors(nullptr, nullptr, MatchDevice, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

namespace {

struct TPlaceSearch {
    RECT Place;
    std::string Device;
};

BOOL CALLBACK MatchPlace(HMONITOR Monitor, HDC, LPRECT, LPARAM Data) {
    auto* search = reinterpret_cast<TPlaceSearch*>(Data);
    const RECT placed = InfoOf(Monitor).rcMonitor;
    const RECT* Rect = &placed;
    if (Rect->left != search->Place.left || Rect->top != search->Place.top ||
        Rect->right != search->Place.right || Rect->bottom != search->Place.bottom) {
        return TRUE;
    }
    search->Device = InfoOf(Monitor).szDevice;
    return FALSE;
}

}  // namespace

void TSlidock::SetMonitor(const std::string& Device, const RECT& Place) {
    TMonitorSearch byName{Device.c_str(), false, {}};
    EnumDisplayMonitors(nullptr, nullptr, MatchDevice, reinterpret_cast<LPARAM>(&byName));
    std::string chosen = byName.Found ? Device : std::string();
    if (!byName.Found) {
        TPlaceSearch byPlace{Place, {}};
        EnumDisplayMonitors(nullptr, nullptr, MatchPlace, reinterpret_cast<LPARAM>(&byPlace));
        chosen = byPlace.Device;
    }
    if (chosen == CurrentMonitorDevice()) return;
    FMonitorDevice = chosen;
    if (FScreenSide != ssOnDesktop) Reapply();
}

bool TSlidock::MeetsOtherMonitor(const RECT& Rect) const {
    RECT mark = MonitorRect();
    EnumDisplayMonitors(nullptr, &Rect, MeetsOther, reinterpret_cast<LPARAM>(&mark));
    return mark.left == mark.right;
}

// A hidden or sliding edge bar on an edge shared with another monitor would show the rest of
// its form there, and take the pointer there: it is clipped to the part on its own monitor.
// Nothing is asked of the window while nothing changes, so on one monitor never.
void TSlidock::ClipToMonitor() {
    if (FForm == nullptr || !FForm->HandleAllocated()) return;
    RECT form{};
    GetWindowRect(FForm->Handle(), &form);
    // A slide step looks no further than the metrics on one monitor, and allocates nothing.
    const bool clip = FScreenSide != ssOnDesktop && !FInDrag &&
                      GetSystemMetrics(SM_CMONITORS) > 1 && MeetsOtherMonitor(form);
    RECT part{};
    if (clip) {
        const RECT own = MonitorRect();
        part.left = std::max(form.left, own.left) - form.left;
        part.top = std::max(form.top, own.top) - form.top;
        part.right = std::max(std::min(form.right, own.right) - form.left, part.left);
        part.bottom = std::max(std::min(form.bottom, own.bottom) - form.top, part.top);
    }
    const bool same = part.left == FClip.left && part.top == FClip.top &&
                      part.right == FClip.right && part.bottom == FClip.bottom;
    if (clip == FClipped && (!clip || same)) return;
    // Written first: the window hears of its new region as of a change of its place.
    FClipped = clip;
    FClip = part;
    SetWindowRgn(FForm->Handle(),
                 clip ? CreateRectRgn(part.left, part.top, part.right, part.bottom) : nullptr,
                 TRUE);
}

// The part of a claim that lies on the bar's monitor. A claim on the left or top edge reaches
// past the monitor by the hidden part of the form; on an edge shared with another monitor that
// part would lie on the neighbour, and the shell, which judges a rectangle's monitor by the
// area they share, would take the claim for the neighbour's.
RECT TSlidock::ClaimOnMonitor(const RECT& Claim) const {
    if (!MeetsOtherMonitor(Claim)) return Claim;
    const RECT own = MonitorRect();
    return RECT{std::max(Claim.left, own.left), std::max(Claim.top, own.top),
                std::min(Claim.right, own.right), std::min(Claim.bottom, own.bottom)};
}
