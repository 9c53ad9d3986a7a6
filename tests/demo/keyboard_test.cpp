// The keyboard in the program: Return in the Options window applies, as a click on its default
// button "Apply" would; Escape closes the window; Escape during a drag of the bar calls the drag
// off, wherever in the bar the focus is.
#include "DemoTest.h"

#include <string>
#include <utility>

namespace demotest {
namespace {

class KeyboardTest : public DemoTest {};

// The number typed last is brought within its range before the bar gets it, as when "Apply"
// takes the focus from it with a click.
TEST_F(KeyboardTest, ReturnInTheOptionsWindowAppliesWithTheNumberTypedLastInRange) {
    ShowOptions();
    Retype(&TForm3::SpinEdit5, "80");
    Retype(&TForm3::SpinEdit4, "999");
    Key(VK_RETURN);
    Then([this] {
        EXPECT_EQ(Form1->Slidock1->Width(), 80);
        EXPECT_EQ(Form1->Slidock1->Height(), 400);
        EXPECT_EQ(Form3->SpinEdit4->Text(), "400");
        EXPECT_TRUE(Visible(Form3));
        EXPECT_EQ(desktop.shell().bars().front().claim, (RECT{1022, 0, 1024, 768}));
    });
    Wait(100);
    Then([this] { EXPECT_EQ(BarRect(), At(944, 0, 80, 768)); });
    // Return on a check box applies too; on the focused "Apply" it is that button's click.
    ClickOn([] { return Form3->CheckBox2; });
    Then([] { EXPECT_FALSE(Form1->Slidock1->Moveable()); });
    Retype(&TForm3::SpinEdit5, "60");
    ClickOn([] { return Form3->CheckBox2; });
    Key(VK_RETURN);
    Then([] { EXPECT_EQ(Form1->Slidock1->Width(), 60); });
    RunProgram();
}

TEST_F(KeyboardTest, EscapeClosesTheOptionsWindowAndChangesNothing) {
    ShowOptions();
    Retype(&TForm3::SpinEdit5, "80");
    Key(VK_ESCAPE);
    Then([this] {
        EXPECT_FALSE(Visible(Form3));
        EXPECT_EQ(Form1->Slidock1->Width(), 50);
    });
    // Shown again, it still holds what was typed.
    ClickOn([] { return Form1->Button3; });
    Then([this] {
        EXPECT_TRUE(Visible(Form3));
        EXPECT_EQ(Form3->SpinEdit5->Text(), "80");
    });
    RunProgram();
}

// With one of the bar's buttons holding the focus, Escape still reaches the bar, through its
// form.
TEST_F(KeyboardTest, EscapeDuringADragPutsTheBarBackWithItsSideShownAgain) {
    Wait(100);
    Then([this] { ASSERT_EQ(BarRect(), At(974, 0, 50, 768)); });
    MoveTo([this] { return FreePointOfBar(); });
    Press();
    Then([this] {
        Form1->Button2->SetFocus();
        ASSERT_EQ(desktop.focus(), Form1->Button2->Handle());
    });
    MoveTo(20, 400, 200);
    Then([this] {
        EXPECT_EQ(BarRect(), At(0, 0, 50, 768));
        EXPECT_EQ(Form2->Label2->Caption(), "Left");
    });
    Key(VK_ESCAPE);
    Then([this] {
        EXPECT_EQ(BarRect(), At(974, 0, 50, 768));
        EXPECT_EQ(Form2->Label2->Caption(), "Right");
    });
    Release();
    Then([this] {
        EXPECT_EQ(Form1->Slidock1->ScreenSide(), ssRight);
        ASSERT_EQ(desktop.shell().bars().size(), 1u);
        EXPECT_EQ(desktop.shell().bars().front().claim, (RECT{1022, 0, 1024, 768}));
    });
    RunProgram();
}

}  // namespace
}  // namespace demotest
