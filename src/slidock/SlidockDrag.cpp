// Dragging the bar with the left button: the press grabs it, each tracking step shows the form
// where it would go (an edge's strip near that edge, a desktop-sized window elsewhere) and
// reports each new prospective side, and the release moves the bar to the side under the
// pointer. A drag whose release never comes, because another window took the mouse capture,
// ends the same way at the last position tracked; Escape calls a drag off.
#include "slidock/Slidock.h"

#include <cstdlib>
#include <utility>

namespace {

// The score of the nearer of two opposite edges: +distance to the first, -distance to the
// second, each distance at least 1; a tie goes to the first.
int EdgeScore(int ToFirst, int ToSecond) {
    if (ToFirst < 1) ToFirst = 1;
    if (ToSecond < 1) ToSecond = 1;
    return ToFirst <= ToSecond ? ToFirst : -ToSecond;
}

// Beyond this the bar floats.
constexpr int kFar = 1000;

}  // namespace

// The class library has already captured the mouse when it raises OnMouseDown, so the form
// receives every move and the release, wherever the pointer goes.
void TSlidock::OwnerMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                              int Y) {
    if (FPrevMouseDown.Assigned()) FPrevMouseDown(Sender, Button, Shift, X, Y);
    if (Button != mbLeft || !FMoveable) return;
    FInDrag = true;
    POINT pointer{};
    GetCursorPos(&pointer);
    FDragOrigin = pointer;
    // A release before any tracking step judges the press's own position, never one left
    // over from an earlier drag.
    FCursorPos = pointer;
    // An edge bar is held at a fixed point, whatever the place it was grabbed at.
    if (FScreenSide != ssOnDesktop) {
        FDragOrigin = POINT{FForm->Left() + Pixels(FWidth / 2), FForm->Top() + Pixels(10)};
    }
    FDragFormLeft = FForm->Left();
    FDragFormTop = FForm->Top();
    FDragSide = FScreenSide;
    FDragFromHidden =
        FAutoHide && FScreenSide != ssOnDesktop &&
        (FScreenSide == ssLeft || FScreenSide == ssRight ? FForm->Left() == FHiddenLeft
                                                         : FForm->Top() == FHiddenTop);
    FShownSide = FScreenSide;
}

// Nothing is cached between steps: each asks the shell and the screen afresh.
TSlidock::TDropTarget TSlidock::ComputeDropTarget() {
    const POINT p = FCursorPos;
    // uEdge still holds the edge last set up; the room is read against it, on the monitor
    // under the pointer, whose edges the pointer is judged against.
    HMONITOR under = MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST);
    MONITORINFOEXA monitor{};
    monitor.cbSize = sizeof(MONITORINFOEXA);
    GetMonitorInfoA(under, &monitor);
    FDropMonitor = monitor.szDevice;
    FAppBarData.rc = monitor.rcMonitor;
    SHAppBarMessage(ABM_QUERYPOS, &FAppBarData);
    RECT& area = FAppBarData.rc;
    if (area.right == 0) area.right = monitor.rcMonitor.right;
    if (area.bottom == 0) area.bottom = monitor.rcMonitor.bottom;

    int horizontal = EdgeScore(p.x - area.left, area.right - p.x);  // + left, - right
    int vertical = EdgeScore(p.y - area.top, area.bottom - p.y);    // + top, - bottom
    // Within reach is within the thickness the bar would take there, that line included.
    const int thickWidth = Pixels(FWidth);
    const int thickHeight = Pixels(FHeight);
    if (std::abs(horizontal) > thickWidth) horizontal = kFar;
    if (std::abs(vertical) > thickHeight) vertical = kFar;
    // Equal magnitudes go to the horizontal score; the far mark decides only when chosen.
    const bool verticalChosen = std::abs(vertical) < std::abs(horizontal);
    const int chosen = verticalChosen ? vertical : horizontal;

    int left = area.left;
    int top = area.top;
    int width = area.right - area.left;
    int height = area.bottom - area.top;
    TScreenSide side = ssOnDesktop;
    if (chosen == kFar) {
        // The form moves with the pointer, the grab point staying where it was on the form.
        left = FDragFormLeft - FDragOrigin.x + p.x;
        top = FDragFormTop - FDragOrigin.y + p.y;
        width = Pixels(FWidthOnDesktop);
        height = Pixels(FHeightOnDesktop);
    } else if (!verticalChosen) {
        side = chosen > 0 ? ssLeft : ssRight;
        if (side == ssRight) left = area.right - thickWidth;
        width = thickWidth;
    } else {
        side = chosen > 0 ? ssTop : ssBottom;
        if (side == ssBottom) top = area.bottom - thickHeight;
        height = thickHeight;
    }
    return TDropTarget{side, left, top, width, height};
}

// The registration stays on the old edge throughout; the shell hears of no move until the drop.
void TSlidock::DragTrackingStep() {
    GetCursorPos(&FCursorPos);
    const TDropTarget target = ComputeDropTarget();
    // The form's handler lays itself out for the new side before the form moves.
    ReportSide(target.Side);
    MoveWindow(FAppBarData.hWnd, target.Left, target.Top, target.Width, target.Height, TRUE);
    PaintOwner();
}

