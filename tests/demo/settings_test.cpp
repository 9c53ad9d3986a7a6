// The program remembers the bar only when asked (`/remember`): then what the settings file
// holds is in place before the bar is first shown, and shown in the Options window; changes
// are written as they happen and at the end; a file that cannot be read starts the program as
// designed and is made whole again. Unasked, it neither reads nor writes the file.
#include "DemoTest.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "SettingsPrinting.h"
#include "demo/BarSettings.h"

namespace demotest {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public DemoTest {
  protected:
    SettingsTest() { rememberSettings = true; }
    fs::path File() const { return fs::path(desktop.appDataFolder()) / "Slidock" / "Slidock.ini"; }
    void Put(const std::string& text) const {
        fs::create_directories(File().parent_path());
        std::ofstream(File(), std::ios::binary) << text;
    }
    std::string Contents() const {
        std::ifstream in(File(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    TBarSettings Saved() const { return ParseBarSettings(Contents()); }
    // The bar's stored design, on `side`, and the program's own reveal key.
    static TBarSettings Designed(TScreenSide side) {
        TBarSettings s;
        s.AutoHide = true, s.CloseSpeed = 10, s.Delta = 2, s.Height = 50;
        s.HeightOnDesktop = 160, s.Moveable = true, s.OpenDelay = 0, s.OpenSpeed = 14;
        s.ScreenSide = side, s.Width = 50, s.WidthOnDesktop = 80;
        s.RevealKey = DefaultRevealKey;
        return s;
    }
    // The edge of every query for room on an edge since the log was last cleared.
    std::vector<UINT> EdgesAskedFor() const {
        std::vector<UINT> edges;
        for (const simdesk::TraceEntry& entry : desktop.trace()) {
            if (entry.kind == simdesk::TraceEntry::Kind::shellCall &&
                entry.shell.message == ABM_QUERYPOS)
                edges.push_back(entry.shell.before.uEdge);
        }
        return edges;
    }
};

TEST_F(SettingsTest, TheSideADragLeftIsWrittenAtOnceAndTheNextStartDocksThere) {
    Wait(100);
    Then([this] { EXPECT_FALSE(fs::exists(File())); });
    Drag({1010, 700}, {500, 10});
    Then([this] {
        ASSERT_EQ(Form1->Slidock1->ScreenSide(), ssTop);
        EXPECT_EQ(Saved().ScreenSide, std::optional<TScreenSide>(ssTop));
    });
    RunProgram();
    EXPECT_EQ(Saved(), Designed(ssTop));

    desktop.clearTrace();
    Wait(100);
    Then([this] {
        EXPECT_EQ(BarRect(), At(0, 0, 1024, 50));
        EXPECT_EQ(EdgesAskedFor(), std::vector<UINT>(EdgesAskedFor().size(), ABE_TOP));
        EXPECT_FALSE(EdgesAskedFor().empty());
        EXPECT_EQ(Form2->Label2->Caption(), "Top");
    });
    RunProgram();
}

// A bar left on another monitor is remembered with that monitor's device name and place; the
// next start docks it there while the monitor is there, and on the primary once it is gone.
TEST_F(SettingsTest, TheMonitorOfTheBarIsRememberedAndThePrimaryTakesOverWhenItIsGone) {
    const HMONITOR second = desktop.addMonitor(simdesk::Monitor{RECT{1024, 0, 2304, 1024}});
    Wait(100);
    Drag({1010, 700}, {2290, 500});
    Then([this] {
        EXPECT_EQ(Saved().Monitor, std::optional<std::string>("\\\\.\\DISPLAY2"));
        EXPECT_EQ(Saved().MonitorPlace, (std::array<int32_t, 4>{1024, 0, 2304, 1024}));
    });
    RunProgram();

    Wait(100);
    Then([this] { EXPECT_EQ(BarRect(), At(2254, 0, 50, 1024)); });
    RunProgram();

    desktop.removeMonitor(second);
    Wait(100);
    Then([this] { EXPECT_EQ(BarRect(), At(974, 0, 50, 768)); });
    RunProgram();
    EXPECT_EQ(Saved(), Designed(ssRight));  // on the primary, where it was last
}

TEST_F(SettingsTest, RestoredValuesAreInPlaceBeforeTheShowAndInTheOptionsWindow) {
    Put("[Bar]\r\nScreenSide=Bottom\r\nAutoHide=0\r\nMoveable=0\r\nDelta=4\r\nWidth=80\r\n"
        "Height=60\r\nWidthOnDesktop=120\r\nHeightOnDesktop=200\r\nOpenSpeed=30\r\n"
        "CloseSpeed=20\r\n");
    Wait(100);
    Then([this] {
        const TSlidock& bar = *Form1->Slidock1;
        EXPECT_FALSE(bar.AutoHide());
        EXPECT_FALSE(bar.Moveable());
        EXPECT_EQ(bar.Delta(), 4);
        EXPECT_EQ(bar.WidthOnDesktop(), 120);
        EXPECT_EQ(bar.OpenSpeed(), 30);
        EXPECT_EQ(bar.CloseSpeed(), 20);
        EXPECT_EQ(BarRect(), At(0, 708, 1024, 60));
        EXPECT_EQ(EdgesAskedFor(), std::vector<UINT>(EdgesAskedFor().size(), ABE_BOTTOM));
        EXPECT_EQ(Buttons(), Row);
        EXPECT_EQ(Form2->Label2->Caption(), "Buttom");
    });
    ClickOn([] { return Form1->Button3; });
    Then([] {
        EXPECT_EQ(Form3->SpinEdit3->Value(), 4);
        EXPECT_EQ(Form3->SpinEdit4->Value(), 60);
        EXPECT_EQ(Form3->SpinEdit5->Value(), 80);
        EXPECT_EQ(Form3->SpinEdit6->Value(), 200);
        EXPECT_EQ(Form3->SpinEdit7->Value(), 120);
        EXPECT_EQ(Form3->SpinEdit1->Value(), 30);
        EXPECT_EQ(Form3->SpinEdit2->Value(), 20);
        EXPECT_FALSE(Form3->CheckBox1->Checked());
        EXPECT_FALSE(Form3->CheckBox2->Checked());
    });
    // A change in the Options window is written at once.
    ClickOn([] { return Form3->CheckBox2; });
    Then([this] { EXPECT_EQ(Saved().Moveable, std::optional<bool>(true)); });
    RunProgram();
}

// An auto-hiding taskbar holds the right edge, so the bar gives up hiding by itself: what is
// remembered is the user's choice, which the "AutoHide" box still shows.
TEST_F(SettingsTest, AutoHideGivenUpByTheBarIsRememberedAsTheUserChoseIt) {
    desktop.setTaskbar(simdesk::Taskbar{ABE_RIGHT, 30, true});
    Wait(100);
    Then([] { ASSERT_FALSE(Form1->Slidock1->AutoHide()); });
    RunProgram();
    EXPECT_EQ(Saved().AutoHide, std::optional<bool>(true));
}

// Started as designed, the program ignores a file that is there, leaves it as it was and
// writes none where there is none; the Options window shows its design's values.
TEST_F(SettingsTest, UnaskedTheProgramNeitherReadsNorWritesTheFile) {
    rememberSettings = false;
    const std::string held = "[Bar]\r\nScreenSide=Bottom\r\nWidth=80\r\nDelta=4\r\n";
    Put(held);
    Wait(100);
    Then([this] {
        EXPECT_EQ(BarRect(), At(974, 0, 50, 768));
        EXPECT_EQ(Form1->Slidock1->Delta(), 2);
    });
    ClickOn([] { return Form1->Button3; });
    Then([] {
        EXPECT_EQ(Form3->SpinEdit3->Value(), 2);
        EXPECT_EQ(Form3->SpinEdit5->Value(), 50);
    });
    Drag({1010, 700}, {500, 10});
    Then([] { ASSERT_EQ(Form1->Slidock1->ScreenSide(), ssTop); });
    RunProgram();
    EXPECT_EQ(Contents(), held);

    fs::remove_all(File().parent_path());
    Wait(100);
    Drag({500, 20}, {1010, 400});
    RunProgram();
    EXPECT_FALSE(fs::exists(File().parent_path()));
}

struct BadFileCase {
    const char* name;
    std::string text;  // empty: a folder stands where the file should be
};

void PrintTo(const BadFileCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsBadFile : public SettingsTest, public ::testing::WithParamInterface<BadFileCase> {};

// Whatever the file holds, the program starts as designed: the bar on the right, open, and
// the Options window on its designed values; at the end the file holds the bar's values.
TEST_P(SettingsBadFile, StartsAsDesignedAndLeavesAWholeFile) {
    const BadFileCase& c = GetParam();
    if (c.text.empty()) {
        fs::create_directories(File());
    } else {
        Put(c.text);
    }
    Wait(100);
    Then([this] {
        EXPECT_EQ(BarRect(), At(974, 0, 50, 768));
        EXPECT_EQ(Form1->Slidock1->Width(), 50);
        EXPECT_EQ(Form3->SpinEdit5->Value(), 50);
        EXPECT_TRUE(Form1->Slidock1->AutoHide());
        EXPECT_EQ(Form2->Label2->Caption(), "Right");
    });
    RunProgram();
    if (c.text.empty()) {
        EXPECT_TRUE(fs::is_directory(File()));
    } else {
        EXPECT_EQ(Contents(), FormatBarSettings(Designed(ssRight)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsBadFile,
    ::testing::Values(BadFileCase{"unreadable_a_folder", ""}, BadFileCase{"empty_line", "\r\n"},
                      BadFileCase{"cut_short", "[Bar]\r\nScreenSide=Le"},
                      BadFileCase{"out_of_range", "[Bar]\r\nWidth=4000\r\nAutoHide=7\r\n"},
                      BadFileCase{"binary", std::string("\x7F"
                                                        "ELF\0\0\x01\xFF[Bar]\n=",
                                                        14)}),
    [](const ::testing::TestParamInfo<BadFileCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace demotest
