// The bundled tour played on the demonstration: what every dump shows at each step, and what
// the run leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RunCapture.h"

namespace simdesk_run_test {
namespace {

struct Step {
    const char* what;
    std::vector<std::string> windows;  // the dump's lines
};

const std::string kBarOpenRight = "\"Bar\" (974, 0, 1024, 768) topmost";
const std::string kBarHiddenRight = "\"Bar\" (1022, 0, 1072, 768) topmost";
const std::string kButtons = " \"Buy\" \"Monitor\" \"Options\"";
const std::string kMonitor = "\"Monitor\" (165, 87, 545, 185) topmost";
const std::string kOptions =
    "\"Options\" (314, 144, 812, 477) normal %s \"AutoHide\" \"Parametrs\" \"Delta\" \"Height\" "
    "\"Width\" \"Height on Desktop\" \"Width on Desktop\" \"Open delay, ms\" \"Reveal key\" "
    "\"Apply\" \"2\" \"80\" \"50\" \"160\" \"80\" \"0\" \"Win+Shift+B\" \"Speed (1-Low)\" \"Open\" "
    "\"Close\" \"14\" \"10\" \"Moveable\"";

std::string options(const char* activity) {
    std::string line = kOptions;
    line.replace(line.find("%s"), 2, activity);
    return line;
}

// Right edge, Width 50, Delta 2: open at 1024 - 50, hidden with 2 columns left on the screen;
// top edge: Height 50 open from y 0, Height 80 hidden at 2 - 80.
const std::vector<Step> kTour = {
    {"start-up: docked right, slid open, shown active", {kBarOpenRight + " active" + kButtons}},
    {"Monitor shown, in front and active",
     {kMonitor + " active \"State:\" \"Right\" \"Open\"", kBarOpenRight + " inactive" + kButtons}},
    {"desktop clicked: the bar hides",
     {kMonitor + " inactive \"State:\" \"Right\" \"Close\"",
      kBarHiddenRight + " inactive" + kButtons}},
    {"hover: the bar opens and comes to the front",
     {kBarOpenRight + " inactive" + kButtons,
      kMonitor + " inactive \"State:\" \"Right\" \"Open\""}},
    {"leave: hidden again",
     {kBarHiddenRight + " inactive" + kButtons,
      kMonitor + " inactive \"State:\" \"Right\" \"Close\""}},
    {"dragging near the top: the top strip, side label Top before the drop",
     {"\"Bar\" (0, 0, 1024, 50) topmost active" + kButtons,
      kMonitor + " inactive \"State:\" \"Top\" \"Open\""}},
    {"dropped on the top edge: docked there and open",
     {"\"Bar\" (0, 0, 1024, 50) topmost active" + kButtons,
      kMonitor + " inactive \"State:\" \"Top\" \"Open\""}},
    {"Apply with Height 80: re-docked 80 high, hidden behind the active Options window",
     {"\"Bar\" (0, -78, 1024, 2) topmost inactive" + kButtons,
      kMonitor + " inactive \"State:\" \"Top\" \"Close\"", options("active")}},
    {"hover at the top: open at its new width",
     {"\"Bar\" (0, 0, 1024, 80) topmost inactive" + kButtons,
      kMonitor + " inactive \"State:\" \"Top\" \"Open\"", options("active")}},
    {"right click: the pop-up menu with Exit",
     {"\"#32768\" (600, 40, 661, 64) topmost inactive \"Exit\"",
      "\"Bar\" (0, 0, 1024, 80) topmost active" + kButtons,
      kMonitor + " inactive \"State:\" \"Top\" \"Open\"", options("inactive")}},
};

class Tour : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        shots_ = new std::string(scratch("tour"));
        std::filesystem::remove_all(*shots_);
        run_ = new Captured(runDemo({"--script", SIMDESK_RUN_TOUR, "--shots", *shots_}));
    }
    static void TearDownTestSuite() {
        delete run_;
        delete shots_;
    }
    static Captured* run_;
    static std::string* shots_;
};

Captured* Tour::run_ = nullptr;
std::string* Tour::shots_ = nullptr;

TEST_F(Tour, EveryDumpShowsTheWindowsOfItsStep) {
    const auto played = dumps(run_->out);
    ASSERT_EQ(played.size(), kTour.size()) << run_->out << run_->err;
    for (size_t i = 0; i < kTour.size(); ++i)
        EXPECT_EQ(played[i], kTour[i].windows) << "step " << i + 1 << ": " << kTour[i].what;
}

// "Exit" on the last line ends the program itself: no line is left unplayed, the run's own
// closing never came (it would have kept last.png), and the bar gave its auto-hide place up
// and left the shell.
TEST_F(Tour, EndsThroughExitAndKeepsShotsAndTrace) {
    EXPECT_EQ(run_->code, 0);
    EXPECT_EQ(run_->err, "");
    for (const char* shot : {"01-start.png", "02-hidden.png", "03-hover.png", "04-top.png",
                             "05-wider.png", "06-menu.png"}) {
        std::ifstream file(*shots_ + "/" + shot, std::ios::binary);
        char signature[8] = {};
        file.read(signature, sizeof signature);
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << shot;
    }
    EXPECT_FALSE(std::filesystem::exists(*shots_ + "/last.png"));
    std::vector<std::string> shellCalls;
    std::ifstream trace(*shots_ + "/trace.txt");
    for (std::string line; std::getline(trace, line);)
        if (line.find("SHAppBarMessage(") != std::string::npos) shellCalls.push_back(line);
    ASSERT_GE(shellCalls.size(), 2u);
    EXPECT_NE(
        shellCalls[shellCalls.size() - 2].find("ABM_SETAUTOHIDEBAR) \"Bar\" edge top lParam 0"),
        std::string::npos);
    EXPECT_NE(shellCalls.back().find("ABM_REMOVE) \"Bar\""), std::string::npos);
}

// A script that stops short of "Exit": the run closes the program itself, as "Exit" would,
// keeping the screen it left as last.png beside the trace.
TEST(ScriptEnd, ClosesTheProgramAndKeepsTheLastScreen) {
    const std::string shots = scratch("short");
    std::filesystem::remove_all(shots);
    const Captured run =
        runDemo({"--script", writeScript("short.script", "wait 100\n"), "--shots", shots});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(shots + "/last.png"));
    std::ifstream trace(shots + "/trace.txt");
    std::string last;
    for (std::string line; std::getline(trace, line);) last = line;
    EXPECT_NE(last.find("SHAppBarMessage(ABM_REMOVE) \"Bar\""), std::string::npos) << last;
}

}  // namespace
}  // namespace simdesk_run_test
