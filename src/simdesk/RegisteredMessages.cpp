// RegisterWindowMessageA: one number from 0xC000 up for each name, the same for every caller
// that gives the same name, whatever its case, for as long as the desktop lives.
#include <algorithm>
#include <cctype>

#include "simdesk/DesktopState.h"

namespace {

constexpr UINT kFirstRegisteredMessage = 0xC000;

bool sameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

UINT WINAPI RegisterWindowMessageA(LPCSTR lpString) {
    if (lpString == nullptr || *lpString == '\0') return 0;
    std::vector<std::string>& names = simdesk::currentState().registeredMessages;
    const std::string name(lpString);
    auto found = std::find_if(names.begin(), names.end(),
                              [&name](const std::string& known) { return sameName(known, name); });
    if (found == names.end()) found = names.insert(names.end(), name);
    return kFirstRegisteredMessage + static_cast<UINT>(found - names.begin());
}
