// Parsing simdesk-run's command line. Every option is checked here, so that a run never starts
// on a half-understood command line.
#include "Options.h"

#include <algorithm>
#include <charconv>

namespace simdesk_run {

namespace {

// A whole decimal number in [minimum, maximum], or nothing.
std::optional<int> number(std::string_view text, int minimum, int maximum) {
    // from_chars takes no leading blanks and no plus sign, and it stops at the first character
    // that is no digit, so "96px" yields 96 with stop short of the end.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Comparing stop with the end refuses trailing characters, and the error code covers numbers
    // too large for an int. A minus sign does parse, so it is the minimum that turns away "-5".
    if (text.empty() || error != std::errc{} || stop != end || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

// Reads "1280x800" as the digits before and after the first x. Both halves are checked before
// either is stored.
void parseScreen(const std::string& text, Options& options) {
    const size_t cross = text.find('x');
    const auto width = number(std::string_view(text).substr(0, cross), 64, 8192);
    // Without an x the height must be refused here: npos + 1 wraps to 0, so the substr would give
    // the whole text again and "800" would pass as 800 by 800.
    const auto height = cross == std::string::npos
                            ? std::nullopt
                            : number(std::string_view(text).substr(cross + 1), 64, 8192);
    if (!width || !height)
        throw OptionError("--screen wants WIDTHxHEIGHT, each 64 to 8192 pixels, not \"" + text +
                          "\"");
    options.screenWidth = *width;
    options.screenHeight = *height;
}

// WxH+X+Y, as X servers name a screen's place.
std::optional<RECT> monitorRect(std::string_view text) {
    // Traced for "1280x1024+1024+0": cross is 4, plus 9 and secondPlus 14, giving width 1280,
    // height 1024, x 1024 and y 0, hence the rectangle (1024, 0, 2304, 1024).
    const size_t cross = text.find('x');
    // The search for the sign begins at the x, so a sign in front of it stays in the width, where
    // it fails the range check.
    const size_t plus = text.find_first_of("+-", cross == std::string_view::npos ? 0 : cross);
    const size_t secondPlus =
        plus == std::string_view::npos ? plus : text.find_first_of("+-", plus + 1);
    // The substr calls below rely on all three positions being found. A secondPlus implies a plus,
    // so two tests are enough.
    if (cross == std::string_view::npos || secondPlus == std::string_view::npos) return {};
    const auto width = number(text.substr(0, cross), 64, 8192);
    const auto height = number(text.substr(cross + 1, plus - cross - 1), 64, 8192);
    // Takes the sign at `from` and the digits up to `to`. The digits are read as 0 to 65535 and
    // negated afterwards, so "-1280" places a monitor left of the primary. A further sign, as in
    // "+0+0+5", stays in the last number's text and makes it fail.
    const auto signedNumber = [&](size_t from, size_t to) {
        const auto value = number(text.substr(from + 1, to - from - 1), 0, 65535);
        if (!value) return std::optional<int>{};
        return std::optional<int>{text[from] == '-' ? -*value : *value};
    };
    const auto x = signedNumber(plus, secondPlus);
    const auto y = signedNumber(secondPlus, text.size());
    if (!width || !height || !x || !y) return {};
    // The limits above keep these sums far inside an int: at most 65535 + 8192 = 73727.
    return RECT{*x, *y, *x + *width, *y + *height};
}

void parseMonitors(const std::string& text, Options& options) {
    // A repeated --monitors replaces the earlier list instead of adding to it.
    options.moreMonitors.clear();
    size_t start = 0;
    for (int index = 0;; ++index) {
        const size_t comma = text.find(',', start);
        // For the last part comma is npos, and substr cuts the oversized count at the end of the
        // text. A trailing comma leaves an empty part, which monitorRect refuses.
        const std::string_view part = std::string_view(text).substr(start, comma - start);
        const std::optional<RECT> rect = monitorRect(part);
        if (!rect || (index == 0 && (rect->left != 0 || rect->top != 0)))
            throw OptionError(
                "--monitors wants WxH+X+Y,... (each side 64 to 8192 pixels; the first, the "
                "primary, at +0+0), not \"" +
                text + "\"");
        if (index == 0) {
            // The first monitor was just required to lie at +0+0, so its right and bottom are its
            // width and height. It becomes the screen size; only the others go into moreMonitors.
            options.screenWidth = rect->right;
            options.screenHeight = rect->bottom;
        } else {
            options.moreMonitors.push_back(simdesk::Monitor{*rect});
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

// An optional rather than a plain number, because ABE_LEFT is 0 and could not be told from "no
// such edge". Names match in lower case only.
std::optional<UINT> edgeNamed(std::string_view name) {
    if (name == "left") return ABE_LEFT;
    if (name == "top") return ABE_TOP;
    if (name == "right") return ABE_RIGHT;
    if (name == "bottom") return ABE_BOTTOM;
    return std::nullopt;
}

void parseTaskbar(const std::string& text, Options& options) {
    if (text == "none") {
        // "none" also withdraws a taskbar given earlier on the command line.
        options.taskbar.reset();
        return;
    }
    const size_t colon = text.find(':');
    const auto edge = edgeNamed(std::string_view(text).substr(0, colon));
    // As in parseScreen, a missing separator must be caught before npos + 1 wraps to the start of
    // the text. Whether the thickness fits is left to checkFits, since the screen size may still
    // follow.
    const auto thickness = colon == std::string::npos
                               ? std::nullopt
                               : number(std::string_view(text).substr(colon + 1), 1, 1000);
    if (!edge || !thickness)
        throw OptionError(
            "--taskbar wants EDGE:THICKNESS (EDGE left, top, right or bottom; THICKNESS 1 to "
            "1000) or none, not \"" +
            text + "\"");
    simdesk::Taskbar taskbar;
    taskbar.edge = *edge;
    taskbar.thickness = *thickness;
    options.taskbar = taskbar;
}

// The value of an option that takes one, or an error naming the option.
const std::string& valueOf(const std::vector<std::string>& arguments, size_t& i) {
    // The next argument is taken whatever it looks like, so "--script --live" names a file called
    // --live; only the end of the command line counts as missing.
    if (i + 1 >= arguments.size()) throw OptionError(arguments[i] + " needs a value");
    // Moves the caller's index onto the value, so that the loop in parseOptions does not read it
    // again as an option.
    return arguments[++i];
}

void checkFits(const Options& options) {
    if (!options.taskbar) return;
    // A taskbar on the left or right takes from the width, one at the top or bottom from the
    // height of the primary screen. At 1024x768, "left:768" fits while "bottom:768" is refused, as
    // it would leave no row free.
    const bool vertical = options.taskbar->edge == ABE_LEFT || options.taskbar->edge == ABE_RIGHT;
    const int across = vertical ? options.screenWidth : options.screenHeight;
    if (options.taskbar->thickness >= across)
        throw OptionError("--taskbar of " + std::to_string(options.taskbar->thickness) +
                          " pixels does not fit on the screen");
}

}  // namespace

// Walks the arguments once, a later value replacing an earlier one, and checks what depends on
// several options after the loop, so that their order does not matter. Any error leaves as an
// OptionError, which runMain turns into exit code 2.
Options parseOptions(const std::vector<std::string>& arguments, bool displayPresent,
                     const std::vector<std::string>& programOptions) {
    Options options;
    bool liveAsked = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--screen") {
            parseScreen(valueOf(arguments, i), options);
        } else if (argument == "--dpi") {
            const std::string& value = valueOf(arguments, i);
            const auto dpi = number(value, 48, 480);
            if (!dpi)
                throw OptionError("--dpi wants 48 to 480 dots per inch, not \"" + value + "\"");
            options.dpi = *dpi;
        } else if (argument == "--monitors") {
            parseMonitors(valueOf(arguments, i), options);
        } else if (argument == "--taskbar") {
            parseTaskbar(valueOf(arguments, i), options);
        } else if (argument == "--script") {
            options.scriptPath = valueOf(arguments, i);
        } else if (argument == "--shots") {
            options.shotsDir = valueOf(arguments, i);
        } else if (argument == "--trace") {
            options.trace = true;
        } else if (argument == "--live") {
            liveAsked = true;
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on after --help, so a mistake elsewhere on the command line is still
            // reported as an error.
            options.help = true;
        } else if (std::find(programOptions.begin(), programOptions.end(), argument) !=
                   programOptions.end()) {
            // The host's own names are compared first, so a program option of the same name would
            // never arrive here. Repeats are kept, in the order given.
            options.programOptions.push_back(argument);
        } else {
            throw OptionError("unknown option \"" + argument + "\" (see --help)");
        }
    }
    checkFits(options);
    if (liveAsked && !options.scriptPath.empty())
        throw OptionError(
            "--live and --script do not go together: a script plays on the virtual "
            "clock alone");
    // --live holds even when displayPresent is false, whereas the default needs a display and no
    // script. With neither display nor script nor --live this stays false.
    options.live = liveAsked || (displayPresent && options.scriptPath.empty());
    return options;
}

std::string usage(const std::string& programName,
                  const std::vector<std::pair<std::string, std::string>>& programOptions) {
    std::string own;
    for (const auto& [name, help] : programOptions) {
        // Pads the name to 23 columns, in line with the built-in options: "--remember" has 10
        // characters and gets 13 blanks. The test also keeps the unsigned subtraction from
        // wrapping for longer names, which get a single blank.
        own +=
            "  " + name + std::string(name.size() < 23 ? 23 - name.size() : 1, ' ') + help + "\n";
    }
    // The limits and defaults quoted here are plain text, so a change to the parsers above or to
    // the defaults in Options has to be repeated by hand.
    return "usage: " + programName +
           " [options]\n"
           "Runs the program on a simulated desktop.\n"
           "\n"
           "  --screen WxH           size of the simulated screen (default 1024x768)\n"
           "  --dpi N                dots per inch of the system and the screen (default 96;\n"
           "                         120 is 125 %, 144 150 %, 192 200 %)\n"
           "  --monitors WxH+X+Y,... the monitors, the primary first at +0+0 (in place of\n"
           "                         --screen), for instance 1024x768+0+0,1280x1024+1024+0\n"
           "  --taskbar EDGE:THICK   a taskbar on EDGE (left, top, right, bottom), THICK pixels\n"
           "  --taskbar none         no taskbar (the default)\n"
           "  --script FILE          play an input script; the program is closed at its end\n"
           "  --shots DIR            directory for the script's screenshots, the last\n"
           "                         screenshot (last.png) and the whole trace (trace.txt)\n"
           "  --trace                print every shell call and window move as it happens\n"
           "  --live                 show the screen in a window; the mouse and keyboard drive\n"
           "                         it (the default when DISPLAY is set and no script given)\n"
           "  --help                 this text\n" +
           own +
           "\n"
           "Script commands, one a line, # starts a comment:\n"
           "  wait MS                let MS milliseconds of virtual time pass\n"
           "  wait until \"TEXT\" [MS]\n"
           "                         wait until a visible window shows TEXT (at most MS ms,\n"
           "                         5000 unless given); the run fails if it never does\n"
           "  wait until window \"CAPTION\" [MS]\n"
           "                         wait until a window captioned CAPTION is visible\n"
           "  move X Y [MS]          move the pointer to X Y, in small steps over MS ms\n"
           "  down BUTTON, up BUTTON press or release left, right or middle\n"
           "  click X Y [BUTTON]     move, press and release (left unless given)\n"
           "  click \"TEXT\" [in \"CAPTION\"] [BUTTON]\n"
           "                         click the middle of the visible control showing TEXT (in\n"
           "                         the window captioned CAPTION); the run fails if there is\n"
           "                         none, or several\n"
           "  key NAME               press and release a key (A-Z, 0-9, Enter, Tab, Escape,\n"
           "                         Space, Backspace, Delete, Home, End, Left, Right, Up,\n"
           "                         Down) to the focused control; win+, ctrl+, alt+ and\n"
           "                         shift+ before it hold those keys around it (win+shift+b)\n"
           "  type \"TEXT\"            type TEXT to the focused control (\\\" and \\\\ escape)\n"
           "  shot FILE              write a PNG of the screen\n"
           "  dump                   print every visible window: caption or class, rectangle,\n"
           "                         topmost, active, and the texts it shows; under it each\n"
           "                         visible control: class, text, rectangle, and whether a\n"
           "                         check box is checked\n"
           "  contrast SCHEME        the user's high-contrast setting: black or white (light\n"
           "                         text on black, dark text on white), or off\n";
}

// Carries the parsed screen, monitors, taskbar and dpi over unchanged; the checks were all made in
// parseOptions. Width and height describe the primary monitor, which moreMonitors does not repeat.
simdesk::DesktopConfig desktopConfig(const Options& options) {
    simdesk::DesktopConfig config;
    config.width = options.screenWidth;
    config.height = options.screenHeight;
    config.moreMonitors = options.moreMonitors;
    config.taskbar = options.taskbar;
    config.dpi = options.dpi;
    // The trace goes out as it happens (to standard output, to trace.txt), so a run of any
    // length holds none of it.
    config.traceKept = 0;
    return config;
}

}  // namespace simdesk_run
