// The desktop toolbar service's answers: the room on an edge, claims, the notices posted to
// the bars and the work area, with a fake host that records what is posted.
#include "AppBarFixture.h"

namespace simdesk::appbartest {
namespace {

// ---- ABM_QUERYPOS: the room left on an edge ----

struct Claim {
    UINT edge;
    RECT rc;
};

struct QueryCase {
    std::string name;
    std::optional<Taskbar> taskbar;
    std::vector<Claim> earlier;  // bars registered and claimed before the querying one
    UINT edge;
    RECT proposal;
    RECT expected;
};
void PrintTo(const QueryCase& c, std::ostream* os) {
    *os << c.name;
}

class QueryPosTest : public AppBarServiceTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(QueryPosTest, NarrowsByTaskbarAndEarlierClaims) {
    const QueryCase& c = GetParam();
    service.setTaskbar(c.taskbar);
    int n = 0;
    for (const Claim& earlier : c.earlier) {
        registerBar(window(++n));
        claim(window(n), earlier.edge, earlier.rc);
    }
    registerBar(window(50));
    EXPECT_EQ(query(window(50), c.edge, c.proposal), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, QueryPosTest,
    ::testing::Values(
        QueryCase{"NothingDocked", std::nullopt, {}, ABE_RIGHT, kScreen, kScreen},
        QueryCase{"BottomBarAboveBottomTaskbar",
                  taskbarOn(ABE_BOTTOM, 30),
                  {},
                  ABE_BOTTOM,
                  kScreen,
                  {0, 0, 1024, 738}},
        QueryCase{"RightBarBesideBottomTaskbar",
                  taskbarOn(ABE_BOTTOM, 30),
                  {},
                  ABE_RIGHT,
                  kScreen,
                  {0, 0, 1024, 738}},
        QueryCase{"LeftTaskbar", taskbarOn(ABE_LEFT, 40), {}, ABE_TOP, kScreen, {40, 0, 1024, 768}},
        QueryCase{"AutoHidingTaskbarLeavesAll",
                  taskbarOn(ABE_BOTTOM, 30, true),
                  {},
                  ABE_BOTTOM,
                  kScreen,
                  kScreen},
        QueryCase{"LeftToolbarUpTo60",
                  std::nullopt,
                  {{ABE_LEFT, {0, 0, 60, 768}}},
                  ABE_LEFT,
                  kScreen,
                  {60, 0, 1024, 768}},
        QueryCase{"TopBarCutsTop",
                  std::nullopt,
                  {{ABE_TOP, {0, 0, 1024, 40}}},
                  ABE_LEFT,
                  kScreen,
                  {0, 40, 1024, 768}},
        QueryCase{"RightBarCutsRight",
                  std::nullopt,
                  {{ABE_RIGHT, {974, 0, 1024, 768}}},
                  ABE_RIGHT,
                  kScreen,
                  {0, 0, 974, 768}},
        QueryCase{"BottomBarCutsBottom",
                  std::nullopt,
                  {{ABE_BOTTOM, {0, 700, 1024, 768}}},
                  ABE_TOP,
                  kScreen,
                  {0, 0, 1024, 700}},
        // A hidden auto-hide bar's claim reaches past the screen: its own edge still decides.
        QueryCase{"LeftClaimPastTheScreen",
                  std::nullopt,
                  {{ABE_LEFT, {-48, 0, 2, 768}}},
                  ABE_LEFT,
                  kScreen,
                  {2, 0, 1024, 768}},
        QueryCase{"TaskbarAndTwoBars",
                  taskbarOn(ABE_BOTTOM, 30),
                  {{ABE_LEFT, {0, 0, 60, 738}}, {ABE_TOP, {60, 0, 1024, 20}}},
                  ABE_RIGHT,
                  kScreen,
                  {60, 20, 1024, 738}},
        QueryCase{"ClaimOutsideProposalDoesNotCut",
                  std::nullopt,
                  {{ABE_LEFT, {0, 0, 60, 768}}},
                  ABE_LEFT,
                  {100, 100, 300, 300},
                  {100, 100, 300, 300}},
        // A claim cuts along its edge also a proposal that does not reach into it, and one
        // beyond it comes back inside out, as the shell answers.
        QueryCase{"CutInsideOut",
                  std::nullopt,
                  {{ABE_LEFT, {0, 0, 500, 768}}},
                  ABE_LEFT,
                  {100, 0, 300, 768},
                  {500, 0, 300, 768}},
        QueryCase{"ZeroSizeInsideTheStrip",
                  std::nullopt,
                  {{ABE_RIGHT, {964, 0, 1024, 768}}},
                  ABE_RIGHT,
                  {990, 0, 990, 768},
                  {990, 0, 964, 768}},
        QueryCase{"OffTheScreen",
                  std::nullopt,
                  {{ABE_RIGHT, {964, 0, 1024, 768}}},
                  ABE_RIGHT,
                  {1100, 0, 1200, 768},
                  {1100, 0, 964, 768}}),
    caseName<QueryCase>);

TEST_F(AppBarServiceTest, LaterRegisteredBarsDoNotCutEarlierOnes) {
    registerBar(window(1));
    registerBar(window(2));
    claim(window(2), ABE_LEFT, {0, 0, 60, 768});
    EXPECT_EQ(query(window(1), ABE_LEFT), kScreen);
    EXPECT_EQ(query(window(2), ABE_LEFT), kScreen);  // nor does a bar cut itself
}

TEST_F(AppBarServiceTest, QueryOnAnotherEdgeKeepsTheClaimCuttingOnItsOwn) {
    // A bar that is dragged queries other edges while it still holds its strip.
    registerBar(window(1));
    claim(window(1), ABE_LEFT, {0, 0, 60, 768});
    query(window(1), ABE_TOP);
    registerBar(window(2));
    EXPECT_EQ(query(window(2), ABE_BOTTOM), (RECT{60, 0, 1024, 768}));
    EXPECT_EQ(service.bars()[0].edge, static_cast<UINT>(ABE_TOP));
}

// ---- ABM_SETPOS: claims ----

TEST_F(AppBarServiceTest, SetPosGrantsTheNarrowedRectangleAndWritesItBack) {
    registerBar(window(1));
    claim(window(1), ABE_LEFT, {0, 0, 60, 768});
    registerBar(window(2));
    EXPECT_EQ(claim(window(2), ABE_LEFT, {12, 0, 62, 768}), (RECT{60, 0, 62, 768}));
    ASSERT_EQ(service.bars().size(), 2u);
    const AppBarService::Bar& bar = service.bars()[1];
    EXPECT_TRUE(bar.claimed);
    EXPECT_EQ(bar.claim, (RECT{60, 0, 62, 768}));
    EXPECT_EQ(bar.claimEdge, static_cast<UINT>(ABE_LEFT));
}

// ---- Notices ----

TEST_F(AppBarServiceTest, ClaimChangesAreAnnouncedToTheOtherBarsOnly) {
    for (int n = 1; n <= 3; ++n) registerBar(window(n));
    const std::vector<Posted> toOthersOf1{{window(2), kCallback, ABN_POSCHANGED, 0},
                                          {window(3), kCallback, ABN_POSCHANGED, 0}};

    claim(window(1), ABE_LEFT, {0, 0, 60, 768});
    EXPECT_EQ(takePosted(), toOthersOf1);
    claim(window(1), ABE_LEFT, {0, 0, 60, 768});
    EXPECT_EQ(takePosted(), std::vector<Posted>{}) << "an unchanged claim is not announced";
    claim(window(1), ABE_TOP, {0, 0, 60, 768});
    EXPECT_EQ(takePosted(), toOthersOf1) << "the same rectangle on another edge is a change";
    claim(window(1), ABE_TOP, {0, 0, 1024, 40});
    EXPECT_EQ(takePosted(), toOthersOf1);

    APPBARDATA unclaimed = record(window(3));
    EXPECT_EQ(send(ABM_REMOVE, unclaimed), static_cast<UINT_PTR>(TRUE));
    EXPECT_EQ(takePosted(), std::vector<Posted>{}) << "a bar without a claim leaves unnoticed";

    APPBARDATA claimed = record(window(1));
    EXPECT_EQ(send(ABM_REMOVE, claimed), static_cast<UINT_PTR>(TRUE));
    EXPECT_EQ(takePosted(), (std::vector<Posted>{{window(2), kCallback, ABN_POSCHANGED, 0}}));
    EXPECT_EQ(service.bars().size(), 1u);
}

TEST_F(AppBarServiceTest, NoticesGoToEachBarsOwnCallbackMessage) {
    APPBARDATA first = record(window(1));
    first.uCallbackMessage = WM_APP + 1;
    send(ABM_NEW, first);
    registerBar(window(2));
    claim(window(2), ABE_TOP, {0, 0, 1024, 40});
    EXPECT_EQ(takePosted(), (std::vector<Posted>{{window(1), WM_APP + 1, ABN_POSCHANGED, 0}}));
}

// Bars that answer ABN_POSCHANGED by querying and claiming again, as a desktop toolbar does.
TEST_F(AppBarServiceTest, BarsThatReclaimOnNoticeSettle) {
    const int thickness = 50;
    auto place = [&](HWND hwnd) {
        const RECT room = query(hwnd, ABE_LEFT);
        claim(hwnd, ABE_LEFT, {room.left, room.top, room.left + thickness, room.bottom});
    };
    auto settle = [&] {
        int rounds = 0;
        while (!host.posted.empty()) {
            ASSERT_LT(++rounds, 10) << "the bars keep notifying each other";
            for (const Posted& notice : takePosted()) {
                if (notice.code == ABN_POSCHANGED) place(notice.window);
            }
        }
    };
    for (int n = 1; n <= 3; ++n) registerBar(window(n));
    for (int n = 1; n <= 3; ++n) place(window(n));
    settle();
    ASSERT_EQ(service.bars().size(), 3u);
    EXPECT_EQ(service.bars()[0].claim, (RECT{0, 0, 50, 768}));
    EXPECT_EQ(service.bars()[1].claim, (RECT{50, 0, 100, 768}));
    EXPECT_EQ(service.bars()[2].claim, (RECT{100, 0, 150, 768}));

    APPBARDATA first = record(window(1));
    send(ABM_REMOVE, first);
    settle();
    EXPECT_EQ(service.bars()[0].claim, (RECT{0, 0, 50, 768})) << "the others move out";
    EXPECT_EQ(service.bars()[1].claim, (RECT{50, 0, 100, 768}));
    EXPECT_EQ(service.workArea(), (RECT{100, 0, 1024, 768}));
}

// As the shell does, a bar whose window goes without ABM_REMOVE keeps its claim; only its
// edge's auto-hide place is free again.
TEST_F(AppBarServiceTest, DestroyedBarKeepsItsClaimButNotItsAutoHidePlace) {
    registerBar(window(1));
    registerBar(window(2));
    claim(window(1), ABE_RIGHT, {974, 0, 1024, 768});
    APPBARDATA autoHide = record(window(1), ABE_RIGHT);
    autoHide.lParam = 1;
    ASSERT_EQ(send(ABM_SETAUTOHIDEBAR, autoHide), static_cast<UINT_PTR>(TRUE));
    takePosted();

    service.windowDestroyed(window(1));
    EXPECT_TRUE(takePosted().empty());
    EXPECT_EQ(service.bars().size(), 2u);
    EXPECT_EQ(service.autoHideBar(ABE_RIGHT), nullptr);
    EXPECT_EQ(service.workArea(), (RECT{0, 0, 974, 768}));
    EXPECT_EQ(query(window(2), ABE_RIGHT), (RECT{0, 0, 974, 768}));
}

TEST_F(AppBarServiceTest, TaskbarChangesNotifyEveryBar) {
    service.setTaskbar(taskbarOn(ABE_BOTTOM, 30));
    registerBar(window(1));
    registerBar(window(2));
    claim(window(1), ABE_LEFT, {0, 0, 50, 738});
    takePosted();
    host.workAreaChanges = 0;
    auto both = [](WPARAM code) {
        return std::vector<Posted>{{window(1), kCallback, code, 0},
                                   {window(2), kCallback, code, 0}};
    };
    auto concat = [](std::vector<Posted> a, const std::vector<Posted>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    service.setTaskbar(taskbarOn(ABE_BOTTOM, 30));
    EXPECT_EQ(takePosted(), std::vector<Posted>{}) << "nothing changed";
    service.setTaskbar(taskbarOn(ABE_BOTTOM, 30, true));
    EXPECT_EQ(takePosted(), concat(both(ABN_STATECHANGE), both(ABN_POSCHANGED)))
        << "auto-hide changes the state and gives the room back";
    EXPECT_EQ(host.workAreaChanges, 1);
    service.setTaskbar(taskbarOn(ABE_BOTTOM, 30, true, false));
    EXPECT_EQ(takePosted(), both(ABN_STATECHANGE)) << "still hiding: no room changes";
    service.setTaskbar(taskbarOn(ABE_BOTTOM, 40, false, true));
    takePosted();
    service.setTaskbar(taskbarOn(ABE_TOP, 40, false, true));
    EXPECT_EQ(takePosted(), both(ABN_POSCHANGED)) << "another edge, the same state";
    service.setTaskbar(std::nullopt);
    EXPECT_EQ(takePosted(), concat(both(ABN_STATECHANGE), both(ABN_POSCHANGED)));
}

TEST_F(AppBarServiceTest, FullScreenNoticeOnFirstOpenAndLastClose) {
    registerBar(window(1));
    service.fullScreenOpened();
    service.fullScreenOpened();
    EXPECT_EQ(takePosted(), (std::vector<Posted>{{window(1), kCallback, ABN_FULLSCREENAPP, 1}}));
    service.fullScreenClosed();
    EXPECT_EQ(takePosted(), std::vector<Posted>{});
    service.fullScreenClosed();
    EXPECT_EQ(takePosted(), (std::vector<Posted>{{window(1), kCallback, ABN_FULLSCREENAPP, 0}}));
    EXPECT_THROW(service.fullScreenClosed(), std::logic_error);
}

// ---- The work area ----

TEST_F(AppBarServiceTest, WorkAreaIsTheScreenLessTaskbarAndClaims) {
    EXPECT_EQ(service.workArea(), kScreen);
    service.setTaskbar(taskbarOn(ABE_BOTTOM, 30));
    EXPECT_EQ(service.workArea(), (RECT{0, 0, 1024, 738}));
    EXPECT_EQ(host.workAreaChanges, 1);

    registerBar(window(1));
    registerBar(window(2));
    claim(window(1), ABE_LEFT, {0, 0, 60, 738});
    claim(window(2), ABE_TOP, {60, 0, 1024, 40});
    EXPECT_EQ(service.workArea(), (RECT{60, 40, 1024, 738}));
    EXPECT_EQ(host.workAreaChanges, 3);
    claim(window(2), ABE_TOP, {60, 0, 1024, 40});
    EXPECT_EQ(host.workAreaChanges, 3) << "an unchanged claim leaves the work area";

    service.setTaskbar(taskbarOn(ABE_BOTTOM, 30, true));
    EXPECT_EQ(service.workArea(), (RECT{60, 40, 1024, 768})) << "a hiding taskbar takes no room";
    APPBARDATA data = record(window(1));
    send(ABM_REMOVE, data);
    EXPECT_EQ(service.workArea(), (RECT{0, 40, 1024, 768}));
    EXPECT_EQ(host.workAreaChanges, 5);
}

}  // namespace
}  // namespace simdesk::appbartest
