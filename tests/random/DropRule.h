// Where a drag shows the bar and on which side its release puts it, worked out for the checks
// from the rule a user is told, apart from the component's own arithmetic: in each axis the
// nearer edge of the shell's free room is the candidate, within reach when the pointer is no
// farther from it than the bar's thickness there; a pointer beyond the room counts as one pixel
// from the edge it has passed; of two candidates in reach the strictly nearer wins, and on a
// tie left beats right, top beats bottom, and the left or right edge beats the top or bottom;
// out of reach of both, the bar floats at its desktop size, keeping its offset from the grab.
#pragma once

#include "platform/winapi.h"
#include "slidock/Slidock.h"

namespace randomsession {

struct DropInputs {
    POINT pointer{};
    RECT room{};              // the free area the shell leaves on the whole screen
    int width = 0;            // thickness on the left and right edges
    int height = 0;           // thickness on the top and bottom edges
    POINT floatingTopLeft{};  // where a floating form's top left corner goes
    int widthOnDesktop = 0;
    int heightOnDesktop = 0;
};

struct Drop {
    TScreenSide side = ssOnDesktop;
    RECT rect{};  // in full ints: nothing wraps
};

Drop DropFor(const DropInputs& in);

}  // namespace randomsession
