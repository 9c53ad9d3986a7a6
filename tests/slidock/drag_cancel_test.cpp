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

// Windows sends keys typed while nothing has the focus to the active window as system keys
// (WM_SYSKEYDOWN): the bar's form is active in its drag, and Escape still calls it off.
TEST(SlidockEscape, AsASystemKeyWithNothingFocusedItStillEndsTheDrag) {
    BarRig rig(DraggedBar(ssRight));
    rig.show();
    rig.desktop.movePointer(1000, 300);
    rig.desktop.press(MouseButton::left);
    rig.desktop.movePointer(500, 400);
    SetFocus(nullptr);
    ASSERT_EQ(rig.desktop.activeWindow(), rig.window());
    rig.desktop.key(VK_ESCAPE);
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 738));
    EXPECT_EQ(rig.events.states, (Sides{ssOnDesktop, ssRight}));
    rig.desktop.release(MouseButton::left);
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 738));
}

namespace {

struct ThicknessCase {
    const char* name;
    TScreenSide side;
    bool autoHide;
    POINT press;  // on the open bar; the pointer stays there, so it stays open
    RECT claim;
    RECT rect;
};

void PrintTo(const ThicknessCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockEscapeThickness : public ::testing::TestWithParam<ThicknessCase> {};

}  // namespace

// The writers only store a thickness while the bar is held; Escape ends the drag as a drop
// does, so the side takes it then.
TEST_P(SlidockEscapeThickness, AThicknessWrittenDuringTheDragTakesEffect) {
    const ThicknessCase& c = GetParam();
    BarRig rig(slidocktest::OnSide(c.side, c.autoHide));
    rig.show();
    rig.desktop.movePointer(c.press.x, c.press.y);
    rig.desktop.press(MouseButton::left);
    if (c.side == ssLeft || c.side == ssRight) {
        rig.bar->SetWidth(249);
    } else {
        rig.bar->SetHeight(249);
    }
    rig.desktop.key(VK_ESCAPE);
    rig.desktop.release(MouseButton::left);
    rig.desktop.advance(2000);
    EXPECT_EQ(Claims(rig), std::vector<RECT>{c.claim});
    EXPECT_EQ(rig.rect(), c.rect);
}

INSTANTIATE_TEST_SUITE_P(
    EachEdge, SlidockEscapeThickness,
    ::testing::Values(
        ThicknessCase{"left", ssLeft, false, {20, 300}, At(0, 0, 249, 768), At(0, 0, 249, 768)},
        ThicknessCase{
            "right", ssRight, false, {1000, 300}, At(775, 0, 249, 768), At(775, 0, 249, 768)},
        ThicknessCase{"top", ssTop, false, {500, 20}, At(0, 0, 1024, 249), At(0, 0, 1024, 249)},
        ThicknessCase{
            "bottom", ssBottom, false, {500, 750}, At(0, 519, 1024, 249), At(0, 519, 1024, 249)},
        ThicknessCase{
            "left_hiding", ssLeft, true, {20, 300}, At(-247, 0, 249, 768), At(0, 0, 249, 768)},
        ThicknessCase{
            "right_hiding", ssRight, true, {1000, 300}, At(1022, 0, 2, 768), At(775, 0, 249, 768)},
        ThicknessCase{
            "top_hiding", ssTop, true, {500, 20}, At(0, -247, 1024, 249), At(0, 0, 1024, 249)},
        ThicknessCase{"bottom_hiding",
                      ssBottom,
                      true,
                      {500, 750},
                      At(0, 766, 1024, 2),
                      At(0, 519, 1024, 249)}),
    slidocktest::CaseName());
