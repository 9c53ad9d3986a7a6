// The single-line edit's text, caret and selection.
#include "simdesk/controls/EditBuffer.h"

#include <algorithm>

namespace simdesk::controls {

void EditBuffer::setText(std::string_view text) {
    text_.assign(text);
    caret_ = anchor_ = 0;
}

bool EditBuffer::eraseSelection() {
    if (!hasSelection()) return false;
    const size_t start = selectionStart();
    text_.erase(start, selectionEnd() - start);
    caret_ = anchor_ = start;
    return true;
}

bool EditBuffer::insert(std::string_view typed) {
    const bool erased = eraseSelection();
    if (typed.empty()) return erased;
    text_.insert(caret_, typed);
    caret_ += typed.size();
    anchor_ = caret_;
    return true;
}

bool EditBuffer::backspace() {
    if (eraseSelection()) return true;
    if (caret_ == 0) return false;
    text_.erase(--caret_, 1);
    anchor_ = caret_;
    return true;
}

bool EditBuffer::deleteForward() {
    if (eraseSelection()) return true;
    if (caret_ == text_.size()) return false;
    text_.erase(caret_, 1);
    return true;
}

void EditBuffer::moveTo(size_t position, bool extend) {
    caret_ = std::min(position, text_.size());
    if (!extend) anchor_ = caret_;
}

void EditBuffer::select(long start, long end) {
    if (start < 0) {
        anchor_ = caret_;
        return;
    }
    const size_t length = text_.size();
    const size_t to = end < 0 ? length : std::min(static_cast<size_t>(end), length);
    anchor_ = std::min(static_cast<size_t>(start), length);
    caret_ = to;
}

}  // namespace simdesk::controls
