// Pop-up menus on a simulated desktop: the menu window TrackPopupMenu opens, the choice
// posted to the owner, closing by a press outside, placement on the screen and the handles.
#include <stdexcept>

#include "ControlsFixture.h"

namespace controlstest {
namespace {

class MenuTest : public ControlsTest {
  protected:
    MenuTest() {
        menu = CreatePopupMenu();
        AppendMenuA(menu, MF_STRING, 101, "Exit");
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING | MF_GRAYED, 102, "Grey");
        AppendMenuA(menu, MF_STRING, 103, "Last");
    }
    ~MenuTest() override { DestroyMenu(menu); }

    HWND open(int x, int y, UINT flags = TPM_LEFTALIGN) {
        EXPECT_EQ(TrackPopupMenu(menu, flags, x, y, 0, parent, nullptr), TRUE);
        desktop.runUntilIdle();
        const std::vector<HWND> menus = menuWindows();
        EXPECT_EQ(menus.size(), 1u);
        return menus.empty() ? nullptr : menus.front();
    }

    // A point on the first row, just inside the frame.
    POINT firstItem(HWND menuWindow) {
        const RECT rect = desktop.info(menuWindow)->rect;
        return POINT{rect.left + 30, rect.top + 8};
    }

    HMENU menu = nullptr;
};

TEST_F(MenuTest, OpensAsATopmostToolWindowWithTheCapture) {
    const HWND menuWindow = open(300, 200);
    ASSERT_NE(menuWindow, nullptr);
    const simdesk::WindowInfo info = *desktop.info(menuWindow);
    EXPECT_TRUE(info.visible);
    EXPECT_TRUE(info.topmost);
    EXPECT_EQ(info.owner, parent);
    EXPECT_EQ(info.rect.left, 300);
    EXPECT_EQ(info.rect.top, 200);
    EXPECT_EQ(desktop.capture(), menuWindow);
    EXPECT_EQ(desktop.activeWindow(), parent) << "a menu never takes the activation";
    EXPECT_EQ(desktop.topLevelWindows().front().handle, menuWindow);
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(menuWindow, GWL_EXSTYLE));
    EXPECT_EQ(style & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE), WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE);
    const std::vector<std::string> texts = desktop.textsDrawn(menuWindow);
    EXPECT_EQ(texts, (std::vector<std::string>{"Exit", "Grey", "Last"}));
}

TEST_F(MenuTest, ClickOnAnItemPostsItsCommandAndCloses) {
    const HWND menuWindow = open(300, 200);
    const POINT item = firstItem(menuWindow);
    desktop.click(item.x, item.y);
    desktop.runUntilIdle();
    EXPECT_EQ(take(), (std::vector<Command>{{101, 0, 0}}));
    EXPECT_EQ(menuWindows(), std::vector<HWND>{});
    EXPECT_EQ(desktop.capture(), nullptr);
}

// A click on every pixel row of the menu, opening it again whenever a choice closed it:
// only the two plain items are ever chosen, the first above the last.
TEST_F(MenuTest, GreyItemsSeparatorsAndTheFrameChooseNothing) {
    const HWND first = open(300, 200);
    const RECT rect = desktop.info(first)->rect;
    std::vector<WORD> chosen;
    for (LONG y = rect.top; y < rect.bottom; ++y) {
        if (menuWindows().empty()) open(300, 200);
        desktop.click(rect.left + 30, y);
        desktop.runUntilIdle();
        for (const Command& command : take()) {
            if (chosen.empty() || chosen.back() != command.id) chosen.push_back(command.id);
        }
    }
    EXPECT_EQ(chosen, (std::vector<WORD>{101, 103}));
}

TEST_F(MenuTest, PressOutsideClosesWithoutCommand) {
    open(300, 200);
    desktop.click(20, 700);
    desktop.runUntilIdle();
    EXPECT_EQ(menuWindows(), std::vector<HWND>{});
    EXPECT_EQ(take(), std::vector<Command>{});
    EXPECT_EQ(desktop.capture(), nullptr);
}

TEST_F(MenuTest, OpensUpAndLeftWhereItWouldLeaveTheScreen) {
    const HWND menuWindow = open(1020, 760);
    const RECT rect = desktop.info(menuWindow)->rect;
    EXPECT_EQ(rect.right, 1020);
    EXPECT_EQ(rect.bottom, 760);
}

TEST_F(MenuTest, HandlesAndUnsupportedFlags) {
    EXPECT_THROW(TrackPopupMenu(menu, TPM_RETURNCMD, 10, 10, 0, parent, nullptr), std::logic_error);
    EXPECT_EQ(TrackPopupMenu(menu, 0, 10, 10, 0, nullptr, nullptr), FALSE) << "no owner";
    EXPECT_EQ(menuWindows(), std::vector<HWND>{});

    open(300, 200);
    EXPECT_EQ(DestroyMenu(menu), TRUE);
    EXPECT_EQ(menuWindows(), std::vector<HWND>{}) << "the open menu goes with its handle";
    EXPECT_EQ(DestroyMenu(menu), FALSE);
    EXPECT_EQ(AppendMenuA(menu, MF_STRING, 1, "Stale"), FALSE);
    EXPECT_EQ(TrackPopupMenu(menu, 0, 10, 10, 0, parent, nullptr), FALSE);
    menu = CreatePopupMenu();
    EXPECT_EQ(TrackPopupMenu(menu, 0, 10, 10, 0, parent, nullptr), FALSE) << "an empty menu";
}

}  // namespace
}  // namespace controlstest
