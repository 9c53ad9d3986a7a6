// Reads back what assistive technology is told of a bar, as a screen reader asks it: the
// accessible object of the client area of the window of that caption ("Bar" unless given) and
// of each of its child windows (AccessibleObjectFromWindow, OBJID_CLIENT), one line each, the
// window's caption or a child's class first:
//   Bar: role 22, name "Bar"
//   Button: role 43, name "Monitor"
//   read_accessible.exe [CAPTION]   exit code 0 once all is printed, 1 without the window, 3
//                                   when a question fails (the line says which)
#include <cstdio>

#include "AccessibleAnswer.h"
#include "platform/winapi.h"

namespace {

// What the object of a window's client area gives for itself; false when a question fails.
bool printClient(HWND window, const char* label) {
    const AccessibleAnswer answer = AskAccessible(window);
    if (FAILED(answer.found)) {
        std::printf("%s: AccessibleObjectFromWindow failed, 0x%08lx\n", label,
                    static_cast<unsigned long>(answer.found));
        return false;
    }
    if (!answer.answered()) {
        std::printf("%s: get_accRole 0x%08lx (type %d), get_accName 0x%08lx\n", label,
                    static_cast<unsigned long>(answer.roleResult), answer.roleType,
                    static_cast<unsigned long>(answer.nameResult));
        return false;
    }
    std::printf("%s: role %ld, name \"%s\"\n", label, static_cast<long>(answer.role),
                answer.name.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const char* caption = argc > 1 ? argv[1] : "Bar";
    HWND bar = FindWindowA(nullptr, caption);
    if (bar == nullptr) {
        std::fprintf(stderr, "no window captioned \"%s\"\n", caption);
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    bool answered = printClient(bar, caption);
    for (HWND child = GetWindow(bar, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        char className[64] = "";
        GetClassNameA(child, className, sizeof className);
        answered = printClient(child, className) && answered;
    }
    std::fflush(stdout);
    CoUninitialize();
    return answered ? 0 : 3;
}
