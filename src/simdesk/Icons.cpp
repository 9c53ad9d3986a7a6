// Icons: LoadIconA, for the program's own icon resources (named by the test or host that
// plays the part of the resource compiler) and the system's application icon. An icon is a
// handle to be kept and compared, never drawn.
#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

// The system's icons have handles of their own, clear of the program's 1, 2, ...
constexpr uintptr_t kSystemIconBase = 0x10000;

bool isResourceId(LPCSTR name) {
    return reinterpret_cast<uintptr_t>(name) < 0x10000;
}

HICON iconHandle(uintptr_t value) {
    return reinterpret_cast<HICON>(value);
}

}  // namespace

HICON Desktop::addProgramIcon(std::string_view name) {
    std::vector<std::string>& icons = state_->programIcons;
    for (size_t i = 0; i < icons.size(); ++i)
        if (sameNameIgnoringCase(icons[i], name)) return iconHandle(i + 1);
    icons.emplace_back(name);
    return iconHandle(icons.size());
}

}  // namespace simdesk

using simdesk::currentState;

// The program's module answers for its named icons, null for one it lacks (as
// ERROR_RESOURCE_NAME_NOT_FOUND); no module stands for the system's icons.
HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
    if (lpIconName == nullptr) return nullptr;
    if (hInstance == nullptr) {
        if (lpIconName != IDI_APPLICATION)
            simdesk::notImplemented("LoadIconA", "system icons other than IDI_APPLICATION");
        return simdesk::iconHandle(simdesk::kSystemIconBase +
                                   reinterpret_cast<uintptr_t>(lpIconName));
    }
    if (hInstance != GetModuleHandleA(nullptr))
        simdesk::notImplemented("LoadIconA", "icons of modules other than the program");
    if (simdesk::isResourceId(lpIconName))
        simdesk::notImplemented("LoadIconA", "icon resources by number");
    const std::vector<std::string>& icons = currentState().programIcons;
    for (size_t i = 0; i < icons.size(); ++i)
        if (simdesk::sameNameIgnoringCase(icons[i], lpIconName)) return simdesk::iconHandle(i + 1);
    return nullptr;
}
