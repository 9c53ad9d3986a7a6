// What a screen reader reads of the bar: a toolbar named by the form's caption, and its three
// buttons as push buttons named by their captions.
#include "AccessibleReading.h"
#include "DemoTest.h"

namespace demotest {
namespace {

using AccessibilityTest = DemoTest;

TEST_F(AccessibilityTest, TheBarIsAToolbarOfThreePushButtons) {
    Wait(100);
    Then([] {
        EXPECT_EQ(ReadAccessible(Form1->Handle()), (AccessibleReading{ROLE_SYSTEM_TOOLBAR, "Bar"}));
        EXPECT_EQ(ReadAccessible(Form1->Button1->Handle()),
                  (AccessibleReading{ROLE_SYSTEM_PUSHBUTTON, "Buy"}));
        EXPECT_EQ(ReadAccessible(Form1->Button2->Handle()),
                  (AccessibleReading{ROLE_SYSTEM_PUSHBUTTON, "Monitor"}));
        EXPECT_EQ(ReadAccessible(Form1->Button3->Handle()),
                  (AccessibleReading{ROLE_SYSTEM_PUSHBUTTON, "Options"}));
        // The other windows are plain client areas, as the standard proxy takes them.
        EXPECT_EQ(ReadAccessible(Form2->Handle()),
                  (AccessibleReading{ROLE_SYSTEM_CLIENT, "Monitor"}));
    });
    RunProgram();
}

}  // namespace
}  // namespace demotest
