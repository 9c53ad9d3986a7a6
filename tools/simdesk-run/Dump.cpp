// Describing the simulated screen window by window, for `dump`.
#include "Dump.h"

#include "Controls.h"

namespace simdesk_run {

namespace {

// Texts of a window and, depth first, of its visible children: a label drawn on its parent
// and a button's caption drawn in its own window both count as shown by the top window.
void collectTexts(const simdesk::Desktop& desktop, HWND window, std::vector<std::string>& texts) {
    for (const std::string& text : desktop.textsDrawn(window)) texts.push_back(text);
    for (HWND child : desktop.children(window)) {
        const auto info = desktop.info(child);
        if (info && info->visible) collectTexts(desktop, child, texts);
    }
}

std::string describe(const simdesk::Desktop& desktop, const simdesk::WindowInfo& window) {
    std::string line = quoted(window.text.empty() ? window.className : window.text);
    line += " " + rectText(window.rect);
    line += window.topmost ? " topmost" : " normal";
    line += desktop.activeWindow() == window.handle ? " active" : " inactive";
    for (const std::string& text : textsShown(desktop, window.handle)) line += " " + quoted(text);
    return line;
}

}  // namespace

std::string rectText(const RECT& rect) {
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " +
           std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + ")";
}

std::vector<std::string> textsShown(const simdesk::Desktop& desktop, HWND window) {
    std::vector<std::string> texts;
    collectTexts(desktop, window, texts);
    return texts;
}

std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') result += '\\';
        result += c;
    }
    return result + "\"";
}

std::vector<std::string> dumpLines(const simdesk::Desktop& desktop) {
    std::vector<std::string> lines;
    for (const simdesk::WindowInfo& window : desktop.topLevelWindows()) {
        if (!window.visible || window.handle == desktop.shellWindow()) continue;
        lines.push_back(describe(desktop, window));
        for (const Control& control : visibleControls(desktop, window.handle))
            lines.push_back("    " + describeControl(control));
    }
    return lines;
}

}  // namespace simdesk_run
