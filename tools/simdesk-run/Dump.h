// What `dump` prints: every visible window of the simulated screen, one line each, topmost
// first, e.g.
//   "Bar" (974, 0, 1024, 768) topmost inactive "Monitor" "Options" "Buy"
// its caption (or class when it has none) in double quotes, its rectangle as left, top,
// right, bottom, whether it is topmost and whether it is the active window, then the texts
// it and its visible children show, each in double quotes; then, indented, each of its visible
// controls (see Controls.h), e.g.
//     Button "Buy" (978, 16, 1011, 41)
// The shell's bare desktop behind everything is left out.
#pragma once

#include <string>
#include <vector>

#include "simdesk/Desktop.h"

namespace simdesk_run {

std::vector<std::string> dumpLines(const simdesk::Desktop& desktop);

// A text in double quotes, with \" and \\ for the quote and the backslash.
std::string quoted(const std::string& text);

// "(left, top, right, bottom)"
std::string rectText(const RECT& rect);

// The texts a window and its visible children have drawn, depth first.
std::vector<std::string> textsShown(const simdesk::Desktop& desktop, HWND window);

}  // namespace simdesk_run
