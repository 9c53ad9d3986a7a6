// Revealing the bar from the keyboard: Reveal opens a hidden bar, activates its form and puts
// the focus on its first control; Escape (as the class library hands it to the form) hides it
// again and gives the activation back to the window that had it.
#include <gtest/gtest.h>

#include "SlidockRig.h"
#include "forms/Messages.h"
#include "forms/StdCtrls.h"

using slidocktest::BarRig;
using slidocktest::OnSide;
using slidocktest::RigOptions;

namespace {

const RECT HiddenRight = At(1022, 0, 50, 768);
const RECT OpenRight = At(974, 0, 50, 768);

// A right bar with two buttons, hidden, another program's window active.
class SlidockReveal : public ::testing::Test {
  protected:
    explicit SlidockReveal(RigOptions options = OnSide(ssRight)) : rig(WithButtons(options)) {
        rig.show();
        rig.letItClose();
    }

    RigOptions WithButtons(RigOptions options) {
        options.beforeBar = [this](TForm& form) {
            first = Button(form, 16);
            second = Button(form, 56);
        };
        return options;
    }
    static TButton* Button(TForm& form, int top) {
        auto* button = new TButton(&form);
        button->SetParent(&form);
        button->SetBounds(4, top, 40, 25);
        return button;
    }
    // Escape as the class library's message loop hands it to the form: its answer says
    // whether the key was used.
    LRESULT Escape() { return SendMessageA(rig.window(), CM_DIALOGKEY, VK_ESCAPE, 0); }

    TButton* first = nullptr;
    TButton* second = nullptr;
    BarRig rig;
};

class SlidockRevealFixed : public SlidockReveal {
  protected:
    SlidockRevealFixed() : SlidockReveal(OnSide(ssRight, false)) {}
};

}  // namespace

TEST_F(SlidockReveal, OpensActivatesAndFocusesTheFirstControl) {
    ASSERT_EQ(rig.rect(), HiddenRight);
    ASSERT_EQ(rig.desktop.activeWindow(), rig.otherWindow());
    rig.bar->Reveal();
    // One step at once, as any open makes it, not one for the activation and one more.
    EXPECT_EQ(rig.rect(), At(1008, 0, 50, 768));
    EXPECT_EQ(rig.desktop.activeWindow(), rig.window());
    EXPECT_EQ(rig.desktop.focus(), first->Handle());
    rig.desktop.advance(100);
    EXPECT_EQ(rig.rect(), OpenRight);
    // Active, the bar stays open while the pointer is away.
    rig.desktop.advance(1000);
    EXPECT_EQ(rig.rect(), OpenRight);
}

// Also with the pointer resting on the bar: the user asked for it to go.
TEST_F(SlidockReveal, EscapeHidesItAndGivesTheActivationBack) {
    for (const POINT pointer : {POINT{512, 384}, POINT{1000, 600}}) {
        SCOPED_TRACE(pointer.x);
        rig.desktop.movePointer(pointer.x, pointer.y);
        rig.bar->Reveal();
        rig.desktop.advance(100);
        ASSERT_EQ(rig.rect(), OpenRight);
        EXPECT_EQ(Escape(), 1);
        EXPECT_EQ(rig.desktop.activeWindow(), rig.otherWindow());
        rig.desktop.advance(200);
        EXPECT_EQ(rig.rect(), HiddenRight);
        EXPECT_EQ(Escape(), 0) << "a second Escape is not the bar's";
    }
}

TEST_F(SlidockReveal, EscapeIsNotTheBarsWhenItWasNotRevealed) {
    rig.desktop.click(1023, 400);  // opened and activated by the user's click
    rig.desktop.advance(100);
    ASSERT_EQ(rig.desktop.activeWindow(), rig.window());
    EXPECT_EQ(Escape(), 0);
    rig.desktop.advance(1000);
    EXPECT_EQ(rig.rect(), OpenRight);
    EXPECT_EQ(rig.desktop.activeWindow(), rig.window());
}

// The user went elsewhere: a later Escape has nothing to hide.
TEST_F(SlidockReveal, LeavingTheBarEndsTheReveal) {
    rig.bar->Reveal();
    rig.desktop.advance(100);
    rig.desktop.click(400, 350);  // the other program's window
    rig.desktop.advance(200);
    ASSERT_EQ(rig.rect(), HiddenRight);
    SetForegroundWindow(rig.window());
    EXPECT_EQ(Escape(), 0);
}

// The window that had the activation went meanwhile: the bar hides and keeps it.
TEST_F(SlidockReveal, EscapeAfterThePreviousWindowWentOnlyHides) {
    const HWND editor = rig.desktop.openOtherWindow("Editor", RECT{100, 100, 300, 300});
    rig.bar->Reveal();
    rig.desktop.advance(100);
    rig.desktop.closeOtherWindow(editor);
    EXPECT_EQ(Escape(), 1);
    rig.desktop.advance(200);
    EXPECT_EQ(rig.rect(), HiddenRight);
}

// A bar that does not hide is already on the screen: Reveal only takes the user there.
TEST_F(SlidockRevealFixed, ABarThatDoesNotHideIsOnlyActivated) {
    const RECT open = rig.rect();
    rig.desktop.clearTrace();
    rig.bar->Reveal();
    EXPECT_EQ(rig.desktop.activeWindow(), rig.window());
    EXPECT_EQ(rig.desktop.focus(), first->Handle());
    EXPECT_EQ(Escape(), 1);
    EXPECT_EQ(rig.desktop.activeWindow(), rig.otherWindow());
    rig.desktop.advance(200);
    EXPECT_EQ(rig.rect(), open);
    EXPECT_TRUE(rig.moves().empty() || rig.moves().back() == open);
}
