// The screen the bar stands on: every edge, place and claim of the component is measured
// against this one rectangle, read afresh at each use.
#include "slidock/Slidock.h"

RECT TSlidock::MonitorRect() const {
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}
