// The drag's checks. The grab is seen from outside: the pointer and the form's place right
// after the press that started the drag, with the bar's side and thickness then.
#include "DragWatch.h"

#include <sstream>

#include "DropRule.h"
#include "Probe.h"

namespace randomsession {

namespace {

std::string Text(const RECT& r) {
    std::ostringstream out;
    out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
    return out.str();
}

std::string Text(POINT p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

const char* SideName(TScreenSide side) {
    static const char* const names[] = {"left", "top", "right", "bottom", "desktop"};
    return side <= ssOnDesktop ? names[side] : "?";
}

}  // namespace

// Against the edge that the bar's record last set up; a right or bottom of 0 stands for the
// screen's own.
RECT DropRoom(const Subject& s) {
    APPBARDATA data{};
    data.cbSize = sizeof data;
    data.hWnd = s.window;
    data.uEdge = TSlidockProbe::RecordEdge(*s.bar);
    data.rc = RECT{0, 0, s.desktop->width(), s.desktop->height()};
    SHAppBarMessage(ABM_QUERYPOS, &data);
    if (data.rc.right == 0) data.rc.right = s.desktop->width();
    if (data.rc.bottom == 0) data.rc.bottom = s.desktop->height();
    return data.rc;
}

void DragWatch::Before(const Subject& s, StepKind next, Violations& out) {
    if (s.bar == nullptr || s.window == nullptr) {
        *this = DragWatch{};
        return;
    }
    const TSlidock& bar = *s.bar;
    const bool inDrag = TSlidockProbe::InDrag(bar);
    const POINT pointer = s.desktop->pointer();
    const RECT form = s.desktop->info(s.window).value().rect;
    const auto drop = [&] {
        DropInputs in;
        in.pointer = pointer;
        in.room = DropRoom(s);
        in.width = bar.Width();
        in.height = bar.Height();
        // An edge bar is held half its thickness (the remainder dropped) right of the floating
        // form's left edge and 10 pixels below its top; a desktop bar where it was grabbed.
        in.floatingTopLeft = press_->side == ssOnDesktop
                                 ? POINT{press_->form.left + pointer.x - press_->pointer.x,
                                         press_->form.top + pointer.y - press_->pointer.y}
                                 : POINT{pointer.x - press_->width / 2, pointer.y - 10};
        in.widthOnDesktop = bar.WidthOnDesktop();
        in.heightOnDesktop = bar.HeightOnDesktop();
        return DropFor(in);
    };
    if (last_ == StepKind::leftPress && !wasInDrag_ && inDrag)
        press_ = Press{pointer, form, bar.ScreenSide(), bar.Width()};
    if (last_ == StepKind::pointer && wasInDrag_ && inDrag && press_ &&
        (pointer.x != pointerBefore_.x || pointer.y != pointerBefore_.y)) {
        const Drop target = drop();
        const RECT& r = target.rect;
        if (!(r.left == form.left && r.top == form.top && r.right == form.right &&
              r.bottom == form.bottom))
            out.push_back({"drag shows another place", "pointer at " + Text(pointer) +
                                                           ": form at " + Text(form) +
                                                           ", the rule's target " + Text(r) + " (" +
                                                           SideName(target.side) + ")"});
    }
    if (last_ == StepKind::leftRelease && wasInDrag_ && !inDrag && dropSide_ &&
        bar.ScreenSide() != *dropSide_)
        out.push_back({"dropped on another side", std::string("on ") + SideName(bar.ScreenSide()) +
                                                      ", the rule picks " + SideName(*dropSide_)});
    if (!inDrag) press_.reset();
    dropSide_.reset();
    if (next == StepKind::leftRelease && inDrag && press_) dropSide_ = drop().side;
    wasInDrag_ = inDrag;
    pointerBefore_ = pointer;
    last_ = next;
}

}  // namespace randomsession
