// The drop rule in the terms a user sees it. One detail is the rule's own and not a
// simplification: a candidate's distance is compared as a number, and an edge out of reach
// counts as 1000 pixels away; so with a thickness of 1000 or more an edge exactly 1000 pixels
// off floats the bar, and a reachable edge farther than that loses to an unreachable one.
#include "DropRule.h"

#include <algorithm>

namespace randomsession {

namespace {

constexpr int kOutOfReach = 1000;

struct Candidate {
    TScreenSide side;
    int distance;  // kOutOfReach when out of reach
};

// The nearer of two opposite edges, from the pointer's distances to each.
Candidate Nearer(int toFirst, int toSecond, TScreenSide first, TScreenSide second, int thickness) {
    toFirst = std::max(toFirst, 1);  // beyond the room: one pixel from the edge passed
    toSecond = std::max(toSecond, 1);
    const bool firstWins = toFirst <= toSecond;  // a tie goes to the first
    const int distance = firstWins ? toFirst : toSecond;
    return Candidate{firstWins ? first : second, distance <= thickness ? distance : kOutOfReach};
}

}  // namespace

Drop DropFor(const DropInputs& in) {
    const RECT& a = in.room;
    const POINT& p = in.pointer;
    const Candidate across = Nearer(p.x - a.left, a.right - p.x, ssLeft, ssRight, in.width);
    const Candidate upDown = Nearer(p.y - a.top, a.bottom - p.y, ssTop, ssBottom, in.height);
    const Candidate chosen = upDown.distance < across.distance ? upDown : across;
    if (chosen.distance == kOutOfReach) {
        const POINT& f = in.floatingTopLeft;
        return Drop{ssOnDesktop, RECT{f.x, f.y, f.x + in.widthOnDesktop, f.y + in.heightOnDesktop}};
    }
    switch (chosen.side) {
        case ssLeft:
            return Drop{ssLeft, RECT{a.left, a.top, a.left + in.width, a.bottom}};
        case ssRight:
            return Drop{ssRight, RECT{a.right - in.width, a.top, a.right, a.bottom}};
        case ssTop:
            return Drop{ssTop, RECT{a.left, a.top, a.right, a.top + in.height}};
        default:
            return Drop{ssBottom, RECT{a.left, a.bottom - in.height, a.right, a.bottom}};
    }
}

}  // namespace randomsession
