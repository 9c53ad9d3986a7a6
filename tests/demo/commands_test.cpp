// The bar's commands: "Buy" asks the shell to open the purchase page, "Monitor" and "Options"
// show their windows, which close without ending the program, and "Exit" ends it and takes
// the bar off the shell.
#include <algorithm>
#include <string_view>

#include "DemoTest.h"
#include "demo/PurchaseAddress.h"
#include "forms/Application.h"

namespace demotest {
namespace {

using CommandsTest = DemoTest;

TEST_F(CommandsTest, BuyOpensThePurchasePage) {
    Wait(100);
    ClickOn([] { return Form1->Button1; });
    Then([this] {
        // No owner, no verb (the default handler), no parameters, no directory.
        ASSERT_EQ(desktop.shellExecuted().size(), 1u);
        const simdesk::ShellExecution& call = desktop.shellExecuted()[0];
        EXPECT_EQ(call.owner, nullptr);
        EXPECT_EQ(call.operation, std::nullopt);
        EXPECT_EQ(call.file, PurchaseAddress);
        EXPECT_EQ(call.parameters, std::nullopt);
        EXPECT_EQ(call.directory, std::nullopt);
        EXPECT_EQ(call.showCommand, SW_SHOWNORMAL);
        EXPECT_TRUE(std::string_view(PurchaseAddress).starts_with("https://"));
    });
    RunProgram();
}

TEST_F(CommandsTest, ClosingMonitorOrOptionsLeavesTheProgramRunning) {
    Wait(100);
    ClickOn([] { return Form1->Button2; });
    ClickOn([] { return Form1->Button3; });
    Then([this] {
        EXPECT_TRUE(Visible(Form2));
        EXPECT_TRUE(Visible(Form3));
        EXPECT_TRUE(desktop.info(Form2->Handle())->topmost);
    });
    CloseWindow([] { return Form2; });
    CloseWindow([] { return Form3; });
    Then([this] {
        EXPECT_FALSE(Visible(Form2));
        EXPECT_FALSE(Visible(Form3));
    });
    // The bar still hides and opens, and shows the Monitor window again.
    MoveTo(600, 600);
    Wait(600);
    Then([this] { EXPECT_EQ(BarRect(), At(1022, 0, 50, 768)); });
    MoveTo(1023, 400);
    Wait(100);
    ClickOn([] { return Form1->Button2; });
    Then([this] { EXPECT_TRUE(Visible(Form2)); });
    RunProgram();
}

// At the end the application destroys the forms last-created first. Each window that goes
// while active hands the activation on (the bar's own deactivates it), and a bar that acted on
// that would move and call the bar form's handlers, which write into the Monitor window, gone
// or going by then. Counts the bar's moves once the end has begun.
class ProgramEndTest : public CommandsTest {
  protected:
    ProgramEndTest() {
        desktop.onTrace([this](const simdesk::TraceEntry& entry) {
            if (Application != nullptr && Application->ComponentState().Contains(csDestroying) &&
                entry.kind == simdesk::TraceEntry::Kind::windowChange &&
                entry.change.window == bar && entry.call == "MoveWindow") {
                ++movesAtTheEnd;
            }
        });
        Then([this] { bar = Form1->Handle(); });
    }
    HWND bar = nullptr;
    int movesAtTheEnd = 0;
};

// The bar hidden and the Options window last active.
TEST_F(ProgramEndTest, TheBarNoLongerMovesOrReportsWhenTheOptionsWindowWasActive) {
    desktop.setTaskbar(simdesk::Taskbar{ABE_RIGHT, 30, false, true, nullptr});
    Wait(100);
    ClickOn([] { return Form1->Button3; });
    ClickOn([] { return Form3->SpinEdit1; });
    Key(VK_END);
    Then([this] { desktop.keyDown(VK_SHIFT); });
    Key(VK_HOME);
    Then([this] { desktop.keyUp(VK_SHIFT); });
    Type("2");
    ClickOn([] { return Form3->Button1; });
    MoveTo(300, 600);
    Wait(2000);
    CloseWindow([] { return Form1; });
    RunProgramToItsOwnEnd();
    EXPECT_EQ(movesAtTheEnd, 0);
}

// The bar open and the Monitor window active: its end hands the activation to the bar.
TEST_F(ProgramEndTest, TheBarNoLongerMovesOrReportsWhenTheMonitorWindowWasActive) {
    Wait(100);
    ClickOn([] { return Form1->Button2; });
    Then([this] { ASSERT_EQ(desktop.activeWindow(), Form2->Handle()); });
    CloseWindow([] { return Form1; });
    RunProgramToItsOwnEnd();
    EXPECT_EQ(movesAtTheEnd, 0);
}

TEST_F(CommandsTest, ExitEndsTheProgramAndTakesTheBarOffTheShell) {
    HWND bar = nullptr;
    Wait(100);
    Then([this, &bar] {
        bar = Form1->Handle();
        desktop.clearTrace();
    });
    RunProgram();
    std::vector<std::string> calls;
    for (const simdesk::TraceEntry& entry : desktop.trace()) {
        if (entry.kind != simdesk::TraceEntry::Kind::shellCall || entry.shell.before.hWnd != bar)
            continue;
        if (entry.shell.message == ABM_SETAUTOHIDEBAR) {
            calls.push_back("ABM_SETAUTOHIDEBAR " + std::to_string(entry.shell.before.lParam));
        } else if (entry.shell.message == ABM_REMOVE) {
            calls.push_back("ABM_REMOVE");
        }
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"ABM_SETAUTOHIDEBAR 0", "ABM_REMOVE"}));
    EXPECT_TRUE(desktop.shell().bars().empty());
    EXPECT_EQ(desktop.shell().autoHideBar(ABE_RIGHT), nullptr);
    const std::vector<simdesk::WindowInfo> windows = desktop.topLevelWindows();
    EXPECT_TRUE(std::all_of(windows.begin(), windows.end(),
                            [](const simdesk::WindowInfo& w) { return w.otherProgram; }));
}

}  // namespace
}  // namespace demotest
