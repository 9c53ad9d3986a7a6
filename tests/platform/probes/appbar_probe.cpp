// The shell's desktop toolbar service: what each message answers, also for a window that is
// not registered and for an edge that does not exist; how a query is narrowed beside a bar
// registered earlier, for proposals of every shape; the notices the bars get; and what is
// left of a bar whose window goes without ABM_REMOVE.
#include <cstdio>
#include <utility>

#include "ProbeLog.h"

namespace {

// The table is indexed by the message number, so its rows must stay in the order of the ABM_
// values, which start with ABM_NEW at 0 and reach ABM_WINDOWPOSCHANGED at 9. A number past the
// end, such as 10, gives "ABM_?" and reads nothing out of bounds.
const char* messageName(DWORD message) {
    static const char* const names[] = {"ABM_NEW",
                                        "ABM_REMOVE",
                                        "ABM_QUERYPOS",
                                        "ABM_SETPOS",
                                        "ABM_GETSTATE",
                                        "ABM_GETTASKBARPOS",
                                        "ABM_ACTIVATE",
                                        "ABM_GETAUTOHIDEBAR",
                                        "ABM_SETAUTOHIDEBAR",
                                        "ABM_WINDOWPOSCHANGED"};
    return message < sizeof names / sizeof names[0] ? names[message] : "ABM_?";
}

std::string rectText(const RECT& rect) {
    // Four 32-bit numbers of at most 11 characters, three commas and the terminator need 48 bytes,
    // so 64 hold any rectangle.
    char text[64];
    std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", static_cast<long>(rect.left),
                  static_cast<long>(rect.top), static_cast<long>(rect.right),
                  static_cast<long>(rect.bottom));
    return text;
}

// Sends one message, logs its answer (a window's name for ABM_GETAUTOHIDEBAR) and the
// rectangle as the shell left it, then takes what the shell sent along.
UINT_PTR send(DWORD message, APPBARDATA data, const char* what) {
    // Logged before the call, because the shell may write its answer into the same record. The
    // record came by value, so nothing of that answer reaches the caller or the next message.
    probe::log("-- %s %s edge=%u rc=%s", messageName(message), what, data.uEdge,
               rectText(data.rc).c_str());
    const UINT_PTR result = SHAppBarMessage(message, &data);
    // Here the answer is a window handle, not a number or a flag, so it is logged by the window's
    // name.
    if (message == ABM_GETAUTOHIDEBAR) {
        probe::log("returned %s", probe::nameOf(reinterpret_cast<HWND>(result)).c_str());
    } else if (message == ABM_GETTASKBARPOS) {
        probe::log("returned %u edge=%u rc=%s", static_cast<unsigned>(result), data.uEdge,
                   rectText(data.rc).c_str());
    } else if (message == ABM_QUERYPOS || message == ABM_SETPOS) {
        probe::log("returned %u rc=%s", static_cast<unsigned>(result), rectText(data.rc).c_str());
    } else {
        probe::log("returned %u", static_cast<unsigned>(result));
    }
    // Emptying the queue here puts the notices this message caused under its own heading in the
    // log. Left for later, they would show up beneath the next message.
    probe::pump();
    return result;
}

// Must run before the first ABM_NEW, while no bar of this probe is registered, so that the answers
// depend on the stranger alone.
void unregistered(HWND stranger) {
    const RECT screen{0, 0, 1024, 768};
    for (DWORD message : {ABM_REMOVE, ABM_QUERYPOS, ABM_SETPOS, ABM_ACTIVATE, ABM_WINDOWPOSCHANGED})
        send(message, probe::appBarRecord(stranger, ABE_RIGHT, screen), "unregistered");
    send(ABM_GETAUTOHIDEBAR, probe::appBarRecord(stranger, ABE_RIGHT), "unregistered");
}

void logWorkArea() {
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    probe::log("work area %s", rectText(area).c_str());
}

// B, registered after A, asks for room on A's edge and on the edge beside it.
void proposals(HWND b) {
    // A holds 964 to 1024 on the right edge, and each proposal lies differently to that strip: 900
    // to 950 ends 14 pixels short of it, 980 to 1000 falls within it, 990 to 990 has no width, and
    // 1100 to 1200 starts beyond the screen's right side at 1024.
    const std::pair<RECT, const char*> rights[] = {
        {{0, 0, 1024, 768}, "the whole screen"},
        {{900, 0, 950, 768}, "narrow, left of A"},
        {{980, 0, 1000, 768}, "inside A's strip"},
        {{990, 0, 990, 768}, "zero-size inside A's strip"},
        {{1100, 0, 1200, 768}, "off the screen"},
        {{0, 0, 50, 768}, "narrow, at the far side"},
    };
    // Each query gets a fresh record, so a rectangle narrowed by one answer is not the starting
    // point of the next.
    for (const auto& [rect, what] : rights)
        send(ABM_QUERYPOS, probe::appBarRecord(b, ABE_RIGHT, rect), what);
    // This strip runs the full width, so it crosses the lower end of A's strip although it belongs
    // to another edge.
    send(ABM_QUERYPOS, probe::appBarRecord(b, ABE_BOTTOM, {0, 700, 1024, 768}),
         "on the bottom edge");
    send(ABM_QUERYPOS, probe::appBarRecord(b, ABE_LEFT, {0, 0, 1024, 768}), "on the left edge");
    // The ABE_ values run from 0 to 3, so 7 names no edge. It is tried with the query and with the
    // call that sets a position.
    send(ABM_QUERYPOS, probe::appBarRecord(b, 7, {0, 0, 1024, 768}),
         "on an edge that does not exist");
    send(ABM_SETPOS, probe::appBarRecord(b, 7, {0, 0, 1024, 768}),
         "on an edge that does not exist");
}

}  // namespace

