// Putting the bar on its side and taking it off again: registration with the shell's desktop
// toolbar service, the strip claimed on an edge with its open and hidden places, the desktop
// size, and sinking a hidden bar that does not lie against the screen's outer edge.
#include "slidock/Slidock.h"

#include <algorithm>

void TSlidock::Restack(HWND Window, HWND InsertAfter) {
    SetWindowPos(Window, InsertAfter, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

void TSlidock::ApplySide() {
    if (FForm == nullptr) return;
    // The handler sees the new side before anything of it is set up.
    ReportSide(FScreenSide);

    if (FScreenSide == ssOnDesktop) {
        // Runs in full at every call: a later show gives the form its desktop size again.
        FForm->SetWidth(Pixels(FWidthOnDesktop));
        FForm->SetHeight(Pixels(FHeightOnDesktop));
        KeepOnScreen();
        FSideApplied = true;
        Restack(FForm->Handle(), HWND_TOPMOST);
        return;
    }
    if (FSideApplied) return;

    DockOnEdge();
    if (FAutoHide) {
        // The form stands at its hidden place: a freshly docked auto-hiding bar slides open.
        SinkIfHidden();
        BeginOpen();
    } else {
        Restack(FAppBarData.hWnd, HWND_TOPMOST);
    }
}

void TSlidock::DockOnEdge() {
    FAppBarData.uEdge = FScreenSide;
    FAppBarData.uCallbackMessage = AppBarCallbackMessage;
    // The shell allows one auto-hide bar per edge; with another in place this bar docks as an
    // ordinary, always open one until AutoHide is written again.
    if (FAutoHide && EdgeHasOtherAutoHideBar()) FAutoHide = false;
    if (!FAutoHide) Restack(FForm->Handle(), HWND_TOPMOST);
    SHAppBarMessage(ABM_NEW, &FAppBarData);
    FAutoHideSet = false;

    // Just beyond the edge, off the monitor, at the bar's thickness. That place may lie on the
    // neighbouring monitor, of another DPI: what the system says of the DPI on the way is not
    // the bar's, whose place is only known once placed.
    FPlacing = true;
    const RECT monitor = MonitorRect();
    const int width = Pixels(FWidth);
    const int height = Pixels(FHeight);
    switch (FScreenSide) {
        case ssLeft:
            FForm->SetWidth(width);
            FForm->SetLeft(monitor.left - width);
            break;
        case ssRight:
            FForm->SetWidth(width);
            FForm->SetLeft(monitor.right);
            break;
        case ssTop:
            FForm->SetHeight(height);
            FForm->SetTop(monitor.top - height);
            break;
        default:
            FForm->SetHeight(height);
            FForm->SetTop(monitor.bottom);
            break;
    }
    PlaceOnEdge();
    FPlacing = false;
    FSideApplied = true;
    FWatchTimer->SetEnabled(true);
    CheckWindowDpi();
}

// A floating form stays where it was put, also partly off the screen. Only one that would be
// lost (a place taken from a hidden edge bar, a smaller desktop size, a smaller screen) leaves
// the user too little of it to grab: it is moved just far enough to lie on the screen (to its
// top left when larger).
void TSlidock::KeepOnScreen() {
    const RECT screen = MonitorRect();
    const RECT form{FForm->Left(), FForm->Top(), FForm->Left() + FForm->Width(),
                    FForm->Top() + FForm->Height()};
    if (!LostOffScreen(form, screen, Pixels(FDelta + 2))) return;
    const int width = form.right - form.left;
    const int height = form.bottom - form.top;
    const int left = std::max<int>(std::min<int>(form.left, screen.right - width), screen.left);
    const int top = std::max<int>(std::min<int>(form.top, screen.bottom - height), screen.top);
    MoveWindow(FForm->Handle(), left, top, width, height, TRUE);
}

// Less than `Reach` pixels of the form on the screen across or down: too little to grab.
bool TSlidock::LostOffScreen(const RECT& Form, const RECT& Screen, int Reach) {
    const int across = std::min(Form.right, Screen.right) - std::max(Form.left, Screen.left);
    const int down = std::min(Form.bottom, Screen.bottom) - std::max(Form.top, Screen.top);
    return across < Reach || down < Reach;
}

void TSlidock::PlaceOnEdge() {
    FAppBarData.rc = MonitorRect();
    SHAppBarMessage(ABM_QUERYPOS, &FAppBarData);
    const RECT room = FAppBarData.rc;  // the part of the edge the other toolbars leave

    const bool sideways = FAppBarData.uEdge == ABE_LEFT || FAppBarData.uEdge == ABE_RIGHT;
    const int width = Pixels(FWidth);
    const int height = Pixels(FHeight);
    const int thickness = FAutoHide ? Pixels(FDelta) : sideways ? width : height;
    // The open rectangle differs from the room in one side; the claimed one keeps `thickness`
    // pixels inside the room, against its outer edge.
    RECT open = room;
    RECT claim = room;
    switch (FAppBarData.uEdge) {
        case ABE_LEFT:
            open.right = room.left + width;
            claim.left = room.left + thickness - width;
            claim.right = room.left + thickness;
            break;
        case ABE_TOP:
            open.bottom = room.top + height;
            claim.top = room.top + thickness - height;
            claim.bottom = room.top + thickness;
            break;
        case ABE_RIGHT:
            open.left = room.right - width;
            claim.left = room.right - thickness;
            break;
        default:
            open.top = room.bottom - height;
            claim.top = room.bottom - thickness;
            break;
    }
    FAppBarData.rc = open;
    FOpenLeft = open.left;
    FOpenTop = open.top;

    // What the shell writes back is not used: the form goes where the bar asked to be.
    FAppBarData.rc = ClaimOnMonitor(claim);
    SHAppBarMessage(ABM_SETPOS, &FAppBarData);
    // Once per registration, not at every placing.
    if (FAutoHide && !FAutoHideSet) {
        TakeAutoHidePlace();
        FAutoHideSet = true;
    }
    FHiddenLeft = claim.left;
    FHiddenTop = claim.top;

    if (FScreenSide == ssLeft || FScreenSide == ssRight) {
        FEdgePlace = RECT{claim.left, claim.top, claim.left + width, claim.bottom};
    } else {
        FEdgePlace = RECT{claim.left, claim.top, claim.right, claim.top + height};
    }
    MoveWindow(FForm->Handle(), FEdgePlace.left, FEdgePlace.top, FEdgePlace.right - FEdgePlace.left,
               FEdgePlace.bottom - FEdgePlace.top, TRUE);
}

// The plain auto-hide messages are the primary monitor's (where the shell's taskbar stands);
// on another monitor the bar asks for that monitor's edge. A shell without the per-monitor
// message answers FALSE to it: the bar then asks as on the primary, unexamined, as ever.
void TSlidock::TakeAutoHidePlace() {
    FAppBarData.lParam = 1;
    const TBarMonitor monitor = BarMonitor();
    FAutoHideEx = false;
    if (!monitor.Primary) {
        FAppBarData.rc = monitor.Rect;
        FAutoHideEx = SHAppBarMessage(ABM_SETAUTOHIDEBAREX, &FAppBarData) != FALSE;
        FAutoHideMonitor = monitor.Rect;
    }
    if (!FAutoHideEx) SHAppBarMessage(ABM_SETAUTOHIDEBAR, &FAppBarData);
}

bool TSlidock::EdgeHasOtherAutoHideBar() {
    APPBARDATA query{};
    query.cbSize = sizeof(APPBARDATA);
    query.uEdge = FScreenSide;
    const TBarMonitor monitor = BarMonitor();
    if (!monitor.Primary) query.rc = monitor.Rect;
    HWND holder = reinterpret_cast<HWND>(
        SHAppBarMessage(monitor.Primary ? ABM_GETAUTOHIDEBAR : ABM_GETAUTOHIDEBAREX, &query));
    if (holder == FForm->Handle()) holder = nullptr;
    return holder != nullptr;
}

// A hidden bar with another toolbar between it and the screen's edge reaches back over that
// toolbar; it goes beneath the other windows until an opening slide brings it back up.
void TSlidock::SinkIfHidden() {
    if (!FAutoHide) return;
    const RECT screen = MonitorRect();
    bool againstOuterEdge = true;
    switch (FScreenSide) {
        case ssLeft:
            againstOuterEdge = FOpenLeft == screen.left;
            break;
        case ssTop:
            againstOuterEdge = FOpenTop == screen.top;
            break;
        case ssRight:
            againstOuterEdge = FHiddenLeft == screen.right - Pixels(FDelta);
            break;
        case ssBottom:
            againstOuterEdge = FHiddenTop == screen.bottom - Pixels(FDelta);
            break;
        case ssOnDesktop:
            break;
    }
    if (!againstOuterEdge) Restack(FAppBarData.hWnd, HWND_BOTTOM);
}

// Neither moves nor sizes the form: a release is always followed by an apply, or by the end
// of the form. It ends a slide under way.
void TSlidock::ReleaseSide() {
    // A slide belongs to the side it started on: its step and targets mean nothing on the
    // next one, and on the desktop nothing would ever stop it.
    if (FSlideTimer) FSlideTimer->SetEnabled(false);
    if (!FSideApplied) return;
    FSideApplied = false;
    if (FScreenSide == ssOnDesktop) return;
    if (FAutoHideSet) {
        FAppBarData.lParam = 0;
        if (FAutoHideEx) FAppBarData.rc = FAutoHideMonitor;
        SHAppBarMessage(FAutoHideEx ? ABM_SETAUTOHIDEBAREX : ABM_SETAUTOHIDEBAR, &FAppBarData);
    }
    SHAppBarMessage(ABM_REMOVE, &FAppBarData);
}
