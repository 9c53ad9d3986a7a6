// Walking the program's visible windows for their controls and texts.
#include "Controls.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Dump.h"

namespace simdesk_run {

namespace {

constexpr LONG_PTR kButtonTypeMask = 0x0F;  // the BS_ types of the low bits

// Window classes are named without regard to case ("BUTTON", "Button").
bool isButtonClass(const std::string& name) {
    return name.size() == 6 && std::equal(name.begin(), name.end(), "button", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

std::optional<bool> checkState(const simdesk::WindowInfo& window) {
    if (!isButtonClass(window.className)) return std::nullopt;
    const LONG_PTR type = GetWindowLongPtrA(window.handle, GWL_STYLE) & kButtonTypeMask;
    if (type != BS_CHECKBOX && type != BS_AUTOCHECKBOX) return std::nullopt;
    return SendMessageA(window.handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void collect(const simdesk::Desktop& desktop, HWND window, std::vector<Control>& controls) {
    for (HWND child : desktop.children(window)) {
        const auto info = desktop.info(child);
        if (!info || !info->visible) continue;
        controls.push_back(
            Control{child, info->className, info->text, info->rect, checkState(*info)});
        collect(desktop, child, controls);
    }
}

// The program's own visible top-level windows, topmost first.
std::vector<simdesk::WindowInfo> programWindows(const simdesk::Desktop& desktop) {
    std::vector<simdesk::WindowInfo> windows;
    for (const simdesk::WindowInfo& window : desktop.topLevelWindows())
        if (window.visible && !window.otherProgram) windows.push_back(window);
    return windows;
}

std::string windowsNamed(const std::vector<std::string>& captions) {
    std::string names;
    for (const std::string& caption : captions)
        names += (names.empty() ? "" : ", ") + quoted(caption);
    return names;
}

}  // namespace

std::vector<Control> visibleControls(const simdesk::Desktop& desktop, HWND window) {
    std::vector<Control> controls;
    collect(desktop, window, controls);
    return controls;
}

std::string describeControl(const Control& control) {
    std::string line =
        control.className + " " + quoted(control.text) + " " + rectText(control.rect);
    if (control.checked) line += *control.checked ? " checked" : " unchecked";
    return line;
}

Control findControl(const simdesk::Desktop& desktop, const std::string& text,
                    const std::string& window) {
    std::vector<Control> found;
    std::vector<std::string> holders;
    bool windowSeen = false;
    for (const simdesk::WindowInfo& top : programWindows(desktop)) {
        if (!window.empty() && top.text != window) continue;
        windowSeen = true;
        for (const Control& control : visibleControls(desktop, top.handle)) {
            if (control.text != text) continue;
            found.push_back(control);
            if (holders.empty() || holders.back() != top.text) holders.push_back(top.text);
        }
    }
    if (!window.empty() && !windowSeen)
        throw std::runtime_error("no visible window " + quoted(window));
    const std::string where = window.empty() ? "" : " in " + quoted(window);
    if (found.empty()) throw std::runtime_error("no visible control shows " + quoted(text) + where);
    if (found.size() > 1)
        throw std::runtime_error(
            std::to_string(found.size()) + " visible controls show " + quoted(text) + where +
            (holders.size() > 1 ? " (in " + windowsNamed(holders) + "): name one with in \"WINDOW\""
                                : ""));
    return found.front();
}

bool showsText(const simdesk::Desktop& desktop, const std::string& text) {
    for (const simdesk::WindowInfo& top : programWindows(desktop)) {
        for (const std::string& drawn : textsShown(desktop, top.handle))
            if (drawn == text) return true;
        for (const Control& control : visibleControls(desktop, top.handle))
            if (control.text == text) return true;
    }
    return false;
}

bool showsWindow(const simdesk::Desktop& desktop, const std::string& caption) {
    for (const simdesk::WindowInfo& top : programWindows(desktop))
        if (top.text == caption) return true;
    return false;
}

}  // namespace simdesk_run