// Judges the position that the latest tracking step (or the press) recorded, without reading
// the pointer again; a release that ends no drag does nothing.
void TSlidock::OwnerLButtonUp() {
    if (!FInDrag) return;
    const TDropTarget target = ComputeDropTarget();
    const TScreenSide side = target.Side;
    FInDrag = false;
    const bool widthWritten = std::exchange(FWidthWrittenInDrag, false);
    const bool heightWritten = std::exchange(FHeightWrittenInDrag, false);
    // Same side: the form stays where the latest step put it; this is how a desktop bar moves.
    // The room may have changed since that step (a taskbar came or went), so the side the
    // step reported may not be this one: the bar's own side is then reported again.
    // On another monitor the same edge is another side to dock on.
    const bool sameMonitor = side == ssOnDesktop || FDropMonitor == CurrentMonitorDevice();
    if (side == FScreenSide && sameMonitor) {
        ReportSide(side);
        // A thickness written during the drag was only stored; the side takes it now. On
        // another side, applying it below uses the values as they stand.
        // The form keeps the latest step's place, but not a shape that a thickness written
        // since that step has made stale (the step may have shown another edge's strip).
        ShowDropTarget(target);
        // Judged as it now stands: a desktop size written while held may have left it lost.
        if (side == ssOnDesktop) KeepOnScreen();
        if (widthWritten) ThicknessWritten(true);
        if (heightWritten) ThicknessWritten(false);
        return;
    }
    ReleaseSide();
    // Stored directly: the writer would apply the side and report it itself.
    FScreenSide = side;
    FMonitorDevice = FDropMonitor;
    ReportSide(side);
    ApplySide();
}

// Moves only when the target differs from where the form stands.
void TSlidock::ShowDropTarget(const TDropTarget& Target) {
    if (FForm->Left() == Target.Left && FForm->Top() == Target.Top &&
        FForm->Width() == Target.Width && FForm->Height() == Target.Height) {
        return;
    }
    MoveWindow(FAppBarData.hWnd, Target.Left, Target.Top, Target.Width, Target.Height, TRUE);
    PaintOwner();
}

// The registration was never touched during the drag; the form goes back to where the press
// found it, and the bar's own side follows the prospective ones it reported. The button may
// still be held: its release then ends no drag.
// Its callers that dock the side afresh right after (a new screen, a new shell) do so at the
// thickness as it stands, so a thickness written during the drag needs nothing more there.
void TSlidock::CancelDrag() {
    if (!FInDrag) return;
    FInDrag = false;
    FWidthWrittenInDrag = false;
    FHeightWrittenInDrag = false;
    ReportSide(FScreenSide);
    const RECT back = PlaceBeforeDrag();
    MoveWindow(FAppBarData.hWnd, back.left, back.top, back.right - back.left,
               back.bottom - back.top, TRUE);
    if (FScreenSide == ssOnDesktop && FDragSide != ssOnDesktop) KeepOnScreen();
    PaintOwner();
}

// Escape ends the drag as a drop would, except for the side: a thickness written while the bar
// was held was only stored, and the side takes it now.
void TSlidock::EscapeDrag() {
    if (!FInDrag) return;
    const bool widthWritten = FWidthWrittenInDrag;
    const bool heightWritten = FHeightWrittenInDrag;
    CancelDrag();
    if (widthWritten) ThicknessWritten(true);
    if (heightWritten) ThicknessWritten(false);
}

// The press's place, as a place of the bar as it stands now. On an edge the form goes back
// hidden if the press found it hidden, else open (a press in mid-slide found no place to go back
// to), along the edge's room as last placed, which the shell may have changed since the press.
// A side written during the drag leaves the press's place to another side: the form then takes
// the new side's own place.
RECT TSlidock::PlaceBeforeDrag() const {
    if (FScreenSide == ssOnDesktop) {
        const bool pressedThere = FDragSide == ssOnDesktop;
        const int left = pressedThere ? FDragFormLeft : FForm->Left();
        const int top = pressedThere ? FDragFormTop : FForm->Top();
        return RECT{left, top, left + Pixels(FWidthOnDesktop), top + Pixels(FHeightOnDesktop)};
    }
    RECT place = FEdgePlace;
    if (FDragSide != FScreenSide || FDragFromHidden) return place;
    const bool sideways = FScreenSide == ssLeft || FScreenSide == ssRight;
    const int dx = sideways ? FOpenLeft - place.left : 0;
    const int dy = sideways ? 0 : FOpenTop - place.top;
    return RECT{place.left + dx, place.top + dy, place.right + dx, place.bottom + dy};
}

// Another window taking the capture means the release will go to it, not to the form; the
// drag ends here as a release at the last tracked position would end it. A capture released
// with no taker (0) while the button is up is the class library's own release on WM_LBUTTONUP,
// which OwnerLButtonUp deals with right after; with the button still held it was cancelled
// (the form disabled, WM_CANCELMODE), and the release will not come to the form either.
// GetKeyState answers as of the message being handled, so inside the release it reads up.
void TSlidock::OwnerCaptureChanged(TMessage& Message) {
    if (!FInDrag) return;
    HWND taker = reinterpret_cast<HWND>(Message.LParam);
    if (taker == FForm->Handle()) return;
    if (taker == nullptr && GetKeyState(VK_LBUTTON) >= 0) return;
    OwnerLButtonUp();
}