void runProbe() {
    // A's window already covers the strip it later asks for: 964 plus a width of 60 is 1024.
    const HWND a = probe::makeWindow("A", WS_EX_TOOLWINDOW, WS_POPUP | WS_VISIBLE, 964, 0, 60, 768);
    const HWND b = probe::makeWindow("B", WS_EX_TOOLWINDOW, WS_POPUP | WS_VISIBLE, 0, 0, 10, 10);
    const HWND stranger = probe::makeWindow("S", 0, WS_POPUP, 0, 0, 10, 10);
    probe::pump();

    unregistered(stranger);
    send(ABM_NEW, probe::appBarRecord(a, ABE_RIGHT), "A");
    // A second ABM_NEW for the same window, with no ABM_REMOVE between, shows how a repeated
    // registration is answered.
    send(ABM_NEW, probe::appBarRecord(a, ABE_RIGHT), "A again");
    send(ABM_QUERYPOS, probe::appBarRecord(a, ABE_RIGHT, {0, 0, 1024, 768}), "A");
    send(ABM_SETPOS, probe::appBarRecord(a, ABE_RIGHT, {964, 0, 1024, 768}), "A");
    // Read right after A's position is set and before B registers, so the figures reflect A alone.
    logWorkArea();
    send(ABM_GETSTATE, probe::appBarRecord(a, ABE_RIGHT), "A");
    send(ABM_NEW, probe::appBarRecord(b, ABE_RIGHT), "B");
    proposals(b);
    // 904 to 964 is 60 wide and ends exactly where A begins. The same request follows once more,
    // to show what a call that changes nothing brings.
    send(ABM_SETPOS, probe::appBarRecord(b, ABE_RIGHT, {904, 0, 964, 768}), "B beside A");
    send(ABM_SETPOS, probe::appBarRecord(b, ABE_RIGHT, {904, 0, 964, 768}), "B again, the same");
    // Reaches 36 pixels into A's strip, from 964 to 1000.
    send(ABM_SETPOS, probe::appBarRecord(b, ABE_RIGHT, {904, 0, 1000, 768}), "B reaching over A");
    send(ABM_QUERYPOS, probe::appBarRecord(a, ABE_RIGHT, {0, 0, 1024, 768}), "A, the whole screen");
    // Puts B back beside A, so that the steps below do not start from the overlapping request.
    send(ABM_SETPOS, probe::appBarRecord(b, ABE_RIGHT, {904, 0, 964, 768}), "B beside A again");
    send(ABM_ACTIVATE, probe::appBarRecord(b, ABE_RIGHT), "B");
    send(ABM_WINDOWPOSCHANGED, probe::appBarRecord(b, ABE_RIGHT), "B");
    send(ABM_SETAUTOHIDEBAR, probe::appBarRecord(b, ABE_LEFT, {}, 1), "B on the left");
    send(ABM_GETAUTOHIDEBAR, probe::appBarRecord(b, ABE_LEFT), "of the left edge");
    send(ABM_SETAUTOHIDEBAR, probe::appBarRecord(b, ABE_LEFT, {}, 0), "B gives the left up");
    send(ABM_GETAUTOHIDEBAR, probe::appBarRecord(b, ABE_LEFT), "of the left edge");

    send(ABM_GETTASKBARPOS, probe::appBarRecord(b, ABE_RIGHT), "B");
    // S has never sent ABM_NEW. The question after it is asked with B's record, so the name logged
    // is that of the edge's holder, if there is one, and not of the asker.
    send(ABM_SETAUTOHIDEBAR, probe::appBarRecord(stranger, ABE_TOP, {}, 1),
         "S, unregistered, on the top");
    send(ABM_GETAUTOHIDEBAR, probe::appBarRecord(b, ABE_TOP), "of the top edge");

    probe::log("-- destroy A without ABM_REMOVE");
    DestroyWindow(a);
    probe::pump();
    // Asking for the whole screen shows whether the strip from 964 is still kept for A, whose
    // window is gone.
    send(ABM_QUERYPOS, probe::appBarRecord(b, ABE_RIGHT, {0, 0, 1024, 768}), "B, the whole screen");
    // Claimed anew so that B holds an auto-hide edge when it is removed. The question after
    // ABM_REMOVE then tells whether the claim went with the registration.
    send(ABM_SETAUTOHIDEBAR, probe::appBarRecord(b, ABE_LEFT, {}, 1), "B on the left");
    send(ABM_REMOVE, probe::appBarRecord(b, ABE_RIGHT), "B");
    send(ABM_GETAUTOHIDEBAR, probe::appBarRecord(b, ABE_LEFT), "of the left edge, B removed");
    send(ABM_REMOVE, probe::appBarRecord(b, ABE_RIGHT), "B again");
    DestroyWindow(b);
    DestroyWindow(stranger);
}
