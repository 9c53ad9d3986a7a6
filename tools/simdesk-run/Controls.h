// The controls of the program's windows as a script sees them: listed by `dump`, found by
// their text for `click "TEXT"`, and the texts and captions that `wait until` looks for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "simdesk/Desktop.h"

namespace simdesk_run {

struct Control {
    HWND handle = nullptr;
    std::string className;        // the window class: "Button", "Edit", ...
    std::string text;             // the window text: a button's caption, an edit's contents
    RECT rect{};                  // on the screen
    std::optional<bool> checked;  // for check boxes only
};

// The visible controls of a window, depth first, in the order of their windows.
std::vector<Control> visibleControls(const simdesk::Desktop& desktop, HWND window);

// One line of `dump`, e.g. Button "AutoHide" (322, 320, 419, 340) checked
std::string describeControl(const Control& control);

// The one visible control of the program that shows `text`, in the window captioned `window`
// when that is not empty. Throws std::runtime_error saying what was not found, or which
// windows hold several.
Control findControl(const simdesk::Desktop& desktop, const std::string& text,
                    const std::string& window);

// Whether a visible window of the program draws `text`, or a visible control holds it.
bool showsText(const simdesk::Desktop& desktop, const std::string& text);

// Whether a top-level window of the program captioned `caption` is visible.
bool showsWindow(const simdesk::Desktop& desktop, const std::string& caption);

}  // namespace simdesk_run
