// The probes' log, window names and logging window class.
#include "ProbeLog.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <utility>

namespace probe {
namespace {

// Turns window messages and state queries into single lines of text and hands each to a
// replaceable sink, which by default appends it to a vector in memory. A window from makeWindow
// sends its messages through loggingProc, which finds its name, has describe put the message into
// words, logs any non-empty result and then returns either a configured answer or
// DefWindowProcA's. The names, answers and filters are shared by all these windows. A setting
// affects only messages handled after it, so a probe that wants creation messages covered must
// call watch, ignore or answer before makeWindow.
std::vector<std::string> kept;
void keep(const std::string& line) {
    kept.push_back(line);
}
Sink sink = keep;

// Entries stay after a window is destroyed, so its last messages still resolve to its name.
std::map<HWND, std::string> names;
// The name of the window being made, for the messages that arrive before its handle is known.
const char* naming = nullptr;
// Keyed by name rather than handle, so an answer can be set before its window exists and cover
// even the creation messages. Windows that share a name share the answer.
std::map<std::pair<std::string, UINT>, LRESULT> answers;
bool quiet = false;
bool inputWatched = false;
// Each watched message's name, and whether its parameters are shown.
std::map<UINT, std::pair<std::string, bool>> watched;
// Only the presence of a key counts; describe never reads the stored value.
std::map<UINT, bool> ignored;

constexpr const char* windowClass = "ProbeWindow";

std::string format(const char* pattern, va_list args) {
    // A result longer than 511 characters is cut there, and this limit holds for whole log lines
    // too, since log formats through here.
    char buffer[512];
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    return buffer;
}

std::string printf(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    std::string text = format(pattern, args);
    va_end(args);
    return text;
}

// Every bit by name, the undocumented ones that Windows passes along too.
std::string swpFlags(UINT flags) {
    // The order of this table is the order of the names in the log, so changing it would change
    // recorded lines.
    static const std::pair<UINT, const char*> known[] = {
        {0x0001, "NOSIZE"},        {0x0002, "NOMOVE"},         {0x0004, "NOZORDER"},
        {0x0008, "NOREDRAW"},      {0x0010, "NOACTIVATE"},     {0x0020, "FRAMECHANGED"},
        {0x0040, "SHOWWINDOW"},    {0x0080, "HIDEWINDOW"},     {0x0100, "NOCOPYBITS"},
        {0x0200, "NOOWNERZORDER"}, {0x0400, "NOSENDCHANGING"}, {0x0800, "NOCLIENTSIZE"},
        {0x1000, "NOCLIENTMOVE"},  {0x2000, "DEFERERASE"},     {0x4000, "ASYNCWINDOWPOS"},
        {0x8000, "STATECHANGED"}};
    std::string text;
    for (const auto& [bit, flagName] : known) {
        if ((flags & bit) == 0) continue;
        if (!text.empty()) text += '|';
        text += flagName;
        // Clearing each named bit leaves only the unknown ones for the hexadecimal tail: 0x10013
        // becomes NOSIZE|NOMOVE|NOACTIVATE|0x10000, and 0 becomes "0".
        flags &= ~bit;
    }
    if (flags != 0) text += printf("%s0x%x", text.empty() ? "" : "|", flags);
    return text.empty() ? "0" : text;
}

std::string windowPos(const char* message, HWND window, LPARAM lParam) {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
    std::string text = nameOf(window) + " " + message;
    // The record's own handle is shown only when it is not the window that received the message.
    if (pos->hwnd != window) text += " hwnd=" + nameOf(pos->hwnd);
    // Where SWP_NOZORDER says that the insert-after is not used, Windows leaves whatever was
    // in the record; the probes print it only where it means something.
    if ((pos->flags & SWP_NOZORDER) == 0) text += " after=" + nameOf(pos->hwndInsertAfter);
    return text + printf(" %d,%d %dx%d ", pos->x, pos->y, pos->cx, pos->cy) + swpFlags(pos->flags);
}

const char* activation(WPARAM wParam) {
    // The high word tells whether the window is minimized, so it is masked off to keep it from
    // hiding the activation kind.
    switch (LOWORD(wParam)) {
        case WA_INACTIVE:
            return "WA_INACTIVE";
        case WA_ACTIVE:
            return "WA_ACTIVE";
        case WA_CLICKACTIVE:
            return "WA_CLICKACTIVE";
        default:
            return "WA_?";
    }
}

const char* appBarNotice(WPARAM wParam) {
    switch (wParam) {
        case ABN_STATECHANGE:
            return "ABN_STATECHANGE";
        case ABN_POSCHANGED:
            return "ABN_POSCHANGED";
        case ABN_FULLSCREENAPP:
            return "ABN_FULLSCREENAPP";
        case ABN_WINDOWARRANGE:
            return "ABN_WINDOWARRANGE";
        default:
            return "ABN_?";
    }
}

// A null result means "not an input message": describeInput uses it as its filter, and messageName
// as the cue to print a number instead.
const char* inputName(UINT message) {
    switch (message) {
        case WM_MOUSEMOVE:
            return "WM_MOUSEMOVE";
        case WM_LBUTTONDOWN:
            return "WM_LBUTTONDOWN";
        case WM_LBUTTONUP:
            return "WM_LBUTTONUP";
        case WM_LBUTTONDBLCLK:
            return "WM_LBUTTONDBLCLK";
        case WM_RBUTTONDOWN:
            return "WM_RBUTTONDOWN";
        case WM_RBUTTONUP:
            return "WM_RBUTTONUP";
        case WM_KEYDOWN:
            return "WM_KEYDOWN";
        case WM_KEYUP:
            return "WM_KEYUP";
        case WM_SYSKEYDOWN:
            return "WM_SYSKEYDOWN";
        case WM_SYSKEYUP:
            return "WM_SYSKEYUP";
        case WM_CHAR:
            return "WM_CHAR";
        case WM_SYSCHAR:
            return "WM_SYSCHAR";
        default:
            return nullptr;
    }
}

std::string messageName(UINT message) {
    const char* known = inputName(message);
    return known != nullptr ? known : printf("0x%x", message);
}

// Pointer messages in client coordinates; keys with their virtual key and key data.
std::string describeInput(const std::string& who, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCHITTEST:
            return who +
                   printf(" WM_NCHITTEST at %d,%d", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        // The hit code is the signed low word: the cast turns 65534 back into -2 (HTERROR). The
        // high word holds the mouse message that caused this one.
        case WM_SETCURSOR:
            return who + " WM_SETCURSOR over=" + nameOf(reinterpret_cast<HWND>(wParam)) +
                   printf(" hit=%d ", static_cast<short>(LOWORD(lParam))) +
                   messageName(HIWORD(lParam));
        case WM_MOUSEACTIVATE:
            return who + " WM_MOUSEACTIVATE top=" + nameOf(reinterpret_cast<HWND>(wParam)) +
                   printf(" hit=%d ", static_cast<short>(LOWORD(lParam))) +
                   messageName(HIWORD(lParam));
        case WM_CONTEXTMENU:
            return who +
                   printf(" WM_CONTEXTMENU at %d,%d", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        default:
            break;
    }
    const char* known = inputName(message);
    if (known == nullptr) return {};
    // The key and character messages listed in inputName lie below WM_MOUSEMOVE (0x0200) and the
    // mouse messages at or above it, so one comparison separates the two layouts of lParam.
    if (message >= WM_MOUSEMOVE)
        return who + " " + known +
               printf(" keys=0x%x at %d,%d", static_cast<unsigned>(wParam), GET_X_LPARAM(lParam),
                      GET_Y_LPARAM(lParam));
    // Pressing A, for instance, gives "0x41 data=0x001e0001": the virtual key, then scan code 0x1e
    // and a repeat count of 1.
    return who + " " + known +
           printf(" 0x%02x data=0x%08lx", static_cast<unsigned>(wParam),
                  static_cast<unsigned long>(lParam));
}

LRESULT CALLBACK loggingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // CreateWindowExA sends messages before it returns the handle, so the first of them binds the
    // pending name here. A window that already has a name keeps it if it gets messages during
    // another's creation.
    if (naming != nullptr && names.find(window) == names.end()) names[window] = naming;
    // Being quiet suppresses only the text; naming above and the answers below still work.
    const std::string line = quiet ? std::string() : describe(window, message, wParam, lParam);
    // The line is logged before the message is handled, so messages that DefWindowProcA sends in
    // turn appear after their cause. It goes through "%s" because a window name may contain a
    // percent sign.
    if (!line.empty()) log("%s", line.c_str());
    const auto answered = answers.find({nameOf(window), message});
    // A configured answer replaces the default handling altogether, not just its result. Answering
    // WM_WINDOWPOSCHANGED, for example, also stops the WM_MOVE and WM_SIZE that DefWindowProcA
    // would send.
    if (answered != answers.end()) return answered->second;
    return DefWindowProcA(window, message, wParam, lParam);
}

// One class per class style, each named after its style.
const char* registerClass(UINT classStyle) {
    // Map nodes do not move when others are added, so the name pointers returned from here stay
    // valid for the rest of the run.
    static std::map<UINT, std::string> registered;
    auto found = registered.find(classStyle);
    if (found != registered.end()) return found->second.c_str();
    std::string className = windowClass;
    // Style 0 keeps the plain name "ProbeWindow"; CS_DBLCLKS (8) gives "ProbeWindow8".
    if (classStyle != 0) className += printf("%x", classStyle);
    WNDCLASSA probeClass{};
    probeClass.style = classStyle;
    probeClass.lpfnWndProc = loggingProc;
    probeClass.hInstance = GetModuleHandleA(nullptr);
    // A system colour serves as a class brush when given as its index plus one.
    probeClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    probeClass.lpszClassName = className.c_str();
    RegisterClassA(&probeClass);
    return registered.emplace(classStyle, className).first->second.c_str();
}

// Holds for one makeWindow call, which resets it to 0.
UINT nextClassStyle = 0;

}  // namespace

void setSink(Sink newSink) {
    sink = newSink;
}
const std::vector<std::string>& lines() {
    return kept;
}

// The sink gets a reference to a local string, so a sink that needs the text later must copy it,
// as keep does.
void log(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    const std::string line = format(pattern, args);
    va_end(args);
    sink(line);
}

std::string nameOf(HWND window) {
    // HWND_TOP is also a null handle, so an insert-after of HWND_TOP prints as "null". The special
    // values are no real windows and are settled before the table is searched.
    if (window == nullptr) return "null";
    if (window == HWND_TOPMOST) return "topmost";
    if (window == HWND_NOTOPMOST) return "notopmost";
    if (window == HWND_BOTTOM) return "bottom";
    const auto found = names.find(window);
    return found == names.end() ? "other" : found->second;
}

void name(HWND window, const char* windowName) {
    names[window] = windowName;
}

HWND makeWindow(const char* windowName, DWORD exStyle, DWORD style, int x, int y, int width,
                int height, HWND owner) {
    const char* className = registerClass(nextClassStyle);
    // Reset before the window is created, so a window made while handling its creation messages
    // gets the default class.
    nextClassStyle = 0;
    // Only the pointer is kept, which is enough because it is cleared again before the caller's
    // string can go away.
    naming = windowName;
    const HWND window = CreateWindowExA(exStyle, className, windowName, style, x, y, width, height,
                                        owner, nullptr, GetModuleHandleA(nullptr), nullptr);
    naming = nullptr;
    // Stores the name even if loggingProc already did, so a handle still listed for an earlier
    // window takes the new name. When creation fails, nothing is stored here and the caller gets
    // null.
    if (window != nullptr) name(window, windowName);
    return window;
}

void useClassStyle(UINT classStyle) {
    nextClassStyle = classStyle;
}

void answer(const char* windowName, UINT message, LRESULT result) {
    answers[{windowName, message}] = result;
}

void setQuiet(bool beQuiet) {
    quiet = beQuiet;
}

void watch(UINT message, const char* messageName, bool withParameters) {
    watched[message] = {messageName, withParameters};
}

void ignore(UINT message) {
    ignored[message] = true;
}

void watchInput() {
    inputWatched = true;
}

void pump() {
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        // Posts WM_CHAR or WM_SYSCHAR for a key press to the same queue, so the character is
        // dispatched by a later turn of this loop, within the same pump.
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void logState(const char* label) {
    log("%s: active=%s focus=%s capture=%s", label, nameOf(GetActiveWindow()).c_str(),
        nameOf(GetFocus()).c_str(), nameOf(GetCapture()).c_str());
}

void logRect(HWND window) {
    // Starts at zero so that a failed query logs zeros. The four numbers are edges, not a size: a
    // 300 by 200 window at 100,50 logs 100,50,400,250.
    RECT rect{};
    GetWindowRect(window, &rect);
    log("%s at %ld,%ld,%ld,%ld visible=%d", nameOf(window).c_str(), static_cast<long>(rect.left),
        static_cast<long>(rect.top), static_cast<long>(rect.right), static_cast<long>(rect.bottom),
        IsWindowVisible(window) ? 1 : 0);
}

void logStack(const char* label) {
    std::string order;
    // The desktop's first child is the top of the z-order, and each GW_HWNDNEXT step goes one
    // window down. Windows made with WS_CHILD are not met on this walk.
    for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window != nullptr;
         window = GetWindow(window, GW_HWNDNEXT)) {
        if (names.find(window) == names.end()) continue;
        order += ' ';
        order += nameOf(window);
    }
    log("%s: stack%s", label, order.c_str());
}

std::string describe(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Tested first, so ignore wins over the built-in cases, the input messages and watch alike.
    if (ignored.count(message) != 0) return {};
    const std::string who = nameOf(window);
    switch (message) {
        case WM_NCCREATE:
            return who + " WM_NCCREATE";
        case WM_CREATE:
            return who + " WM_CREATE";
        case WM_DESTROY:
            return who + " WM_DESTROY";
        case WM_NCDESTROY:
            return who + " WM_NCDESTROY";
        case WM_SHOWWINDOW:
            return who + printf(" WM_SHOWWINDOW %d %ld", static_cast<int>(wParam),
                                static_cast<long>(lParam));
        case WM_WINDOWPOSCHANGING:
            return windowPos("WM_WINDOWPOSCHANGING", window, lParam);
        case WM_WINDOWPOSCHANGED:
            return windowPos("WM_WINDOWPOSCHANGED", window, lParam);
        case WM_MOVE:
            return who + printf(" WM_MOVE %d,%d", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        case WM_SIZE:
            return who + printf(" WM_SIZE %d %dx%d", static_cast<int>(wParam), LOWORD(lParam),
                                HIWORD(lParam));
        case WM_ACTIVATEAPP:
            return who + printf(" WM_ACTIVATEAPP %d", wParam != 0 ? 1 : 0);
        case WM_ACTIVATE:
            // Active and focus are queried while the message is being handled, so the line shows
            // how far the activation has got at that moment.
            return who + " WM_ACTIVATE " + activation(wParam) +
                   " other=" + nameOf(reinterpret_cast<HWND>(lParam)) +
                   " active=" + nameOf(GetActiveWindow()) + " focus=" + nameOf(GetFocus());
        case WM_SETFOCUS:
            return who + " WM_SETFOCUS other=" + nameOf(reinterpret_cast<HWND>(wParam));
        case WM_KILLFOCUS:
            return who + " WM_KILLFOCUS other=" + nameOf(reinterpret_cast<HWND>(wParam));
        case WM_ENABLE:
            return who + printf(" WM_ENABLE %d", wParam != 0 ? 1 : 0);
        case WM_CANCELMODE:
            return who + " WM_CANCELMODE capture=" + nameOf(GetCapture());
        case WM_CAPTURECHANGED:
            return who + " WM_CAPTURECHANGED new=" + nameOf(reinterpret_cast<HWND>(lParam));
        case WM_TIMER:
            return who + printf(" WM_TIMER %u", static_cast<unsigned>(wParam));
        case WM_CLOSE:
            return who + " WM_CLOSE";
        case appBarCallback:
            return who + " " + appBarNotice(wParam) + printf(" %ld", static_cast<long>(lParam));
        default:
            break;
    }
    // Reached only by messages without a case above, so watch cannot change how those are printed.
    // Input text also comes before a watched name for the same message.
    if (inputWatched) {
        std::string input = describeInput(who, message, wParam, lParam);
        if (!input.empty()) return input;
    }
    const auto found = watched.find(message);
    // The empty string tells loggingProc to log nothing.
    if (found == watched.end()) return {};
    const auto& [watchedName, withParameters] = found->second;
    if (!withParameters) return who + " " + watchedName;
    return who + " " + watchedName +
           printf(" %lu %ld", static_cast<unsigned long>(wParam), static_cast<long>(lParam));
}

APPBARDATA appBarRecord(HWND window, UINT edge, RECT rect, LPARAM lParam) {
    APPBARDATA data{};
    data.cbSize = sizeof(APPBARDATA);
    data.hWnd = window;
    // The same number that describe has a case for, so notices sent to a logging window are logged
    // by their ABN_ names.
    data.uCallbackMessage = appBarCallback;
    data.uEdge = edge;
    data.rc = rect;
    data.lParam = lParam;
    return data;
}

}  // namespace probe
