// Finding and closing the hosted program's main form.
#include "Program.h"

#include <stdexcept>

namespace simdesk_run {

// Goes through the desktop's top-level windows in their listed order and posts WM_CLOSE to the
// first of this program's own whose text equals the caption exactly.
void closeProgram(simdesk::Desktop& desktop, const std::string& mainCaption) {
    for (const simdesk::WindowInfo& window : desktop.topLevelWindows()) {
        if (window.otherProgram || window.text != mainCaption) continue;
        PostMessageA(window.handle, WM_CLOSE, 0, 0);
        return;
    }
    throw std::runtime_error("the program has no window captioned \"" + mainCaption +
                             "\" to close");
}

}  // namespace simdesk_run
