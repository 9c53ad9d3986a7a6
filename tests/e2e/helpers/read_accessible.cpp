// Reads back what assistive technology is told of a bar, as a screen reader asks it: the
// accessible object of the client area of the window of that caption ("Bar" unless given) and
// of each of its child windows (AccessibleObjectFromWindow, OBJID_CLIENT), one line each, the
// window's caption or a child's class first:
//   Bar: role 22, name "Bar"
//   Button: role 43, name "Monitor"
//   read_accessible.exe [CAPTION]   exit code 0 once all is printed, 1 without the window, 3
//                                   when a question fails (the line says which)
#include <cstdio>

#include "platform/winapi.h"

namespace {

// What the object of a window's client area gives for itself; false when a question fails.
bool printClient(HWND window, const char* label) {
    IAccessible* object = nullptr;
    HRESULT result = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                                IID_IAccessible, reinterpret_cast<void**>(&object));
    if (FAILED(result)) {
        std::printf("%s: AccessibleObjectFromWindow failed, 0x%08lx\n", label,
                    static_cast<unsigned long>(result));
        return false;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VariantInit(&role);
    BSTR name = nullptr;
    const HRESULT roleResult = object->get_accRole(self, &role);
    const HRESULT nameResult = object->get_accName(self, &name);
    object->Release();
    if (FAILED(roleResult) || role.vt != VT_I4 || FAILED(nameResult)) {
        std::printf("%s: get_accRole 0x%08lx (type %d), get_accName 0x%08lx\n", label,
                    static_cast<unsigned long>(roleResult), role.vt,
                    static_cast<unsigned long>(nameResult));
        VariantClear(&role);
        SysFreeString(name);
        return false;
    }
    std::printf("%s: role %ld, name \"%ls\"\n", label, static_cast<long>(role.lVal),
                name != nullptr ? name : L"");
    SysFreeString(name);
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
