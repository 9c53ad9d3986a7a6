// The input script of simdesk-run: one command a line, `#` starts a comment. Parsing checks
// every line against the screen, so that a run never stops half-way on a typo.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "simdesk/Desktop.h"

namespace simdesk_run {

struct Command {
    enum class Kind {
        wait,
        move,
        down,
        up,
        click,
        key,
        type,
        shot,
        dump,
        clickText,   // click "TEXT" [in "WINDOW"] [BUTTON]: the middle of the control
        waitText,    // wait until "TEXT" [MS]: some visible window shows the text
        waitWindow,  // wait until window "CAPTION" [MS]: a window of that caption is visible
        contrast,    // contrast black|white|off: the user's high-contrast setting
    };
    Kind kind = Kind::dump;
    int line = 0;  // where it stands in the script, from 1
    int x = 0;     // move, click
    int y = 0;
    // wait; move over this long (0: at once); waitText, waitWindow: give up after this long
    uint64_t ms = 0;
    simdesk::MouseButton button = simdesk::MouseButton::left;  // down, up, click, clickText
    UINT virtualKey = 0;                                       // key
    std::vector<UINT> heldKeys;  // key: the modifiers held around it (win+shift+b)
    std::optional<simdesk::HighContrastScheme> contrast;  // contrast: the scheme, or off
    // type: the text; shot: the file; clickText, waitText: the text; waitWindow: the caption
    std::string text;
    std::string window;  // clickText: the caption of the control's window (empty: any)

    bool operator==(const Command&) const = default;
};

// How long `wait until` waits when the script does not say.
inline constexpr uint64_t kDefaultUntilMs = 5000;

// A script that cannot be played: names the script, the line (none for the file as a whole)
// and the cause.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(const std::string& source, int line, const std::string& cause);
    int line() const { return line_; }

  private:
    int line_;
};

// `source` names the script in errors (its file name). Points must lie on a screen of
// `screenWidth` by `screenHeight`.
std::vector<Command> parseScript(std::string_view text, const std::string& source, int screenWidth,
                                 int screenHeight);

// Reads and parses a script file; a file that cannot be read, or a directory, is a ScriptError
// at line 0 that says why.
std::vector<Command> loadScript(const std::string& path, int screenWidth, int screenHeight);

}  // namespace simdesk_run
