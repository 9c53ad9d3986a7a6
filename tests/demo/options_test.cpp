// The Options window: it opens on the bar's own values, its check boxes act on the bar at
// once, "Apply" passes the spin edits' values to the bar (which takes some and refuses
// others), and Tab walks its controls in their designed order.
#include "DemoTest.h"

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace demotest {
namespace {

const RECT OpenRight = At(974, 0, 50, 768);
const RECT HiddenRight = At(1022, 0, 50, 768);

class OptionsTest : public DemoTest {
  protected:
    void Apply() {
        ClickOn([] { return Form3->Button1; });
    }
    void ExpectClaim(RECT claim, bool autoHide) {
        Then([this, claim, autoHide] {
            ASSERT_EQ(desktop.shell().bars().size(), 1u);
            EXPECT_EQ(desktop.shell().bars().front().claim, claim);
            EXPECT_EQ(desktop.shell().autoHideBar(ABE_RIGHT), autoHide ? Form1->Handle() : nullptr);
        });
    }
    void ExpectBar(RECT where) {
        Then([this, where] { EXPECT_EQ(BarRect(), where); });
    }
};

// The two designs agree: the window opens on the values that loading gave the bar.
TEST_F(OptionsTest, ShowsTheBarsParametersAtStartUp) {
    ShowOptions();
    Then([] {
        const TSlidock& bar = *Form1->Slidock1;
        const std::pair<TSpinEdit * TForm3::*, int> shown[] = {
            {&TForm3::SpinEdit3, bar.Delta()},          {&TForm3::SpinEdit4, bar.Height()},
            {&TForm3::SpinEdit5, bar.Width()},          {&TForm3::SpinEdit6, bar.HeightOnDesktop()},
            {&TForm3::SpinEdit7, bar.WidthOnDesktop()}, {&TForm3::SpinEdit1, bar.OpenSpeed()},
            {&TForm3::SpinEdit2, bar.CloseSpeed()},
        };
        for (const auto& [edit, value] : shown) {
            EXPECT_EQ((Form3->*edit)->Value(), value) << (Form3->*edit)->Name();
        }
        EXPECT_EQ(Form3->CheckBox1->Checked(), bar.AutoHide());
        EXPECT_EQ(Form3->CheckBox2->Checked(), bar.Moveable());
    });
    RunProgram();
}

// An auto-hiding taskbar already holds the right edge, so the bar gives up hiding by itself;
// the window keeps no copy of the bar's state and still shows "AutoHide" on.
TEST_F(OptionsTest, AutoHideStaysCheckedWhenTheBarGivesItUp) {
    desktop.setTaskbar(simdesk::Taskbar{ABE_RIGHT, 30, true});
    ShowOptions();
    Then([this] {
        EXPECT_FALSE(Form1->Slidock1->AutoHide());
        EXPECT_TRUE(Form3->CheckBox1->Checked());
        ASSERT_EQ(desktop.shell().bars().size(), 1u);
        EXPECT_EQ(desktop.shell().bars().front().claim, (RECT{974, 0, 1024, 768}));
    });
    RunProgram();
}

TEST_F(OptionsTest, AutoHideActsAtOnce) {
    ShowOptions();
    ClickOn([] { return Form3->CheckBox1; });
    ExpectClaim(RECT{974, 0, 1024, 768}, false);
    ExpectBar(OpenRight);
    Then([this] { EXPECT_TRUE(desktop.info(Form1->Handle())->topmost); });
    // No longer hiding: it stays open with the pointer away and another window active.
    MoveTo(600, 600);
    Wait(1100);
    ExpectBar(OpenRight);
    ClickOn([] { return Form3->CheckBox1; });
    ExpectClaim(RECT{1022, 0, 1024, 768}, true);
    Wait(1100);
    ExpectBar(HiddenRight);
    RunProgram();
}

TEST_F(OptionsTest, MoveableActsFromTheNextPress) {
    ShowOptions();
    ClickOn([] { return Form3->CheckBox2; });
    MoveTo(1023, 700);
    Wait(100);
    Drag({1000, 700}, {500, 20});
    Then([this] { EXPECT_EQ(Form2->Label2->Caption(), "Right"); });
    // The press made the bar the active window: it stays open, where it was.
    Wait(600);
    ExpectBar(OpenRight);
    ExpectClaim(RECT{1022, 0, 1024, 768}, true);
    ClickOn([] { return Form3->CheckBox2; });
    MoveTo(1023, 700);
    Wait(100);
    Drag({1000, 700}, {500, 20});
    Then([this] {
        EXPECT_EQ(Form2->Label2->Caption(), "Top");
        ASSERT_EQ(desktop.shell().bars().size(), 1u);
        EXPECT_EQ(desktop.shell().bars().front().claimEdge, UINT{ABE_TOP});
    });
    RunProgram();
}

TEST_F(OptionsTest, TabWalksTheControlsInTheirDesignedOrder) {
    ShowOptions();
    ClickOn([] { return Form3->SpinEdit3; });
    std::vector<HWND> visited;
    for (int i = 0; i < 12; ++i) {
        Key(VK_TAB);
        Then([this, &visited] { visited.push_back(desktop.focus()); });
    }
    Then([&visited] {
        const std::vector<HWND> expected{
            Form3->SpinEdit4->Handle(), Form3->SpinEdit5->Handle(), Form3->SpinEdit6->Handle(),
            Form3->SpinEdit7->Handle(), Form3->SpinEdit1->Handle(), Form3->SpinEdit2->Handle(),
            Form3->SpinEdit8->Handle(), Form3->Edit1->Handle(),     Form3->CheckBox2->Handle(),
            Form3->CheckBox1->Handle(), Form3->Button1->Handle(),   Form3->SpinEdit3->Handle()};
        EXPECT_EQ(visited, expected);
    });
    RunProgram();
}

// The sizes that only show away from the right edge: the thickness on the top edge and the
// size on the desktop, each taken at once by "Apply".
struct ApplyAwayCase {
    const char* Name;
    POINT DropAt;
    std::vector<std::pair<TSpinEdit * TForm3::*, const char*>> Edits;
    RECT Bar;                   // on an edge only its thickness counts: the bar is on its way open
    std::optional<RECT> Claim;  // none on the desktop
};

void PrintTo(const ApplyAwayCase& c, std::ostream* os) {
    *os << c.Name;
}

class ApplyAwayTest : public OptionsTest, public ::testing::WithParamInterface<ApplyAwayCase> {};

TEST_P(ApplyAwayTest, SizesTheBarWhereItStands) {
    const ApplyAwayCase& c = GetParam();
    Wait(100);
    Drag({1000, 700}, c.DropAt);
    Wait(200);
    ClickOn([] { return Form1->Button3; });
    for (const auto& [edit, text] : c.Edits) Retype(edit, text);
    Apply();
    Then([this, &c] {
        const RECT bar = BarRect();
        if (c.Claim) {
            EXPECT_EQ(bar.bottom - bar.top, c.Bar.bottom - c.Bar.top);
            ASSERT_EQ(desktop.shell().bars().size(), 1u);
            EXPECT_EQ(desktop.shell().bars().front().claim, *c.Claim);
        } else {
            EXPECT_EQ(bar, c.Bar);
            EXPECT_TRUE(desktop.shell().bars().empty());
        }
    });
    RunProgram();
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ApplyAwayTest,
    ::testing::Values(ApplyAwayCase{"HeightOnTheTop",
                                    {500, 20},
                                    {{&TForm3::SpinEdit4, "80"}, {&TForm3::SpinEdit5, "30"}},
                                    At(0, 0, 1024, 80),
                                    RECT{0, -78, 1024, 2}},
                      // Dropped clear of the Options window, whose "Apply" must stay in reach;
                      // 200 high it reaches 22 pixels past the screen's bottom and stays there:
                      // enough of it is left on the screen.
                      ApplyAwayCase{"SizeOnTheDesktop",
                                    {200, 600},
                                    {{&TForm3::SpinEdit6, "200"}, {&TForm3::SpinEdit7, "120"}},
                                    At(175, 590, 120, 200),
                                    std::nullopt}),
    [](const ::testing::TestParamInfo<ApplyAwayCase>& param) {
        return std::string(param.param.Name);
    });

// What "Apply" leaves on the screen: the hidden bar's strip and thickness, the first step of
// an opening and of a closing slide (so the speeds), and the open bar.
struct ApplyCase {
    const char* Name;
    std::vector<std::vector<std::pair<TSpinEdit * TForm3::*, const char*>>> Applies;
    RECT Hidden;
    int FirstOpeningStep;  // the bar's left edge
    RECT Open;
    int FirstClosingStep;
    const char* Shows = nullptr;  // what the last edit shows after "Apply", if not as typed
};

void PrintTo(const ApplyCase& c, std::ostream* os) {
    *os << c.Name;
}

class ApplyTest : public OptionsTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyTest, PassesTheValuesThatTheBarTakes) {
    const ApplyCase& c = GetParam();
    ShowOptions();
    for (const auto& apply : c.Applies) {
        for (const auto& [edit, text] : apply) Retype(edit, text);
        Apply();
    }
    // The window keeps showing what was typed, refused or not; only leaving an edit brings
    // its number within range.
    Then([&c] {
        for (const auto& [edit, text] : c.Applies.back()) {
            EXPECT_EQ((Form3->*edit)->Text(), c.Shows != nullptr ? c.Shows : text);
        }
    });
    // Long enough for a 400-pixel bar to open and close again at the slowest speeds.
    MoveTo(600, 600);
    Wait(2500);
    ExpectBar(c.Hidden);
    MoveTo(1023, 700);
    Then([this, &c] { EXPECT_EQ(BarRect().left, c.FirstOpeningStep); });
    Wait(500);
    ExpectBar(c.Open);
    // A click makes the bar the active window, which keeps it open with the pointer away; a
    // click on the bare desktop then takes the activation and starts the close at once.
    ClickAt([] { return POINT{1023, 700}; });
    MoveTo(600, 600);
    Wait(600);
    ExpectBar(c.Open);
    ClickAt([] { return POINT{600, 600}; });
    Then([this, &c] { EXPECT_EQ(BarRect().left, c.FirstClosingStep); });
    RunProgram();
}

INSTANTIATE_TEST_SUITE_P(
    Values, ApplyTest,
    ::testing::Values(
        ApplyCase{"Unchanged", {{}}, HiddenRight, 1008, OpenRight, 979},
        ApplyCase{"DeltaTaken",
                  {{{&TForm3::SpinEdit3, "5"}}},
                  At(1019, 0, 50, 768),
                  1005,
                  OpenRight,
                  979},
        ApplyCase{"DeltaAbove20Refused",
                  {{{&TForm3::SpinEdit3, "21"}}},
                  HiddenRight,
                  1008,
                  OpenRight,
                  979},
        ApplyCase{"WidthTaken",
                  {{{&TForm3::SpinEdit5, "80"}}},
                  At(1022, 0, 80, 768),
                  1008,
                  At(944, 0, 80, 768),
                  949},
        // Text that is not a number is the spin edit's least value: 20, 2.
        ApplyCase{"WidthNotANumber",
                  {{{&TForm3::SpinEdit5, "-"}}},
                  At(1022, 0, 20, 768),
                  1008,
                  At(1004, 0, 20, 768),
                  1009},
        ApplyCase{
            "OpenSpeedCleared", {{{&TForm3::SpinEdit1, ""}}}, HiddenRight, 1020, OpenRight, 979},
        // Leaving the edit brings it within its range.
        ApplyCase{"WidthAboveItsRange",
                  {{{&TForm3::SpinEdit5, "500"}}},
                  At(1022, 0, 400, 768),
                  1008,
                  At(624, 0, 400, 768),
                  629,
                  "400"},
        ApplyCase{
            "OpenSpeedTaken", {{{&TForm3::SpinEdit1, "50"}}}, HiddenRight, 974, OpenRight, 979},
        ApplyCase{"OpenSpeedAbove50Refused",
                  {{{&TForm3::SpinEdit1, "51"}}},
                  HiddenRight,
                  1008,
                  OpenRight,
                  979},
        ApplyCase{
            "CloseSpeedTaken", {{{&TForm3::SpinEdit2, "50"}}}, HiddenRight, 1008, OpenRight, 999},
        ApplyCase{"CloseSpeedAbove50Refused",
                  {{{&TForm3::SpinEdit2, "51"}}},
                  HiddenRight,
                  1008,
                  OpenRight,
                  979},
        // Delta is written first, so the guard of Width already sees the new strip: a width
        // of 20 leaves too little beside a strip of 19.
        ApplyCase{"DeltaComesBeforeWidth",
                  {{{&TForm3::SpinEdit3, "19"}, {&TForm3::SpinEdit5, "20"}}},
                  At(1005, 0, 50, 768),
                  991,
                  OpenRight,
                  979}),
    [](const ::testing::TestParamInfo<ApplyCase>& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace demotest
