// Playing script commands through the desktop's input: from inside the driver they are
// posted, and the waiting message loop dispatches them.
#include "ScriptDriver.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "Controls.h"
#include "Dump.h"
#include "Program.h"

namespace simdesk_run {

namespace {

// Plays a parsed script in small steps, one for each call of feed, so that the program can handle
// the input of one command before the next. next_ marks the command to play, and giveUpAt_ carries
// the deadline of a `wait until` from call to call. When the commands run out, finish takes a last
// screenshot if there is a folder for it and closes the main form; one more call after that means
// the program did not end. Failures of a command become ScriptErrors that name its line.
constexpr uint64_t kUntilStepMs = 10;  // how often `wait until` looks again

bool isWaitUntil(const Command& command) {
    return command.kind == Command::Kind::waitText || command.kind == Command::Kind::waitWindow;
}

}  // namespace

ScriptDriver::ScriptDriver(std::vector<Command> commands, std::string source,
                           std::string mainCaption, std::ostream& dumps, std::string shotsDir)
    : commands_(std::move(commands)),
      source_(std::move(source)),
      mainCaption_(std::move(mainCaption)),
      dumps_(dumps),
      shotsDir_(std::move(shotsDir)) {}

bool ScriptDriver::feed(simdesk::Desktop& desktop) {
    if (next_ < commands_.size()) {
        const Command& command = commands_[next_];
        if (isWaitUntil(command)) {
            // next_ stays on the wait until it is met, so the following calls look again, and
            // unplayed names this command if the program ends meanwhile.
            if (waitedFor(command, desktop)) ++next_;
            return true;
        }
        // Moved on before playing, so a program that ends because of this command does not leave
        // it counted as unplayed.
        ++next_;
        play(command, desktop);
        return true;
    }
    if (!closing_) {
        finish(desktop);
        return true;
    }
    // WM_CLOSE to the main form was dispatched and the loop still waits for input.
    throw std::runtime_error("the program did not end when \"" + mainCaption_ + "\" was closed");
}

// Points into commands_, so it is valid only while the driver lives. Null once the script is used
// up.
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
            // Modifiers go down in script order and come up in reverse, as nested by hand: for
            // win+shift+b, win and shift go down, b is struck, then shift and win come up.
            for (UINT held : command.heldKeys) desktop.keyDown(held);
            desktop.key(command.virtualKey);
            for (auto held = command.heldKeys.rbegin(); held != command.heldKeys.rend(); ++held)
                desktop.keyUp(*held);
            break;
        case Kind::type:
            desktop.type(command.text);
            break;
        case Kind::shot:
            shot(command.text, command.line, desktop);
            break;
        case Kind::dump:
            dumps_ << "# dump at " << desktop.now() << " ms, line " << command.line << "\n";
            for (const std::string& line : dumpLines(desktop)) dumps_ << line << "\n";
            break;
        case Kind::clickText:
            clickControl(command, desktop);
            break;
        case Kind::contrast:
            desktop.setHighContrast(command.contrast);
            break;
        case Kind::waitText:
        case Kind::waitWindow:
            break;  // played by feed, which keeps them until they are met
    }
}

// Looks once and returns whether the wait is met. The look comes before the deadline check, so a
// wait of 0 ms still gets one look, and a text that appears just at the deadline counts.
bool ScriptDriver::waitedFor(const Command& command, simdesk::Desktop& desktop) {
    const bool window = command.kind == Command::Kind::waitWindow;
    if (window ? showsWindow(desktop, command.text) : showsText(desktop, command.text)) {
        // Cleared so that the next `wait until` sets a deadline of its own.
        giveUpAt_.reset();
        return true;
    }
    // Set at the first failed look only; setting it on each call would push the deadline ahead
    // forever.
    if (!giveUpAt_) giveUpAt_ = desktop.now() + command.ms;
    if (desktop.now() >= *giveUpAt_) {
        const std::string what = window ? "no window " + quoted(command.text) + " showed"
                                        : quoted(command.text) + " did not show";
        throw ScriptError(source_, command.line,
                          what + " within " + std::to_string(command.ms) + " ms");
    }
    // The last step is cut to end on the deadline: a wait of 25 ms advances by 10, 10 and 5 if
    // nothing else moves the clock. The check above keeps the subtraction from going below zero.
    desktop.advance(std::min(kUntilStepMs, *giveUpAt_ - desktop.now()));
    return false;
}

// The control is looked up when the command is played, so the click goes to where it stands at
// that moment.
void ScriptDriver::clickControl(const Command& command, simdesk::Desktop& desktop) {
    Control control;
    try {
        control = findControl(desktop, command.text, command.window);
    } catch (const std::runtime_error& error) {
        // Thrown again as a ScriptError to add the script's name and line to the cause.
        throw ScriptError(source_, command.line, error.what());
    }
    const int x = (control.rect.left + control.rect.right) / 2;
    const int y = (control.rect.top + control.rect.bottom) / 2;
    // A hidden bar's controls are visible windows, but the pointer cannot reach them.
    const auto monitors = desktop.monitors();
    // PtInRect leaves out the right and bottom edges. Each monitor is tested by itself, so a point
    // in a gap between two monitors is refused as well.
    if (std::none_of(monitors.begin(), monitors.end(), [&](const simdesk::MonitorInfo& monitor) {
            return PtInRect(&monitor.rect, POINT{x, y}) != FALSE;
        }))
        throw ScriptError(source_, command.line,
                          "the middle of the control " + quoted(command.text) + " (" +
                              std::to_string(x) + ", " + std::to_string(y) + ") is off the screen");
    desktop.click(x, y, command.button);
}

void ScriptDriver::shot(const std::string& file, int line, simdesk::Desktop& desktop) {
    std::filesystem::path path(file);
    // An absolute path is used as it stands, even when there is a screenshots folder.
    if (!shotsDir_.empty() && path.is_relative()) path = std::filesystem::path(shotsDir_) / path;
    try {
        // A bare file name has no parent, and there is then no folder to make.
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        desktop.screenshot(path.string());
    } catch (const std::exception& error) {
        throw ScriptError(source_, line, "cannot write " + path.string() + ": " + error.what());
    }
    dumps_ << "# shot " << path.string() << " at " << desktop.now() << " ms\n";
}

// The screen as the script left it, then the program's end.
void ScriptDriver::finish(simdesk::Desktop& desktop) {
    // Set first, so that a later call of feed reports a program that stays open instead of closing
    // it again.
    closing_ = true;
    // Named after the script's last line, which it follows.
    if (!shotsDir_.empty())
        shot("last.png", commands_.empty() ? 0 : commands_.back().line, desktop);
    // Comes after the shot, which has to show the form still open.
    closeProgram(desktop, mainCaption_);
}

}  // namespace simdesk_run
