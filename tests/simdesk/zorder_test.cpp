// Stacking of top-level windows: the topmost band above the rest, HWND_TOP within a band,
// HWND_BOTTOM beneath all (and out of the band), HWND_NOTOPMOST, insert-after a window, the
// bare desktop always last; each restack logged with its insert-after.
#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Recorder;

class ZOrderTest : public DesktopTest {
  protected:
    ZOrderTest() {
        a = topLevel(recA, RECT{0, 0, 10, 10}, WS_POPUP | WS_VISIBLE, 0, "A");
        b = topLevel(recB, RECT{0, 0, 10, 10}, WS_POPUP | WS_VISIBLE, 0, "B");
        t = topLevel(recT, RECT{0, 0, 10, 10}, WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST, "T");
    }

    void restack(HWND window, HWND after) {
        SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    bool topmost(HWND window) const { return desktop.info(window)->topmost; }

  public:  // the cases below name the windows by member pointer
    Recorder recA, recB, recT;
    HWND a = nullptr, b = nullptr, t = nullptr;
};

TEST_F(ZOrderTest, NewWindowsStackAtTheTopOfTheirBandAboveTheBareDesktop) {
    EXPECT_EQ(stacking(), (std::vector<HWND>{t, b, a, desktop.shellWindow()}));
}

TEST_F(ZOrderTest, RestackingByInsertAfter) {
    struct Case {
        const char* name;
        HWND ZOrderTest::*window;
        HWND after;  // nullptr here stands for HWND_TOP
        std::vector<HWND ZOrderTest::*> expected;
        bool topmostAfter;
    };
    const Case cases[] = {
        {"HWND_TOP stays beneath the topmost band",
         &ZOrderTest::a,
         HWND_TOP,
         {&ZOrderTest::t, &ZOrderTest::a, &ZOrderTest::b},
         false},
        {"HWND_TOPMOST enters the band at its top",
         &ZOrderTest::a,
         HWND_TOPMOST,
         {&ZOrderTest::a, &ZOrderTest::t, &ZOrderTest::b},
         true},
        {"HWND_BOTTOM goes beneath all and leaves the band",
         &ZOrderTest::t,
         HWND_BOTTOM,
         {&ZOrderTest::b, &ZOrderTest::a, &ZOrderTest::t},
         false},
        {"HWND_NOTOPMOST leaves the band to the top of the rest",
         &ZOrderTest::t,
         HWND_NOTOPMOST,
         {&ZOrderTest::t, &ZOrderTest::b, &ZOrderTest::a},
         false},
        {"HWND_NOTOPMOST does nothing to a window not topmost",
         &ZOrderTest::a,
         HWND_NOTOPMOST,
         {&ZOrderTest::t, &ZOrderTest::b, &ZOrderTest::a},
         false},
    };
    for (const Case& c : cases) {
        ZOrderTest& self = *this;
        restack(self.*c.window, c.after);
        std::vector<HWND> expected;
        for (auto member : c.expected) expected.push_back(self.*member);
        expected.push_back(desktop.shellWindow());
        EXPECT_EQ(stacking(), expected) << c.name;
        EXPECT_EQ(topmost(self.*c.window), c.topmostAfter) << c.name;
        // Back to T, B, A for the next case.
        restack(a, HWND_NOTOPMOST);
        restack(t, HWND_TOPMOST);
        restack(a, HWND_BOTTOM);
        restack(b, HWND_TOP);
    }
}

TEST_F(ZOrderTest, InsertAfterAWindowKeepsTheMovedWindowInItsBand) {
    restack(b, a);
    EXPECT_EQ(stacking(), (std::vector<HWND>{t, a, b, desktop.shellWindow()}));
    restack(b, t);  // after a topmost window: still beneath the band
    EXPECT_EQ(stacking(), (std::vector<HWND>{t, b, a, desktop.shellWindow()}));
    EXPECT_FALSE(topmost(b));
}

TEST_F(ZOrderTest, EachRestackIsLoggedWithItsInsertAfter) {
    desktop.clearTrace();
    restack(t, HWND_BOTTOM);
    MoveWindow(a, 1, 2, 10, 10, TRUE);
    ASSERT_EQ(desktop.trace().size(), 2u);
    const simdesk::TraceEntry& restacked = desktop.trace()[0];
    EXPECT_EQ(restacked.kind, simdesk::TraceEntry::Kind::windowChange);
    EXPECT_TRUE(restacked.change.restacked);
    EXPECT_EQ(restacked.change.insertAfter, HWND_BOTTOM);
    EXPECT_EQ(restacked.text(),
              "0 ms SetWindowPos \"T\" (0,0,10,10) -> (0,0,10,10) after HWND_BOTTOM");
    const simdesk::TraceEntry& moved = desktop.trace()[1];
    EXPECT_FALSE(moved.change.restacked);
    EXPECT_EQ(moved.change.after, (RECT{1, 2, 11, 12}));
    EXPECT_EQ(moved.text(), "0 ms MoveWindow \"A\" (0,0,10,10) -> (1,2,11,12)");
}

// Owners set through GWLP_HWNDPARENT can own each other; no stacking keeps both above the
// other, and restacking still ends, each window where a restack may leave it.
TEST_F(ZOrderTest, OwnersThatOwnEachOtherStillRestack) {
    SetWindowLongPtrA(a, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(b));
    SetWindowLongPtrA(b, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(a));
    restack(a, HWND_TOP);
    restack(b, HWND_BOTTOM);
    const std::vector<HWND> order = stacking();
    EXPECT_EQ(order.front(), t);
    EXPECT_EQ(order.back(), desktop.shellWindow());
    EXPECT_EQ(order.size(), 4u);
}

TEST_F(ZOrderTest, SiblingsThroughGetWindow) {
    EXPECT_EQ(GetWindow(t, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDPREV), t);
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), t);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), desktop.shellWindow());
}

TEST_F(ZOrderTest, ChildrenStackInCreationOrderAndRestackAmongThemselves) {
    Recorder r1, r2;
    const HWND first = child(r1, a, RECT{0, 0, 5, 5}, 1);
    const HWND second = child(r2, a, RECT{0, 0, 5, 5}, 2);
    EXPECT_EQ(desktop.children(a), (std::vector<HWND>{first, second}));
    restack(second, HWND_TOP);
    EXPECT_EQ(desktop.children(a), (std::vector<HWND>{second, first}));
    restack(second, HWND_BOTTOM);
    EXPECT_EQ(desktop.children(a), (std::vector<HWND>{first, second}));
}

}  // namespace
