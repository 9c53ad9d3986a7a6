// The bar on several monitors: dragged to each edge of each monitor in two arrangements it
// docks on that monitor's edge and claims there; auto-hiding it takes that edge's place and
// hides to a strip on its own monitor; the watch counts another monitor as beyond; a monitor
// that goes takes its bar to the primary, and a change of arrangement re-docks it; a hidden bar
// on a shared edge shows and takes the pointer only on its own monitor.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "SlidockRig.h"

using slidocktest::BarRig;
using slidocktest::CaseName;
using slidocktest::RigOptions;

namespace {

using Calls = std::vector<std::string>;
using simdesk::MouseButton;

// The primary's 1024 by 768 and a 1280 by 1024 second monitor.
constexpr RECT kPrimary{0, 0, 1024, 768};
constexpr RECT kBeside{1024, 0, 2304, 1024};
constexpr RECT kAbove{0, -1024, 1280, 0};

// A bar on the primary's right edge, 50 thick, 80 by 160 on the desktop, with the second
// monitor at `second`.
RigOptions TwoMonitors(RECT second, bool autoHide) {
    RigOptions options;
    options.desktop.moreMonitors.push_back(simdesk::Monitor{second});
    options.setup = [autoHide](TSlidock& bar) {
        bar.SetScreenSide(ssRight);
        bar.SetAutoHide(autoHide);
        bar.SetWidthOnDesktop(80);
        bar.SetHeightOnDesktop(160);
    };
    return options;
}

POINT Middle(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// 10 pixels in from `side` of `monitor`, halfway along it.
POINT NearEdge(const RECT& monitor, TScreenSide side) {
    const POINT middle = Middle(monitor);
    switch (side) {
        case ssLeft:
            return POINT{monitor.left + 10, middle.y};
        case ssTop:
            return POINT{middle.x, monitor.top + 10};
        case ssRight:
            return POINT{monitor.right - 10, middle.y};
        default:
            return POINT{middle.x, monitor.bottom - 10};
    }
}

// The open strip of `side` on a monitor with nothing else docked, `thick` pixels thick.
RECT OpenStrip(const RECT& m, TScreenSide side, int thick = 50) {
    switch (side) {
        case ssLeft:
            return RECT{m.left, m.top, m.left + thick, m.bottom};
        case ssTop:
            return RECT{m.left, m.top, m.right, m.top + thick};
        case ssRight:
            return RECT{m.right - thick, m.top, m.right, m.bottom};
        default:
            return RECT{m.left, m.bottom - thick, m.right, m.bottom};
    }
}

RECT Shared(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

bool Empty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

void Drag(BarRig& rig, POINT to) {
    const RECT at = rig.rect();
    rig.desktop.movePointer(at.left + 25, at.top + 100);
    rig.desktop.press(MouseButton::left);
    rig.desktop.movePointer(to.x, to.y);
    rig.desktop.release(MouseButton::left);
}

const simdesk::AppBarService::Bar& ClaimOf(BarRig& rig) {
    for (const auto& bar : rig.desktop.shell().bars()) {
        if (bar.window == rig.window()) return bar;
    }
    throw std::logic_error("the bar is not registered");
}

RECT WorkAreaOf(BarRig& rig, const RECT& monitor) {
    for (const simdesk::MonitorInfo& info : rig.desktop.monitors()) {
        if (info.rect == monitor) return info.workArea;
    }
    throw std::logic_error("no such monitor");
}

struct EdgeCase {
    std::string name;
    RECT second;   // the arrangement
    RECT monitor;  // the monitor dropped on
    TScreenSide side;
};

std::vector<EdgeCase> EveryEdgeOfEveryMonitor() {
    std::vector<EdgeCase> cases;
    const std::pair<const char*, RECT> arrangements[] = {{"Beside", kBeside}, {"Above", kAbove}};
    const char* const sides[] = {"Left", "Top", "Right", "Bottom"};
    for (const auto& [arrangement, second] : arrangements) {
        for (const auto& [monitorName, monitor] :
             {std::pair<const char*, RECT>{"Primary", kPrimary}, {"Second", second}}) {
            for (const TScreenSide side : {ssLeft, ssTop, ssRight, ssBottom}) {
                cases.push_back(EdgeCase{std::string(arrangement) + monitorName + sides[side],
                                         second, monitor, side});
            }
        }
    }
    return cases;
}

class SlidockMonitorEdge : public ::testing::TestWithParam<EdgeCase> {};

// Edges shared by the two monitors are edges like the others: the bar stands on the one of
// the monitor it was dropped on, and claims that monitor's room only.
TEST_P(SlidockMonitorEdge, ADropNearAnEdgeOfAMonitorDocksAndClaimsThere) {
    const EdgeCase& c = GetParam();
    BarRig rig(TwoMonitors(c.second, false));
    rig.show();
    Drag(rig, NearEdge(c.monitor, c.side));
    const RECT strip = OpenStrip(c.monitor, c.side);
    EXPECT_EQ(rig.bar->ScreenSide(), c.side);
    EXPECT_EQ(rig.rect(), strip);
    EXPECT_EQ(ClaimOf(rig).claim, strip);
    RECT expectedWork = c.monitor;
    switch (c.side) {
        case ssLeft:
            expectedWork.left += 50;
            break;
        case ssTop:
            expectedWork.top += 50;
            break;
        case ssRight:
            expectedWork.right -= 50;
            break;
        default:
            expectedWork.bottom -= 50;
            break;
    }
    EXPECT_EQ(WorkAreaOf(rig, c.monitor), expectedWork);
    const RECT other = c.monitor == kPrimary ? c.second : kPrimary;
    EXPECT_EQ(WorkAreaOf(rig, other), other);
}

// Auto-hiding, the bar takes the auto-hide place of that edge of that monitor, hides to a
// strip of 2 pixels on its own monitor, and a touch of the strip opens it.
TEST_P(SlidockMonitorEdge, AnAutoHidingBarHidesToAStripOnItsMonitorAndATouchOpensIt) {
    const EdgeCase& c = GetParam();
    BarRig rig(TwoMonitors(c.second, true));
    rig.show();
    Drag(rig, NearEdge(c.monitor, c.side));
    rig.desktop.advance(200);
    EXPECT_EQ(rig.rect(), OpenStrip(c.monitor, c.side));
    const bool primary = c.monitor == kPrimary;
    EXPECT_EQ(rig.desktop.shell().autoHideBar(c.side, c.monitor), rig.window());
    if (!primary) {
        EXPECT_EQ(rig.desktop.shell().autoHideBar(c.side), nullptr);
    }

    rig.letItClose();
    const RECT strip = Shared(rig.rect(), c.monitor);
    EXPECT_EQ(strip, OpenStrip(c.monitor, c.side, 2));
    // The claim is the hidden form on the left and top, the strip on the right and bottom;
    // where it would reach onto the other monitor only its part on its own is claimed.
    const RECT other = primary ? c.second : kPrimary;
    RECT claim = c.side == ssLeft || c.side == ssTop ? rig.rect() : strip;
    if (!Empty(Shared(claim, other))) claim = Shared(claim, c.monitor);
    EXPECT_EQ(ClaimOf(rig).claim, claim);

    const POINT middle = Middle(strip);
    rig.desktop.movePointer(middle.x, middle.y);
    rig.desktop.advance(600);
    EXPECT_EQ(rig.rect(), OpenStrip(c.monitor, c.side));

    // Giving the place up goes by the message that took it.
    rig.desktop.clearTrace();
    rig.bar->SetAutoHide(false);
    const Calls calls = rig.shellCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), primary ? "ABM_SETAUTOHIDEBAR 0" : "ABM_SETAUTOHIDEBAREX 0");
    EXPECT_EQ(rig.desktop.shell().autoHideBar(c.side, c.monitor), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryEdge, SlidockMonitorEdge,
                         ::testing::ValuesIn(EveryEdgeOfEveryMonitor()), CaseName());

// The bar's monitor goes: the bar takes the same edge of the primary, open or hidden as it
// was, and stays there when a monitor comes again.
TEST(SlidockMonitors, AMonitorThatGoesTakesItsBarToTheSameEdgeOfThePrimary) {
    BarRig rig(TwoMonitors(kBeside, false));
    rig.show();
    Drag(rig, NearEdge(kBeside, ssBottom));
    ASSERT_EQ(rig.rect(), OpenStrip(kBeside, ssBottom));
    rig.events.states.clear();
    rig.desktop.removeMonitor(rig.desktop.monitors()[1].handle);
    EXPECT_EQ(rig.bar->ScreenSide(), ssBottom);
    EXPECT_EQ(rig.rect(), OpenStrip(kPrimary, ssBottom));
    EXPECT_EQ(ClaimOf(rig).claim, OpenStrip(kPrimary, ssBottom));
    EXPECT_EQ(WorkAreaOf(rig, kPrimary), (RECT{0, 0, 1024, 718}));
    EXPECT_TRUE(rig.events.states.empty());  // the side has not changed
    rig.desktop.addMonitor(simdesk::Monitor{kBeside});
    EXPECT_EQ(rig.rect(), OpenStrip(kPrimary, ssBottom));
}

// A change of arrangement moves the bar's monitor: the bar re-docks on it where it now stands,
// hidden as it was.
TEST(SlidockMonitors, AMovedMonitorTakesItsBarAlong) {
    BarRig rig(TwoMonitors(kBeside, true));
    rig.show();
    Drag(rig, NearEdge(kBeside, ssRight));
    rig.letItClose();
    ASSERT_EQ(Shared(rig.rect(), kBeside), OpenStrip(kBeside, ssRight, 2));
    rig.desktop.moveMonitor(rig.desktop.monitors()[1].handle, kAbove);
    EXPECT_EQ(rig.rect(), (RECT{1278, -1024, 1328, 0}));
    EXPECT_EQ(ClaimOf(rig).claim, OpenStrip(kAbove, ssRight, 2));
    EXPECT_EQ(rig.desktop.shell().autoHideBar(ssRight, kAbove), rig.window());
}

// The pointer on the other monitor is beyond the bar's inner edge wherever it stands, so it
// neither keeps the bar open nor opens it, also past the edge the two monitors share.
TEST(SlidockMonitors, ThePointerOnAnotherMonitorClosesTheBarAndNeverOpensIt) {
    BarRig rig(TwoMonitors(kBeside, true));
    rig.show();
    ASSERT_EQ(rig.rect(), OpenStrip(kPrimary, ssRight));
    rig.deactivate();
    rig.desktop.movePointer(1500, 300);
    rig.untilWatchTick();
    rig.desktop.advance(200);
    EXPECT_EQ(rig.rect(), (RECT{1022, 0, 1072, 768}));
    EXPECT_EQ(rig.events.closed, 1);
    rig.untilWatchTick();
    rig.desktop.advance(200);
    EXPECT_EQ(rig.events.opened, 1);  // the first show's, only
}

// A floating bar dropped on the second monitor stands there, and is brought onto the primary
// when that monitor goes.
TEST(SlidockMonitors, AFloatingBarStaysOnAMonitor) {
    BarRig rig(TwoMonitors(kBeside, false));
    rig.show();
    Drag(rig, POINT{1700, 500});
    EXPECT_EQ(rig.bar->ScreenSide(), ssOnDesktop);
    EXPECT_EQ(rig.rect(), At(1675, 490, 80, 160));
    rig.desktop.removeMonitor(rig.desktop.monitors()[1].handle);
    EXPECT_EQ(rig.rect(), At(944, 490, 80, 160));
}

// A hidden bar on an edge the two monitors share: the form, 50 thick, would lie on the
// neighbour but for its 2-pixel strip. Clipped to its own monitor, nothing of it shows or takes
// the pointer there, so the pointer there reaches the desktop beneath and opens nothing; a
// touch of the strip opens it, and open it stands whole again.
class SlidockSharedEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(SlidockSharedEdge, AHiddenBarShowsAndTakesThePointerOnlyOnItsMonitor) {
    constexpr simdesk::Pixel kDesktopColor = 0x3A6EA5;
    const EdgeCase& c = GetParam();
    BarRig rig(TwoMonitors(c.second, true));
    rig.show();
    Drag(rig, NearEdge(c.monitor, c.side));
    rig.desktop.advance(200);
    ASSERT_EQ(rig.rect(), OpenStrip(c.monitor, c.side));
    EXPECT_FALSE(rig.desktop.info(rig.window())->region.has_value());
    rig.letItClose();
    const RECT form = rig.rect();
    const RECT strip = Shared(form, c.monitor);
    ASSERT_EQ(strip, OpenStrip(c.monitor, c.side, 2));
    const RECT spill = Shared(form, c.monitor == kPrimary ? c.second : kPrimary);
    ASSERT_FALSE(Empty(spill));
    EXPECT_EQ(rig.desktop.info(rig.window())->region,
              (RECT{strip.left - form.left, strip.top - form.top, strip.right - form.left,
                    strip.bottom - form.top}));
    const POINT onSpill = Middle(spill);
    const POINT onStrip = Middle(strip);
    EXPECT_EQ(rig.desktop.screenPixel(onSpill.x, onSpill.y), kDesktopColor);
    EXPECT_NE(rig.desktop.screenPixel(onStrip.x, onStrip.y), kDesktopColor);

    rig.desktop.movePointer(onSpill.x, onSpill.y);
    rig.desktop.advance(600);
    EXPECT_EQ(rig.rect(), form) << "the pointer on the neighbour opens nothing";
    rig.desktop.click(onSpill.x, onSpill.y);
    EXPECT_EQ(rig.desktop.activeWindow(), rig.desktop.shellWindow());

    rig.desktop.movePointer(onStrip.x, onStrip.y);
    rig.desktop.advance(600);
    EXPECT_EQ(rig.rect(), OpenStrip(c.monitor, c.side));
    EXPECT_FALSE(rig.desktop.info(rig.window())->region.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    SharedEdges, SlidockSharedEdge,
    ::testing::Values(EdgeCase{"PrimaryRightBesideSecond", kBeside, kPrimary, ssRight},
                      EdgeCase{"SecondLeftBesidePrimary", kBeside, kBeside, ssLeft},
                      EdgeCase{"PrimaryTopBelowSecond", kAbove, kPrimary, ssTop}),
    CaseName());

// On one monitor the form is never given a region: hidden, sliding, open, on each edge.
TEST(SlidockMonitors, OnOneMonitorTheFormIsNeverClipped) {
    RigOptions options;
    options.setup = [](TSlidock& bar) {
        bar.SetScreenSide(ssRight);
        bar.SetAutoHide(true);
    };
    BarRig rig(options);
    int regionCalls = 0;
    rig.desktop.onTrace([&regionCalls](const simdesk::TraceEntry& entry) {
        if (entry.call == "SetWindowRgn") ++regionCalls;
    });
    rig.show();
    for (const TScreenSide side : {ssRight, ssLeft, ssTop, ssBottom}) {
        rig.bar->SetScreenSide(side);
        rig.letItClose();
        const POINT touch = Middle(Shared(rig.rect(), kPrimary));
        rig.desktop.movePointer(touch.x, touch.y);
        rig.desktop.advance(600);
        EXPECT_EQ(rig.rect(), OpenStrip(kPrimary, side)) << side;
    }
    EXPECT_EQ(regionCalls, 0);
    EXPECT_FALSE(rig.desktop.info(rig.window())->region.has_value());
}

}  // namespace
