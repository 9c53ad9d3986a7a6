// Window classes: RegisterClassA and UnregisterClassA, looked up by name (case-insensitive,
// as Windows compares class names) or by atom; and the classes of the desktop's own windows.
#include <cctype>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

constexpr ATOM kFirstAtom = 0xC000;  // where Windows numbers registered classes from

bool isAtom(LPCSTR nameOrAtom) {
    return reinterpret_cast<uintptr_t>(nameOrAtom) < 0x10000;
}

}  // namespace

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

WindowClass* findClass(State& state, LPCSTR nameOrAtom) {
    if (nameOrAtom == nullptr) return nullptr;
    for (WindowClass& windowClass : state.classes) {
        if (!windowClass.registered) continue;
        if (isAtom(nameOrAtom) ? windowClass.atom == reinterpret_cast<uintptr_t>(nameOrAtom)
                               : sameNameIgnoringCase(windowClass.name, nameOrAtom))
            return &windowClass;
    }
    return nullptr;
}

ATOM registerClass(State& state, const WNDCLASSA& description) {
    if (description.lpszClassName == nullptr || isAtom(description.lpszClassName) ||
        description.lpfnWndProc == nullptr || description.cbWndExtra < 0)
        return 0;
    if (findClass(state, description.lpszClassName) != nullptr) return 0;  // already exists
    if (description.cbClsExtra != 0)
        notImplemented("RegisterClassA", "class extra bytes (cbClsExtra)");
    WindowClass windowClass;
    windowClass.name = description.lpszClassName;
    windowClass.atom = static_cast<ATOM>(kFirstAtom + state.classes.size());
    windowClass.style = description.style;
    windowClass.proc = description.lpfnWndProc;
    windowClass.windowExtra = description.cbWndExtra;
    windowClass.instance = description.hInstance;
    windowClass.background = description.hbrBackground;
    windowClass.icon = description.hIcon;
    windowClass.cursor = description.hCursor;
    state.classes.push_back(windowClass);
    return windowClass.atom;
}

// The root window, the bare desktop (the shell's), the taskbar and other programs' windows.
// They are another program's: DefWindowProcA is all they need from this one.
void registerDesktopClasses(State& state) {
    const struct {
        const char* name;
        int color;
    } kClasses[] = {{"#32769", 1},
                    {"Progman", 1},
                    {"Shell_TrayWnd", COLOR_BTNFACE},
                    {"SimdeskOtherWindow", COLOR_WINDOW}};
    for (const auto& entry : kClasses) {
        WNDCLASSA description{};
        description.lpfnWndProc = DefWindowProcA;
        description.lpszClassName = entry.name;
        description.hbrBackground =
            reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(entry.color + 1));
        registerClass(state, description);
    }
}

}  // namespace simdesk

using simdesk::currentState;

ATOM WINAPI RegisterClassA(const WNDCLASSA* lpWndClass) {
    if (lpWndClass == nullptr) return 0;
    return simdesk::registerClass(currentState(), *lpWndClass);
}

// Fails while a window of the class exists, as on Windows.
BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE) {
    simdesk::WindowClass* windowClass = simdesk::findClass(currentState(), lpClassName);
    if (windowClass == nullptr || windowClass->liveWindows > 0) return FALSE;
    windowClass->registered = false;
    return TRUE;
}

// The program is its only module: its handle is the one Windows gives an executable.
HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName) {
    if (lpModuleName != nullptr)
        simdesk::notImplemented("GetModuleHandleA",
                                std::string("modules by name (") + lpModuleName + ")");
    return reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x400000));
}
