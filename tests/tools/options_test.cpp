// simdesk-run's command line: the defaults, the live window's default, and options refused with
// a message that names them.
#include <gtest/gtest.h>

#include <ostream>

#include "GeometryPrinting.h"
#include "Options.h"

namespace simdesk_run {
namespace {

TEST(Options, DefaultsAndTheLiveWindowByDisplayAndScript) {
    const Options bare = parseOptions({}, false);
    EXPECT_EQ(bare.screenWidth, 1024);
    EXPECT_EQ(bare.screenHeight, 768);
    EXPECT_FALSE(bare.taskbar.has_value());
    EXPECT_EQ(bare.dpi, 96);
    EXPECT_FALSE(bare.live);
    EXPECT_TRUE(parseOptions({}, true).live);
    EXPECT_FALSE(parseOptions({"--script", "tour.script"}, true).live);
    EXPECT_TRUE(parseOptions({"--live"}, false).live);
}

TEST(Options, ReadsScreenTaskbarAndFiles) {
    const Options options = parseOptions({"--screen", "800x600", "--taskbar", "left:40", "--script",
                                          "a.script", "--shots", "out", "--trace", "--dpi", "144"},
                                         false);
    EXPECT_EQ(options.screenWidth, 800);
    EXPECT_EQ(options.screenHeight, 600);
    ASSERT_TRUE(options.taskbar.has_value());
    EXPECT_EQ(options.taskbar->edge, static_cast<UINT>(ABE_LEFT));
    EXPECT_EQ(options.taskbar->thickness, 40);
    EXPECT_EQ(options.scriptPath, "a.script");
    EXPECT_EQ(options.shotsDir, "out");
    EXPECT_TRUE(options.trace);
    EXPECT_EQ(desktopConfig(options).dpi, 144);
    EXPECT_FALSE(parseOptions({"--taskbar", "top:30", "--taskbar", "none"}, false).taskbar);
}

TEST(Options, ReadsMonitorsAsXServersNameTheirScreens) {
    const Options options =
        parseOptions({"--monitors", "1024x768+0+0,1280x1024+1024+0,800x600-800+100"}, false);
    EXPECT_EQ(options.screenWidth, 1024);
    EXPECT_EQ(options.screenHeight, 768);
    ASSERT_EQ(options.moreMonitors.size(), 2u);
    EXPECT_EQ(options.moreMonitors[0].rect, (RECT{1024, 0, 2304, 1024}));
    EXPECT_EQ(options.moreMonitors[1].rect, (RECT{-800, 100, 0, 700}));
    EXPECT_EQ(desktopConfig(options).moreMonitors.size(), 2u);
}

// The program's own options go beside the host's; --help lists them, and an option of the
// program is still unknown to a program without it.
TEST(Options, TakesAndListsTheProgramsOwnOptions) {
    EXPECT_EQ(parseOptions({"--remember", "--trace"}, false, {"--remember"}).programOptions,
              std::vector<std::string>{"--remember"});
    EXPECT_THROW(parseOptions({"--remember"}, false), OptionError);
    const std::string help = usage("slidock-demo", {{"--remember", "keep the settings"}});
    EXPECT_NE(help.find("  --remember             keep the settings\n"), std::string::npos);
}

struct BadLine {
    std::vector<std::string> arguments;
    const char* message;
};

void PrintTo(const BadLine& c, std::ostream* os) {
    for (const std::string& argument : c.arguments) *os << argument << " ";
}

class OptionErrors : public testing::TestWithParam<BadLine> {};

TEST_P(OptionErrors, NameTheOptionAndTheCause) {
    try {
        parseOptions(GetParam().arguments, false);
        FAIL() << "no error";
    } catch (const OptionError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionErrors,
    testing::Values(
        BadLine{{"--screen", "800"},
                "--screen wants WIDTHxHEIGHT, each 64 to 8192 pixels, not \"800\""},
        BadLine{{"--screen", "10x600"},
                "--screen wants WIDTHxHEIGHT, each 64 to 8192 pixels, not \"10x600\""},
        BadLine{{"--taskbar", "middle:30"},
                "--taskbar wants EDGE:THICKNESS (EDGE left, top, right or bottom; THICKNESS 1 "
                "to 1000) or none, not \"middle:30\""},
        BadLine{{"--taskbar", "bottom"},
                "--taskbar wants EDGE:THICKNESS (EDGE left, top, right or bottom; THICKNESS 1 "
                "to 1000) or none, not \"bottom\""},
        BadLine{{"--screen", "640x480", "--taskbar", "left:640"},
                "--taskbar of 640 pixels does not fit on the screen"},
        BadLine{{"--monitors", "1024x768+10+0"},
                "--monitors wants WxH+X+Y,... (each side 64 to 8192 pixels; the first, the "
                "primary, at +0+0), not \"1024x768+10+0\""},
        BadLine{{"--monitors", "1024x768+0+0,1280x1024"},
                "--monitors wants WxH+X+Y,... (each side 64 to 8192 pixels; the first, the "
                "primary, at +0+0), not \"1024x768+0+0,1280x1024\""},
        BadLine{{"--shots"}, "--shots needs a value"},
        BadLine{{"--dpi", "12"}, "--dpi wants 48 to 480 dots per inch, not \"12\""},
        BadLine{{"--fast"}, "unknown option \"--fast\" (see --help)"},
        BadLine{{"--live", "--script", "a.script"},
                "--live and --script do not go together: a script plays on the virtual clock "
                "alone"}));

}  // namespace
}  // namespace simdesk_run
