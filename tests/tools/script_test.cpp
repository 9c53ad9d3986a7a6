// The input script's parser: every command as it is read, and errors that name the line and
// the cause.
#include <gtest/gtest.h>

#include <ostream>

#include "Script.h"

namespace simdesk_run {

void PrintTo(const Command& command, std::ostream* os) {
    *os << "{line " << command.line << ", kind " << static_cast<int>(command.kind) << ", at "
        << command.x << " " << command.y << ", ms " << command.ms << ", button "
        << static_cast<int>(command.button) << ", key " << command.virtualKey << ", text \""
        << command.text << "\"}";
}

namespace {

using Kind = Command::Kind;
using simdesk::MouseButton;

Command make(int line, Kind kind) {
    Command command;
    command.line = line;
    command.kind = kind;
    return command;
}

Command at(Command command, int x, int y) {
    command.x = x;
    command.y = y;
    return command;
}

Command lasting(Command command, uint64_t ms) {
    command.ms = ms;
    return command;
}

Command with(Command command, MouseButton button) {
    command.button = button;
    return command;
}

Command withKey(Command command, UINT virtualKey) {
    command.virtualKey = virtualKey;
    return command;
}

Command holding(Command command, std::vector<UINT> keys) {
    command.heldKeys = std::move(keys);
    return command;
}

Command contrasting(Command command, simdesk::HighContrastScheme scheme) {
    command.contrast = scheme;
    return command;
}

Command withText(Command command, std::string text) {
    command.text = std::move(text);
    return command;
}

Command inWindow(Command command, std::string window) {
    command.window = std::move(window);
    return command;
}

TEST(Script, ReadsEveryCommandWithItsLine) {
    const char* text =
        "# a tour\n"
        "\n"
        "wait 250\n"
        "move 1023 767   # the bottom right corner\n"
        "move 0 0 300\n"
        "down right\n"
        "up middle\n"
        "click 10 20\n"
        "click 10 20 right\n"
        "key Enter\n"
        "key end\n"
        "key q\n"
        "type \"80 # \\\"wide\\\" \\\\ \"\n"
        "shot tour/01.png\n"
        "\tdump\r\n"
        "click 5 6 middle\n"
        "click \"Apply\"\n"
        "click \"Open \\\"now\\\"\" in \"Options\" right\n"
        "wait until \"Close\"\n"
        "wait until window \"Monitor\" 2000\n"
        "key Win+shift+b\n"
        "contrast white\n"
        "contrast off\n";
    const std::vector<Command> expected = {
        lasting(make(3, Kind::wait), 250),
        at(make(4, Kind::move), 1023, 767),
        lasting(at(make(5, Kind::move), 0, 0), 300),
        with(make(6, Kind::down), MouseButton::right),
        with(make(7, Kind::up), MouseButton::middle),
        at(make(8, Kind::click), 10, 20),
        with(at(make(9, Kind::click), 10, 20), MouseButton::right),
        withKey(make(10, Kind::key), VK_RETURN),
        withKey(make(11, Kind::key), VK_END),
        withKey(make(12, Kind::key), 'Q'),
        withText(make(13, Kind::type), "80 # \"wide\" \\ "),
        withText(make(14, Kind::shot), "tour/01.png"),
        make(15, Kind::dump),
        with(at(make(16, Kind::click), 5, 6), MouseButton::middle),
        withText(make(17, Kind::clickText), "Apply"),
        with(inWindow(withText(make(18, Kind::clickText), "Open \"now\""), "Options"),
             MouseButton::right),
        lasting(withText(make(19, Kind::waitText), "Close"), kDefaultUntilMs),
        lasting(withText(make(20, Kind::waitWindow), "Monitor"), 2000),
        holding(withKey(make(21, Kind::key), 'B'), {VK_LWIN, VK_SHIFT}),
        contrasting(make(22, Kind::contrast), simdesk::HighContrastScheme::white),
        make(23, Kind::contrast),
    };
    EXPECT_EQ(parseScript(text, "tour.script", 1024, 768), expected);
}

struct BadScript {
    const char* text;
    int line;
    const char* message;  // the whole of what(): source, line, cause
};

void PrintTo(const BadScript& c, std::ostream* os) {
    *os << "line " << c.line;
}

class ScriptErrors : public testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrors, NameTheLineAndTheCause) {
    const BadScript& bad = GetParam();
    try {
        parseScript(bad.text, "tour.script", 1024, 768);
        FAIL() << "no error for: " << bad.text;
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line(), bad.line);
        EXPECT_STREQ(error.what(), bad.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Script, ScriptErrors,
    testing::Values(
        BadScript{"wait 10\n# then\njump 1 2\n", 3, "tour.script:3: unknown command \"jump\""},
        BadScript{"move 10\n", 1, "tour.script:1: expected move X Y [MS]"},
        BadScript{"wait 1\nmove 1024 10\n", 2,
                  "tour.script:2: X must be a whole number from 0 to 1023, not \"1024\""},
        BadScript{"move 10 -1\n", 1,
                  "tour.script:1: Y must be a whole number from 0 to 767, not \"-1\""},
        BadScript{"wait soon\n", 1,
                  "tour.script:1: MS must be a whole number from 0 to 86400000, not \"soon\""},
        BadScript{"down sideways\n", 1,
                  "tour.script:1: expected down left|right|middle, not \"sideways\""},
        BadScript{"up\n", 1, "tour.script:1: expected up left|right|middle"},
        BadScript{"click 1 2 sideways\n", 1,
                  "tour.script:1: expected click X Y [left|right|middle], not \"sideways\""},
        BadScript{"key F13\n", 1, "tour.script:1: unknown key \"F13\" (see --help)"},
        BadScript{"key hyper+b\n", 1, "tour.script:1: unknown modifier \"hyper\" (see --help)"},
        BadScript{"key win+f13\n", 1, "tour.script:1: unknown key \"win+f13\" (see --help)"},
        BadScript{"type hello\n", 1,
                  "tour.script:1: expected type \"TEXT\", the text in double quotes"},
        BadScript{"dump\ntype \"open\n", 2,
                  "tour.script:2: the text \"open\" has no closing quote"},
        BadScript{"dump now\n", 1, "tour.script:1: expected dump, with nothing after it"},
        BadScript{"contrast grey\n", 1,
                  "tour.script:1: expected contrast black|white|off, not \"grey\""},
        BadScript{"contrast\n", 1, "tour.script:1: expected contrast black|white|off"},
        BadScript{"\n\n\nshot\n", 4, "tour.script:4: expected shot FILE"},
        BadScript{"click \"\"\n", 1, "tour.script:1: click \"TEXT\" needs a text"},
        BadScript{"click \"Apply\" in Options\n", 1,
                  "tour.script:1: expected click \"TEXT\" [in \"WINDOW\"] [left|right|middle], "
                  "the window's caption in double quotes"},
        BadScript{"click \"Apply\" twice\n", 1,
                  "tour.script:1: expected click \"TEXT\" [in \"WINDOW\"] [left|right|middle], "
                  "not \"twice\""},
        BadScript{"click \"Apply\" left left\n", 1,
                  "tour.script:1: expected click \"TEXT\" [in \"WINDOW\"] [left|right|middle], "
                  "not \"left\""},
        BadScript{"wait until Close\n", 1,
                  "tour.script:1: expected wait until \"TEXT\" [MS] or wait until window "
                  "\"CAPTION\" [MS], the text in double quotes"},
        BadScript{"wait until window\n", 1,
                  "tour.script:1: expected wait until \"TEXT\" [MS] or wait until window "
                  "\"CAPTION\" [MS], the text in double quotes"},
        BadScript{"wait until \"Close\" soon\n", 1,
                  "tour.script:1: MS must be a whole number from 0 to 86400000, not \"soon\""},
        BadScript{"wait until \"Close\" 10 20\n", 1,
                  "tour.script:1: expected wait until \"TEXT\" [MS] or wait until window "
                  "\"CAPTION\" [MS], not \"20\""}));

TEST(Script, FileThatCannotBeReadIsAnError) {
    EXPECT_THROW(loadScript("/nonexistent/tour.script", 1024, 768), ScriptError);
}

struct UnreadableScript {
    const char* name;
    const char* path;
    const char* message;
};

class UnreadableScripts : public testing::TestWithParam<UnreadableScript> {};

TEST_P(UnreadableScripts, SayWhyForTheFileAsAWhole) {
    try {
        loadScript(GetParam().path, 1024, 768);
        FAIL() << "no error for " << GetParam().path;
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line(), 0);
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Script, UnreadableScripts,
    testing::Values(UnreadableScript{"missing", "/nonexistent/tour.script",
                                     "/nonexistent/tour.script: cannot be read: No such file or "
                                     "directory"},
                    UnreadableScript{"directory", "/", "/: is a directory, not a script"}),
    [](const testing::TestParamInfo<UnreadableScript>& param) {
        return std::string(param.param.name);
    });

}  // namespace
}  // namespace simdesk_run
