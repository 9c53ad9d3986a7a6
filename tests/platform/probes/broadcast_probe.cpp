// Broadcasts, as the shell sends "TaskbarCreated" when it starts again: a registered message's
// number, the same for every spelling of its name, and a message to HWND_BROADCAST, posted or
// sent, reaching every top-level window (hidden, disabled and owned ones too) but no child.
#include <algorithm>
#include <string>
#include <vector>

#include "ProbeLog.h"

namespace {

UINT taskbarCreated = 0;
std::vector<std::string> received;
WNDPROC logging = nullptr;  // the probes' own procedure, shared by their windows

// Notes who got the broadcast; the order the system goes through its windows is its own.
LRESULT CALLBACK noteBroadcast(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == taskbarCreated) {
        received.push_back(probe::nameOf(window) + (wParam == 1 ? " sent" : " posted"));
        return 0;
    }
    return CallWindowProcA(logging, window, message, wParam, lParam);
}

void listen(HWND window) {
    logging = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&noteBroadcast)));
}

void logReceived(const char* how) {
    std::sort(received.begin(), received.end());
    std::string who;
    for (const std::string& one : received) who += " " + one;
    probe::log("%s:%s", how, who.c_str());
    received.clear();
}

}  // namespace

void runProbe() {
    taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    probe::log("TaskbarCreated registered in 0xC000..0xFFFF: %d",
               taskbarCreated >= 0xC000 && taskbarCreated <= 0xFFFF ? 1 : 0);
    probe::log("the same for taskbarcreated: %d",
               RegisterWindowMessageA("taskbarcreated") == taskbarCreated ? 1 : 0);
    probe::log("another name, another number: %d",
               RegisterWindowMessageA("SomethingElse") != taskbarCreated ? 1 : 0);
    probe::log("none for no name: %u", RegisterWindowMessageA(""));

    probe::setQuiet(true);
    const HWND a = probe::makeWindow("A", 0, WS_POPUP | WS_VISIBLE, 10, 10, 100, 100);
    listen(a);
    listen(probe::makeWindow("Hidden", 0, WS_POPUP, 20, 20, 100, 100));
    listen(probe::makeWindow("Disabled", 0, WS_POPUP | WS_DISABLED, 30, 30, 100, 100));
    listen(probe::makeWindow("Owned", 0, WS_POPUP | WS_VISIBLE, 40, 40, 100, 100, a));
    listen(probe::makeWindow("Child", 0, WS_CHILD | WS_VISIBLE, 5, 5, 20, 20, a));
    probe::pump();
    probe::setQuiet(false);

    probe::log("PostMessageA to HWND_BROADCAST: %d",
               PostMessageA(HWND_BROADCAST, taskbarCreated, 0, 0) ? 1 : 0);
    logReceived("before the queue is read");
    probe::pump();
    logReceived("posted to");
    SendMessageA(HWND_BROADCAST, taskbarCreated, 1, 0);
    logReceived("sent to");
}
