// The text of a single-line edit control with its caret and selection, without a window:
// typing replaces the selection, backspace and delete remove it or one character, and
// EM_SETSEL's rules for the selection's ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace simdesk::controls {

class EditBuffer {
  public:
    const std::string& text() const { return text_; }
    size_t caret() const { return caret_; }    // the selection's moving end
    size_t anchor() const { return anchor_; }  // its fixed end
    size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool hasSelection() const { return caret_ != anchor_; }

    // New text puts the caret at the start, as WM_SETTEXT does.
    void setText(std::string_view text);
    // Each returns whether the text changed.
    bool insert(std::string_view typed);
    bool backspace();
    bool deleteForward();
    // Moves the caret (clamped to the text); with `extend` the anchor stays.
    void moveTo(size_t position, bool extend);
    // EM_SETSEL: a start of -1 removes the selection and leaves the caret; an end of -1 (or
    // past the text) is the text's end; the caret goes to the end.
    void select(long start, long end);

  private:
    bool eraseSelection();

    std::string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
};

}  // namespace simdesk::controls
