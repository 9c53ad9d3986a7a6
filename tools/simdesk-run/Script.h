// The input script of simdesk-run: one command a line, `#` starts a comment. Parsing checks
// every line against the screen, so that a run never stops half-way on a typo.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "simdesk/Desktop.h"

namespace simdesk_run {

struct Command {
    enum class Kind { wait, move, down, up, click, key, type, shot, dump };
    Kind kind = Kind::dump;
    int line = 0;  // where it stands in the script, from 1
    int x = 0;     // move, click
    int y = 0;
    uint64_t ms = 0;  // wait; move over this long (0: at once)
    simdesk::MouseButton button = simdesk::MouseButton::left;  // down, up, click
    UINT virtualKey = 0;                                       // key
    std::string text;                                          // type: the text; shot: the file

    bool operator==(const Command&) const = default;
};

// A script that cannot be played: names the script, the line and the cause.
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

// Reads and parses a script file; a file that cannot be read is a ScriptError at line 0.
std::vector<Command> loadScript(const std::string& path, int screenWidth, int screenHeight);

}  // namespace simdesk_run
