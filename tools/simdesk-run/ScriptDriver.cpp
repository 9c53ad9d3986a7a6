// Playing script commands through the desktop's input: from inside the driver they are
// posted, and the waiting message loop dispatches them.
#include "ScriptDriver.h"

#include <filesystem>
#include <stdexcept>

#include "Dump.h"
#include "Program.h"

namespace simdesk_run {

ScriptDriver::ScriptDriver(std::vector<Command> commands, std::string mainCaption,
                           std::ostream& dumps, std::string shotsDir)
    : commands_(std::move(commands)),
      mainCaption_(std::move(mainCaption)),
      dumps_(dumps),
      shotsDir_(std::move(shotsDir)) {}

bool ScriptDriver::feed(simdesk::Desktop& desktop) {
    if (next_ < commands_.size()) {
        play(commands_[next_++], desktop);
        return true;
    }
    if (!closing_) {
        finish(desktop);
        return true;
    }
    // WM_CLOSE to the main form was dispatched and the loop still waits for input.
    throw std::runtime_error("simdesk-run: the program did not end when \"" + mainCaption_ +
                             "\" was closed");
}

const Command* ScriptDriver::unplayed() const {
    return next_ < commands_.size() ? &commands_[next_] : nullptr;
}

void ScriptDriver::play(const Command& command, simdesk::Desktop& desktop) {
    using Kind = Command::Kind;
    switch (command.kind) {
        case Kind::wait:
            desktop.advance(command.ms);
            break;
        case Kind::move:
            if (command.ms == 0) {
                desktop.movePointer(command.x, command.y);
            } else {
                desktop.movePointer(command.x, command.y, command.ms);
            }
            break;
        case Kind::down:
            desktop.press(command.button);
            break;
        case Kind::up:
            desktop.release(command.button);
            break;
        case Kind::click:
            desktop.click(command.x, command.y, command.button);
            break;
        case Kind::key:
            desktop.key(command.virtualKey);
            break;
        case Kind::type:
            desktop.type(command.text);
            break;
        case Kind::shot:
            shot(command.text, desktop);
            break;
        case Kind::dump:
            dumps_ << "# dump at " << desktop.now() << " ms, line " << command.line << "\n";
            for (const std::string& line : dumpLines(desktop)) dumps_ << line << "\n";
            break;
    }
}

void ScriptDriver::shot(const std::string& file, simdesk::Desktop& desktop) {
    std::filesystem::path path(file);
    if (!shotsDir_.empty() && path.is_relative()) path = std::filesystem::path(shotsDir_) / path;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    desktop.screenshot(path.string());
    dumps_ << "# shot " << path.string() << " at " << desktop.now() << " ms\n";
}

// The screen as the script left it, then the program's end.
void ScriptDriver::finish(simdesk::Desktop& desktop) {
    closing_ = true;
    if (!shotsDir_.empty()) shot("last.png", desktop);
    closeProgram(desktop, mainCaption_);
}

}  // namespace simdesk_run
