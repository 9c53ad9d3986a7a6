// The checks' own drop rule against the worked cases a user is shown: a 1024 by 768 screen
// whose free area is (0, 0, 1024, 738), a bar 50 thick, 80 by 160 on the desktop, grabbed on
// the right edge at Left 974, so that a floating form's corner is 25 left of the pointer and 10
// above it.
#include <gtest/gtest.h>

#include "DropRule.h"

namespace randomsession {
namespace {

struct DropCase {
    POINT pointer;
    TScreenSide side;
    RECT rect;
};

class DropRuleTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(DropRuleTest, PicksTheSideAndPlace) {
    const DropCase& c = GetParam();
    DropInputs in;
    in.pointer = c.pointer;
    in.room = RECT{0, 0, 1024, 738};
    in.width = 50;
    in.height = 50;
    in.floatingTopLeft = POINT{c.pointer.x - 25, c.pointer.y - 10};
    in.widthOnDesktop = 80;
    in.heightOnDesktop = 160;
    const Drop drop = DropFor(in);
    EXPECT_EQ(drop.side, c.side);
    EXPECT_EQ(drop.rect.left, c.rect.left);
    EXPECT_EQ(drop.rect.top, c.rect.top);
    EXPECT_EQ(drop.rect.right, c.rect.right);
    EXPECT_EQ(drop.rect.bottom, c.rect.bottom);
}

constexpr RECT kLeft{0, 0, 50, 738};
constexpr RECT kRight{974, 0, 1024, 738};

INSTANTIATE_TEST_SUITE_P(
    WorkedCases, DropRuleTest,
    ::testing::Values(DropCase{{30, 400}, ssLeft, kLeft}, DropCase{{0, 400}, ssLeft, kLeft},
                      DropCase{{50, 400}, ssLeft, kLeft},
                      DropCase{{51, 400}, ssOnDesktop, {26, 390, 106, 550}},
                      DropCase{{500, 400}, ssOnDesktop, {475, 390, 555, 550}},
                      DropCase{{500, 20}, ssTop, {0, 0, 1024, 50}},
                      DropCase{{500, 700}, ssBottom, {0, 688, 1024, 738}},
                      DropCase{{500, 750}, ssBottom, {0, 688, 1024, 738}},
                      DropCase{{1000, 400}, ssRight, kRight}, DropCase{{25, 25}, ssLeft, kLeft},
                      DropCase{{30, 20}, ssTop, {0, 0, 1024, 50}},
                      DropCase{{20, 30}, ssLeft, kLeft}, DropCase{{1023, 737}, ssRight, kRight}));

// With a thickness of 1000 or more, the out-of-reach mark is a distance like any other.
TEST(DropRuleThick, AnEdgeAThousandAwayFloatsTheBarAndAFartherOneLosesToNone) {
    DropInputs in;
    in.room = RECT{0, 0, 3000, 2000};
    in.width = 1500;
    in.height = 50;
    in.floatingTopLeft = POINT{7, 8};
    in.widthOnDesktop = 80;
    in.heightOnDesktop = 160;
    in.pointer = POINT{1000, 1000};
    EXPECT_EQ(DropFor(in).side, ssOnDesktop);
    in.pointer = POINT{1200, 1000};
    EXPECT_EQ(DropFor(in).side, ssOnDesktop);
    in.pointer = POINT{999, 1000};
    EXPECT_EQ(DropFor(in).side, ssLeft);
}

}  // namespace
}  // namespace randomsession
