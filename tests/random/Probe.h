// What no user can observe but a session's checks must still read; the component declares
// this struct its friend.
#pragma once

#include "slidock/Slidock.h"

struct TSlidockProbe {
    static bool InDrag(const TSlidock& bar) { return bar.FInDrag; }
    static bool SideApplied(const TSlidock& bar) { return bar.FSideApplied; }
    static bool SlideTimerOn(const TSlidock& bar) {
        return bar.FSlideTimer != nullptr && bar.FSlideTimer->Enabled();
    }
    // The edge that the bar's own record last set up: a drag reads the shell's room against it.
    static UINT RecordEdge(const TSlidock& bar) { return bar.FAppBarData.uEdge; }
};
