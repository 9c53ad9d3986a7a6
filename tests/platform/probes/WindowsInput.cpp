// A probe's input under Wine: the probe asks the recording's injector (tests/platform/probes/
// wine.sh) for one step at a time through a file beside its log ("N verb arguments;"), the
// injector makes it with xdotool and acknowledges it in another file ("N;"), and the probe then
// waits, processing the display's events, until the system shows the input taken: the pointer
// where it was sent, the button or key in the asynchronous state asked for. Each wait is
// bounded; a step that never arrives ends the probe with a line saying so.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ProbeLog.h"

namespace probe {
namespace {

std::string requests;  // "" when no injector was given
std::string acknowledgements;
int step = 0;

constexpr DWORD kStepTimeoutMs = 10000;

[[noreturn]] void giveUp(const std::string& what) {
    log("input step %d (%s) never arrived", step, what.c_str());
    log("end");
    std::exit(3);
}

bool acknowledged() {
    FILE* file = std::fopen(acknowledgements.c_str(), "rb");
    if (file == nullptr) return false;
    char line[32] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    const std::string text(line);
    return read && text.substr(0, text.find_first_of("\r\n")) == std::to_string(step) + ";";
}

void ask(const std::string& command) {
    if (requests.empty()) giveUp(command + ": no injector");
    ++step;
    FILE* file = std::fopen(requests.c_str(), "wb");
    if (file == nullptr) giveUp(command + ": the request file");
    std::fprintf(file, "%d %s;\n", step, command.c_str());
    std::fclose(file);
    const DWORD start = GetTickCount();
    while (!acknowledged()) {
        if (GetTickCount() - start > kStepTimeoutMs) giveUp(command + ": no acknowledgement");
        Sleep(5);
    }
}

// Lets the display's events in (Wine turns them into input as the thread waits) until the
// condition holds.
template <typename Condition>
void waitUntil(const std::string& what, Condition condition) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > kStepTimeoutMs) giveUp(what);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

bool held(int virtualKey) {
    return (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

int buttonKey(int button) {
    return button == 3 ? VK_RBUTTON : VK_LBUTTON;
}

std::string keyName(UINT virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return std::string(1, static_cast<char>(virtualKey - 'A' + 'a'));
    switch (virtualKey) {
        case VK_ESCAPE:
            return "Escape";
        case VK_RETURN:
            return "Return";
        case VK_SPACE:
            return "space";
        case VK_SHIFT:
            return "Shift_L";
        case VK_CONTROL:
            return "Control_L";
        case VK_LWIN:
            return "Super_L";
        default:
            giveUp("a key the injector has no name for");
    }
}

}  // namespace

void useInjector(const std::string& logPath) {
    requests = logPath + ".in";
    acknowledgements = logPath + ".ack";
}

void moveTo(int x, int y) {
    const std::string command = "move " + std::to_string(x) + " " + std::to_string(y);
    ask(command);
    waitUntil(command, [&] {
        POINT at{};
        return GetCursorPos(&at) && at.x == x && at.y == y;
    });
}

void buttonDown(int button) {
    const std::string command = "down " + std::to_string(button);
    ask(command);
    waitUntil(command, [&] { return held(buttonKey(button)); });
}

void buttonUp(int button) {
    const std::string command = "up " + std::to_string(button);
    ask(command);
    waitUntil(command, [&] { return !held(buttonKey(button)); });
}

void keyDown(UINT virtualKey) {
    const std::string command = "keydown " + keyName(virtualKey);
    ask(command);
    waitUntil(command, [&] { return held(static_cast<int>(virtualKey)); });
}

void keyUp(UINT virtualKey) {
    const std::string command = "keyup " + keyName(virtualKey);
    ask(command);
    waitUntil(command, [&] { return !held(static_cast<int>(virtualKey)); });
}

}  // namespace probe
