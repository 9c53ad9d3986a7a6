// Escape during a drag: the bar goes back to the side and place of the press, the side it
// reported last is followed by its own again, and the shell's registration is never touched;
// the release that follows drops nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SlidockRig.h"

using slidocktest::BarRig;
using slidocktest::DraggedBar;
using slidocktest::RigOptions;

namespace {

using Calls = std::vector<std::string>;
using Sides = std::vector<TScreenSide>;
using simdesk::MouseButton;

std::vector<RECT> Claims(const BarRig& rig) {
    std::vector<RECT> claims;
    for (const simdesk::AppBarService::Bar& bar : rig.desktop.shell().bars())
        claims.push_back(bar.claim);
    return claims;
}

struct EscapeCase {
    const char* name;
    TScreenSide side;
    POINT press;
    std::vector<POINT> path;  // the pointer's moves before Escape
    Sides reported;           // by the end, Escape's report included
    RECT rect;                // where the press found the form
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockEscape : public ::testing::TestWithParam<EscapeCase> {};

}  // namespace

TEST_P(SlidockEscape, PutsTheBarBackWhereThePressFoundIt) {
    const EscapeCase& c = GetParam();
    BarRig rig(DraggedBar(c.side));
    if (c.side == ssOnDesktop) rig.form->SetBounds(300, 200, 10, 10);
    rig.show();
    ASSERT_EQ(rig.rect(), c.rect);
    const std::vector<RECT> claims = Claims(rig);
    rig.desktop.movePointer(c.press.x, c.press.y);
    rig.desktop.press(MouseButton::left);
    for (POINT to : c.path) rig.desktop.movePointer(to.x, to.y);
    ASSERT_EQ(rig.desktop.focus(), rig.window());
    rig.desktop.clearTrace();

    rig.desktop.key(VK_ESCAPE);
    EXPECT_EQ(rig.rect(), c.rect);
    EXPECT_EQ(rig.events.states, c.reported);
    EXPECT_EQ(rig.bar->ScreenSide(), c.side);
    EXPECT_TRUE(rig.shellCalls().empty());

    // The drag is over: moves no longer carry the form, and the release drops nothing.
    rig.desktop.movePointer(30, 400);
    rig.desktop.release(MouseButton::left);
    EXPECT_EQ(rig.rect(), c.rect);
    EXPECT_EQ(rig.events.states, c.reported);
    EXPECT_TRUE(rig.shellCalls().empty());
    EXPECT_EQ(Claims(rig), claims);
}

INSTANTIATE_TEST_SUITE_P(
    EachStage, SlidockEscape,
    ::testing::Values(
        EscapeCase{"at_the_press", ssRight, {1000, 300}, {}, {}, At(974, 0, 50, 738)},
        EscapeCase{"over_another_edge",
                   ssRight,
                   {1000, 300},
                   {{500, 400}, {30, 400}},
                   {ssOnDesktop, ssLeft, ssRight},
                   At(974, 0, 50, 738)},
        EscapeCase{"in_the_open",
                   ssRight,
                   {1000, 300},
                   {{500, 400}},
                   {ssOnDesktop, ssRight},
                   At(974, 0, 50, 738)},
        EscapeCase{"back_over_its_own_edge",
                   ssRight,
                   {1000, 300},
                   {{500, 20}, {1000, 400}},
                   {ssTop, ssRight},
                   At(974, 0, 50, 738)},
        EscapeCase{
            "floating_moved", ssOnDesktop, {330, 250}, {{430, 300}}, {}, At(300, 200, 80, 160)},
        EscapeCase{"floating_over_an_edge",
                   ssOnDesktop,
                   {330, 250},
                   {{500, 20}},
                   {ssTop, ssOnDesktop},
                   At(300, 200, 80, 160)}),
    slidocktest::CaseName());

TEST(SlidockEscape, WithoutADragItDoesNothingAndAnAutoHidingBarSlidesOnAsBefore) {
    RigOptions options;
    options.setup = [](TSlidock& bar) { bar.SetScreenSide(ssRight); };
    BarRig rig(options);
    rig.show();
    rig.desktop.movePointer(1000, 300);
    rig.desktop.press(MouseButton::left);
    rig.desktop.release(MouseButton::left);
    rig.desktop.clearTrace();
    rig.desktop.key(VK_ESCAPE);
    EXPECT_TRUE(rig.moves().empty());
    EXPECT_TRUE(rig.events.states.empty());

    // Called off halfway, the bar is back at its open place and hides as usual afterwards.
    rig.desktop.press(MouseButton::left);
    rig.desktop.movePointer(500, 400);
    rig.desktop.key(VK_ESCAPE);
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 768));
    rig.desktop.release(MouseButton::left);
    rig.letItClose();
    EXPECT_EQ(rig.rect(), At(1022, 0, 50, 768));
}
