// The settled bar's rules. The expected places are worked out afresh from the shell's answers
// (the room on the bar's edge, and what it grants of a claim), never from the component.
#include "Invariants.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "Probe.h"

namespace randomsession {

namespace {

std::string Text(const RECT& r) {
    std::ostringstream out;
    out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
    return out.str();
}

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

const simdesk::AppBarService::Bar* Registration(const simdesk::Desktop& desktop, HWND window) {
    for (const simdesk::AppBarService::Bar& bar : desktop.shell().bars())
        if (bar.window == window) return &bar;
    return nullptr;
}

// What the shell answers for `proposal` on `edge`: the room it would leave or grant there.
RECT Narrowed(HWND window, UINT edge, RECT proposal) {
    APPBARDATA data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uEdge = edge;
    data.rc = proposal;
    SHAppBarMessage(ABM_QUERYPOS, &data);
    return data.rc;
}

// The open place, the claim and the hidden place of a bar on its edge, from the room Q.
struct EdgePlaces {
    RECT open;
    RECT claim;
    RECT hidden;  // where the form stands when hidden (the claim when it is as thick as the form)
};

EdgePlaces PlacesOnEdge(const TSlidock& bar, RECT q) {
    const int w = bar.Width();
    const int h = bar.Height();
    const bool across = bar.ScreenSide() == ssLeft || bar.ScreenSide() == ssRight;
    const int t = bar.AutoHide() ? bar.Delta() : (across ? w : h);
    switch (bar.ScreenSide()) {
        case ssLeft: {
            const RECT claim{q.left + t - w, q.top, q.left + t, q.bottom};
            return {RECT{q.left, q.top, q.left + w, q.bottom}, claim, claim};
        }
        case ssTop: {
            const RECT claim{q.left, q.top + t - h, q.right, q.top + t};
            return {RECT{q.left, q.top, q.right, q.top + h}, claim, claim};
        }
        case ssRight:
            return {RECT{q.right - w, q.top, q.right, q.bottom},
                    RECT{q.right - t, q.top, q.right, q.bottom},
                    RECT{q.right - t, q.top, q.right - t + w, q.bottom}};
        default:
            return {RECT{q.left, q.bottom - h, q.right, q.bottom},
                    RECT{q.left, q.bottom - t, q.right, q.bottom},
                    RECT{q.left, q.bottom - t, q.right, q.bottom - t + h}};
    }
}

void CheckOnEdge(const Subject& s, RECT form, Violations& out) {
    const simdesk::AppBarService::Bar* registration = Registration(*s.desktop, s.window);
    if (registration == nullptr) {
        out.push_back({"edge bar not registered", "form at " + Text(form)});
        return;
    }
    const TSlidock& bar = *s.bar;
    const UINT edge = bar.ScreenSide();
    const RECT screen{0, 0, s.desktop->width(), s.desktop->height()};
    const EdgePlaces places = PlacesOnEdge(bar, Narrowed(s.window, edge, screen));
    const RECT granted = Narrowed(s.window, edge, places.claim);
    if (!registration->claimed || registration->claimEdge != edge ||
        !Same(registration->claim, granted))
        out.push_back({"claim", "the shell holds " + Text(registration->claim) + " on edge " +
                                    std::to_string(registration->claimEdge) + ", expected " +
                                    Text(granted) + " on edge " + std::to_string(edge)});
    // With the pointer away, the watch closes an auto-hiding bar unless its form is active. A
    // bar about as thick as the screen leaves no place away from it: the pointer stays on it.
    const POINT p = s.desktop->pointer();
    const RECT& o = places.open;
    const bool pointerOnBar = p.x >= o.left && p.x < o.right && p.y >= o.top && p.y < o.bottom;
    const bool mayBeOpen = !bar.AutoHide() || s.fullScreenOpen ||
                           s.desktop->activeWindow() == s.window || pointerOnBar;
    if (!Same(form, places.hidden) && !(mayBeOpen && Same(form, places.open)))
        out.push_back({mayBeOpen ? "place on edge" : "not hidden",
                       "form at " + Text(form) + ", open place " + Text(places.open) +
                           ", hidden place " + Text(places.hidden)});
}

// The window the shell names as the auto-hide bar of `edge`.
HWND AutoHideHolder(UINT edge) {
    APPBARDATA data{};
    data.cbSize = sizeof data;
    data.uEdge = edge;
    return reinterpret_cast<HWND>(SHAppBarMessage(ABM_GETAUTOHIDEBAR, &data));
}

// The bar holds the auto-hide place of an edge exactly while it auto-hides docked there; the
// taskbar, when it auto-hides on that edge, is named instead, and a bar on an edge whose place
// another window already held docks without auto-hide. `docked` is the bar's edge, or -1.
void CheckAutoHidePlaces(const Subject& s, HWND window, int docked, bool autoHide,
                         Violations& out) {
    const std::optional<simdesk::Taskbar>& taskbar = s.desktop->shell().taskbar();
    for (UINT edge = 0; edge < 4; ++edge) {
        const HWND holder = AutoHideHolder(edge);
        const bool shouldHold = autoHide && docked == static_cast<int>(edge);
        const bool taskbarThere = taskbar && taskbar->autoHide && taskbar->edge == edge;
        if (holder == window && !shouldHold)
            out.push_back({"auto-hide place kept", "on edge " + std::to_string(edge)});
        if (shouldHold && holder != window && !taskbarThere)
            out.push_back({"auto-hide place not held", "on edge " + std::to_string(edge)});
    }
}

void CheckOnDesktop(const Subject& s, RECT form, Violations& out) {
    if (Registration(*s.desktop, s.window) != nullptr)
        out.push_back({"desktop bar registered", "form at " + Text(form)});
    const TSlidock& bar = *s.bar;
    if (form.right - form.left != bar.WidthOnDesktop() ||
        form.bottom - form.top != bar.HeightOnDesktop())
        out.push_back({"desktop size", "form at " + Text(form) + ", desktop size " +
                                           std::to_string(bar.WidthOnDesktop()) + " by " +
                                           std::to_string(bar.HeightOnDesktop())});
    // A form of no width or height is judged as if it were one pixel wide or high.
    const LONG right = std::max(form.right, form.left + 1);
    const LONG bottom = std::max(form.bottom, form.top + 1);
    if (right <= 0 || bottom <= 0 || form.left >= s.desktop->width() ||
        form.top >= s.desktop->height())
        out.push_back({"off the screen", "form at " + Text(form)});
}

}  // namespace

bool Sliding(const TSlidock& bar) {
    return TSlidockProbe::SlideTimerOn(bar);
}

Violations CheckSettled(const Subject& s) {
    Violations out;
    // An open pop-up menu holds the capture while it waits for its click, as on Windows.
    const HWND capture = s.desktop->capture();
    if (capture != nullptr && s.desktop->info(capture).value().className != "#32768")
        out.push_back({"capture held",
                       "with the buttons up, by " + s.desktop->info(capture).value().className});
    if (s.window == nullptr || s.bar == nullptr) {
        if (s.formerWindow != nullptr && Registration(*s.desktop, s.formerWindow) != nullptr)
            out.push_back({"registration left",
                           s.window == nullptr ? "after the form is gone" : "after the component"});
        if (s.formerWindow != nullptr) CheckAutoHidePlaces(s, s.formerWindow, -1, false, out);
        return out;
    }
    const TSlidock& bar = *s.bar;
    if (TSlidockProbe::InDrag(bar)) out.push_back({"drag with the button up", ""});
    if (TSlidockProbe::SlideTimerOn(bar)) out.push_back({"slide timer running", ""});
    if (!TSlidockProbe::SideApplied(bar)) out.push_back({"side not applied", "after the show"});
    const RECT form = s.desktop->info(s.window).value().rect;
    const bool onEdge = bar.ScreenSide() != ssOnDesktop;
    CheckAutoHidePlaces(s, s.window, onEdge ? static_cast<int>(bar.ScreenSide()) : -1,
                        onEdge && bar.AutoHide(), out);
    if (!onEdge) {
        CheckOnDesktop(s, form, out);
    } else {
        CheckOnEdge(s, form, out);
    }
    return out;
}

}  // namespace randomsession
