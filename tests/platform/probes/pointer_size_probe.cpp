// Values of pointer size, end to end: a window long, a sent message's parameters and answer
// through a subclass and CallWindowProcA, a posted message's parameters through the queue, a
// timer's id in WM_TIMER and to its procedure, and the shell's refusal of a desktop toolbar
// record of the wrong size. The same log on both builds: on the 64-bit one the values fill
// all 64 bits, so that any cut to 32 of them shows, and the record of the 32-bit layout (36
// bytes, not 48) is the wrong size; on the 32-bit one the record is one byte short.
#include "ProbeLog.h"

namespace {

// A pattern that fills a pointer-sized integer: on the 64-bit build its upper half differs
// from its lower half, so that a value cut to 32 bits and widened again is another value.
constexpr ULONG_PTR kWide = static_cast<ULONG_PTR>(0xA5C3E1F7'96B4D2F0ull);
constexpr UINT kSent = WM_APP + 1;
constexpr UINT kPosted = WM_APP + 2;

WNDPROC previous = nullptr;
bool sentWhole = false, postedWhole = false, timerWhole = false, procedureWhole = false;

bool whole(WPARAM wParam, LPARAM lParam) {
    return wParam == kWide && static_cast<ULONG_PTR>(lParam) == ~kWide;
}

LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kSent) {
        sentWhole = whole(wParam, lParam);
        // The answer comes back through CallWindowProcA from the previous procedure.
        CallWindowProcA(previous, window, message, wParam, lParam);
        return static_cast<LRESULT>(kWide);
    }
    if (message == kPosted) postedWhole = whole(wParam, lParam);
    if (message == WM_TIMER && wParam == kWide) timerWhole = true;
    return CallWindowProcA(previous, window, message, wParam, lParam);
}

VOID CALLBACK timerProc(HWND, UINT, UINT_PTR id, DWORD) {
    procedureWhole = id == kWide;
}

// Runs the message loop until `done` holds, at most 50 messages.
template <class Done>
void loopUntil(Done done) {
    MSG message{};
    for (int left = 50; left > 0 && !done() && GetMessageA(&message, nullptr, 0, 0); --left)
        DispatchMessageA(&message);
}

void windowLongs(HWND a) {
    probe::log("-- window longs");
    SetWindowLongPtrA(a, GWLP_USERDATA, static_cast<LONG_PTR>(kWide));
    probe::log("GWLP_USERDATA kept whole %d",
               static_cast<ULONG_PTR>(GetWindowLongPtrA(a, GWLP_USERDATA)) == kWide);
    previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(a, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProc)));
    probe::log("GWLP_WNDPROC is the subclass %d",
               GetWindowLongPtrA(a, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(subclassProc));
}

void messages(HWND a) {
    probe::log("-- messages");
    const LRESULT answer = SendMessageA(a, kSent, kWide, static_cast<LPARAM>(~kWide));
    probe::log("sent: parameters whole %d, answer whole %d", sentWhole,
               static_cast<ULONG_PTR>(answer) == kWide);
    PostMessageA(a, kPosted, kWide, static_cast<LPARAM>(~kWide));
    MSG message{};
    const bool peeked = PeekMessageA(&message, a, kPosted, kPosted, PM_NOREMOVE) != FALSE;
    probe::log("posted: queued whole %d", peeked && whole(message.wParam, message.lParam));
    loopUntil([] { return postedWhole; });
    probe::log("posted: dispatched whole %d", postedWhole);
}

void timers(HWND a) {
    probe::log("-- timers");
    probe::log("SetTimer with a wide id to the window answered nonzero %d",
               SetTimer(a, kWide, 10, nullptr) != 0);
    loopUntil([] { return timerWhole; });
    probe::log("WM_TIMER id whole %d", timerWhole);
    probe::log("KillTimer wide id %d", KillTimer(a, kWide) ? 1 : 0);
    SetTimer(a, kWide, 10, timerProc);
    loopUntil([] { return procedureWhole; });
    probe::log("timer procedure id whole %d", procedureWhole);
    probe::log("KillTimer wide id %d", KillTimer(a, kWide) ? 1 : 0);
}

void appBarRecord(HWND a) {
    probe::log("-- desktop toolbar record");
    const auto wrongSize = static_cast<DWORD>(sizeof(void*) == 8 ? 36 : sizeof(APPBARDATA) - 1);
    APPBARDATA data{};
    data.hWnd = a;
    data.uCallbackMessage = probe::appBarCallback;
    data.cbSize = wrongSize;
    probe::log("ABM_NEW with the wrong size returned %u",
               static_cast<unsigned>(SHAppBarMessage(ABM_NEW, &data)));
    data.cbSize = sizeof(APPBARDATA);
    probe::log("ABM_NEW with its own size returned %u",
               static_cast<unsigned>(SHAppBarMessage(ABM_NEW, &data)));
    probe::log("ABM_REMOVE returned %u", static_cast<unsigned>(SHAppBarMessage(ABM_REMOVE, &data)));
}

}  // namespace

static_assert(sizeof(void*) != 8 || sizeof(APPBARDATA) == 48);

void runProbe() {
    const HWND a = probe::makeWindow("A", 0, WS_POPUP, 10, 10, 100, 100);
    probe::setQuiet(true);
    windowLongs(a);
    messages(a);
    timers(a);
    appBarRecord(a);
    SetWindowLongPtrA(a, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    DestroyWindow(a);
}
