// Dragging the open bar from the right edge to each edge and onto the desktop: the buttons and
// the Monitor window's side label follow the side under the pointer before the drop, and the
// drop docks the bar there (or leaves it floating at its desktop size).
#include "DemoTest.h"

#include <optional>

namespace demotest {
namespace {

struct DragCase {
    const char* Name;
    POINT DropAt;
    const char* SideText;
    ButtonPlaces Layout;
    RECT WhileDragged;  // where the bar shows the side it is about to take
    RECT Dropped;       // where it stands once the drop has been taken and the bar has opened
    std::optional<RECT> Claim;  // what it claims from the shell; none on the desktop
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.Name;
}

class DragTest : public DemoTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, LaysTheBarOutForTheSideUnderThePointerAndDocksItThere) {
    const DragCase& c = GetParam();
    Wait(100);
    // Pressed below the buttons; the bar is grabbed by a fixed point 25 right of its left
    // edge and 10 below its top, wherever it is pressed.
    MoveTo(1000, 700);
    Press();
    MoveTo(c.DropAt.x, c.DropAt.y, 200);
    Then([this, &c] {
        EXPECT_EQ(Form2->Label2->Caption(), c.SideText);
        EXPECT_EQ(Buttons(), c.Layout);
        EXPECT_EQ(BarRect(), c.WhileDragged);
    });
    Release();
    Wait(200);
    Then([this, &c] {
        EXPECT_EQ(BarRect(), c.Dropped);
        EXPECT_EQ(Form2->Label2->Caption(), c.SideText);
        EXPECT_EQ(Buttons(), c.Layout);
        EXPECT_TRUE(desktop.info(Form1->Handle())->topmost);
        if (c.Claim) {
            ASSERT_EQ(desktop.shell().bars().size(), 1u);
            EXPECT_EQ(desktop.shell().bars().front().claim, *c.Claim);
        } else {
            EXPECT_TRUE(desktop.shell().bars().empty());
        }
    });
    RunProgram();
}

INSTANTIATE_TEST_SUITE_P(EachSide, DragTest,
                         ::testing::Values(DragCase{"Left",
                                                    {30, 400},
                                                    "Left",
                                                    Column,
                                                    At(0, 0, 50, 768),
                                                    At(0, 0, 50, 768),
                                                    RECT{-48, 0, 2, 768}},
                                           DragCase{"Top",
                                                    {500, 20},
                                                    "Top",
                                                    Row,
                                                    At(0, 0, 1024, 50),
                                                    At(0, 0, 1024, 50),
                                                    RECT{0, -48, 1024, 2}},
                                           DragCase{"Bottom",
                                                    {500, 750},
                                                    "Buttom",
                                                    Row,
                                                    At(0, 718, 1024, 50),
                                                    At(0, 718, 1024, 50),
                                                    RECT{0, 766, 1024, 768}},
                                           // The grab point (999, 10) stays 25 right of the
                                           // floating form's left edge and 10 below its top.
                                           DragCase{"Desktop",
                                                    {500, 400},
                                                    "Desktop",
                                                    Column,
                                                    At(475, 390, 80, 160),
                                                    At(475, 390, 80, 160),
                                                    std::nullopt}),
                         [](const ::testing::TestParamInfo<DragCase>& param) {
                             return std::string(param.param.Name);
                         });

// A drag that stays on the right edge reports no side and leaves the layout as it was.
using StayingDragTest = DemoTest;

TEST_F(StayingDragTest, LeavesTheLayoutAloneUntilASideIsShown) {
    ButtonPlaces designed;
    Wait(100);
    Then([this, &designed] { designed = Buttons(); });
    Drag({1000, 700}, {1010, 300});
    Wait(200);
    Then([this, &designed] {
        EXPECT_EQ(Buttons(), designed);
        EXPECT_EQ(Form2->Label2->Caption(), "Right");
        EXPECT_EQ(BarRect(), At(974, 0, 50, 768));
    });
    // Over the top edge and back: each side is shown on the way, the last one stays.
    MoveTo(1000, 700);
    Press();
    MoveTo(1000, 20, 200);
    Then([this] { EXPECT_EQ(Form2->Label2->Caption(), "Top"); });
    MoveTo(1000, 400, 200);
    Release();
    Wait(200);
    Then([this] {
        EXPECT_EQ(Form2->Label2->Caption(), "Right");
        EXPECT_EQ(Buttons(), Column);
        EXPECT_EQ(BarRect(), At(974, 0, 50, 768));
    });
    RunProgram();
}

// The side label is written while the Monitor window is hidden, and the window shows the
// latest side when it is shown again.
using HiddenMonitorTest = DemoTest;

TEST_F(HiddenMonitorTest, ShowsTheLatestSideWhenShownAgain) {
    Wait(100);
    ClickOn([] { return Form1->Button2; });  // "Monitor"
    Then([this] { ASSERT_TRUE(Shows(Form2, "Right")); });
    CloseWindow([] { return Form2; });
    Drag({1000, 700}, {500, 20});
    Wait(200);
    Then([this] {
        ASSERT_FALSE(Visible(Form2));
        EXPECT_EQ(Form2->Label2->Caption(), "Top");
    });
    ClickOn([] { return Form1->Button2; });
    Then([this] {
        ASSERT_TRUE(Visible(Form2));
        EXPECT_TRUE(Shows(Form2, "Top"));
        EXPECT_FALSE(Shows(Form2, "Right"));
    });
    RunProgram();
}

}  // namespace
}  // namespace demotest
