// The standard controls: check box clicks, the spin edit's value rules, labels that fit
// their text, and the Tab key.
#include <climits>

#include "FormsTest.h"
#include "forms/Spin.h"
#include "forms/StdCtrls.h"

namespace {

// Puts standard controls on a shown form, drives them with setters, simulated mouse and key input
// and window messages, then compares the control's own state with what its window and the
// simulated desktop report. The form is made before each test, and Place adds controls to it while
// it is already visible. Event handlers append to vectors that are compared whole, so a missing
// event and an extra one both fail. The spin edit's cases reuse the same form with one text per
// case and read the value from inside a button's handler, because the order of focus loss and
// click is what they check.
class ControlsTest : public FormsTest {
  protected:
    void SetUp() override {
        form = new TForm(&application);
        form->SetBounds(50, 50, 400, 300);
        form->Show();
    }
    template <class T>
    T* Place(int left, int top, int width, int height) {
        // The form is both owner and parent, so it destroys the control and no test deletes one.
        T* control = new T(form);
        control->SetParent(form);
        control->SetBounds(left, top, width, height);
        return control;
    }

  public:
    // Public because each test body is a class derived from the fixture, and C++ does not let it
    // form &ControlsTest::Clicked from a protected member.
    void Clicked(TObject* Sender) { clicks.push_back(Sender); }

  protected:
    TForm* form = nullptr;
    std::vector<TObject*> clicks;
};

TEST_F(ControlsTest, ACheckBoxRaisesOnClickOnEveryChangeOfItsState) {
    auto* box = Place<TCheckBox>(10, 10, 97, 17);
    box->SetCaption("AutoHide");
    box->SetOnClick(TNotifyEvent(this, &ControlsTest::Clicked));
    box->SetChecked(true);
    box->SetChecked(true);  // no change, no click
    EXPECT_EQ(SendMessageA(box->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    POINT middle = MiddleOf(desktop, box->Handle());
    desktop.click(middle.x, middle.y);
    EXPECT_FALSE(box->Checked());
    desktop.click(middle.x, middle.y);
    EXPECT_TRUE(box->Checked());
    // Three entries: the first SetChecked(true), the click that clears the box and the click that
    // checks it again. The repeated SetChecked(true) adds none.
    EXPECT_EQ(clicks, (std::vector<TObject*>{box, box, box}));
}

TEST_F(ControlsTest, AButtonsClickRaisesItsOnClickOnce) {
    auto* button = Place<TButton>(10, 40, 75, 25);
    button->SetOnClick(TNotifyEvent(this, &ControlsTest::Clicked));
    POINT middle = MiddleOf(desktop, button->Handle());
    desktop.click(middle.x, middle.y);
    EXPECT_EQ(clicks, (std::vector<TObject*>{button}));
}

// Value may lie outside the test's range of 2 to 200, AfterFocusLoss may not: "350" reads as 350
// while it is being edited and becomes 200 once the focus leaves.
struct SpinCase {
    const char* Text;  // what the edit shows
    int Value;         // what Value reads
    int AfterFocusLoss;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case;
// without it the struct would be printed as raw bytes.
void PrintTo(const SpinCase& c, std::ostream* os) {
    *os << "text \"" << c.Text << "\"";
}

class SpinValueTest : public ControlsTest, public ::testing::WithParamInterface<SpinCase> {
  public:
    // Records the value as the handler finds it, not as it is after the click, so a range check
    // that came too late would show here.
    void ApplyClick(TObject*) { valuesSeenByApply.push_back(spin->Value()); }

  protected:
    TSpinEdit* spin = nullptr;
    std::vector<int> valuesSeenByApply;
};

TEST_P(SpinValueTest, ValueIsTheNumberShownAndIsInRangeByTheTimeAButtonClickRuns) {
    spin = Place<TSpinEdit>(10, 80, 121, 26);
    auto* apply = Place<TButton>(200, 80, 75, 25);
    apply->SetOnClick(TNotifyEvent(this, &SpinValueTest::ApplyClick));
    spin->SetMinValue(2);
    spin->SetMaxValue(200);
    // Unlike SetValue, SetText does not force the number into range, which is how 350 and -4 can
    // be read back on the next line.
    spin->SetText(GetParam().Text);
    EXPECT_EQ(spin->Value(), GetParam().Value);
    // The edit must hold the focus first, or pressing the button would take no focus from it and
    // the range would not be applied on that path.
    spin->SetFocus();
    // The button takes the focus when pressed, so the edit has its value in range before
    // the click is reported.
    POINT middle = MiddleOf(desktop, apply->Handle());
    desktop.click(middle.x, middle.y);
    EXPECT_EQ(valuesSeenByApply, (std::vector<int>{GetParam().AfterFocusLoss}));
}

// Text that is not wholly a number reads as the minimum at once: "12x" gives 2, not 12. A leading
// space and a plus sign are accepted, so " +7" gives 7.
INSTANTIATE_TEST_SUITE_P(Texts, SpinValueTest,
                         ::testing::Values(SpinCase{"50", 50, 50}, SpinCase{" +7", 7, 7},
                                           SpinCase{"350", 350, 200}, SpinCase{"-4", -4, 2},
                                           SpinCase{"", 2, 2}, SpinCase{"abc", 2, 2},
                                           SpinCase{"12x", 2, 2},
                                           // Too long for int, but plainly beyond one end.
                                           SpinCase{"99999999999", INT_MAX, 200},
                                           SpinCase{"-99999999999", INT_MIN, 2}));

// A step from the ends of int stays within int (and then within the range), whichever way.
TEST_F(ControlsTest, ASpinEditSteppedAtTheEndsOfIntStopsThere) {
    struct Case {
        const char* text;
        UINT key;
        int minValue;
        int maxValue;
        int value;
    };
    // The first row tells a stop from a wrap: INT_MAX plus one wrapping to INT_MIN would end at
    // the minimum, 2, while stopping at INT_MAX ends at the maximum, 100.
    const Case cases[] = {
        {"2147483647", VK_UP, 2, 100, 100},      {"-2147483648", VK_DOWN, 2, 100, 2},
        {"2147483647", VK_UP, 0, 0, INT_MAX},  // no range: any number
        {"-2147483648", VK_DOWN, 0, 0, INT_MIN}, {"99999999999", VK_UP, 0, 0, INT_MAX},
    };
    auto* spin = Place<TSpinEdit>(10, 80, 121, 26);
    // One edit serves all rows, so each row sets both limits and the text again before its key.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.key == VK_UP ? " up" : " down"));
        spin->SetMinValue(c.minValue);
        spin->SetMaxValue(c.maxValue);
        spin->SetText(c.text);
        spin->SetFocus();
        desktop.key(c.key);
        EXPECT_EQ(spin->Value(), c.value);
    }
}

TEST_F(ControlsTest, ASpinEditsValueIsKeptInRangeWhenSetAndSteppedByItsArrowsAndKeys) {
    auto* spin = Place<TSpinEdit>(10, 80, 121, 26);
    spin->SetMinValue(2);
    spin->SetMaxValue(20);
    // SetValue applies the range immediately, without waiting for the focus to leave: 50 is shown
    // as 20.
    spin->SetValue(50);
    EXPECT_EQ(spin->Text(), "20");
    spin->SetValue(10);
    HWND arrows = spin->Button()->Handle();
    RECT r = desktop.info(arrows).value().rect;
    desktop.click(r.left + 3, r.top + 2);  // upper half
    EXPECT_EQ(spin->Value(), 11);
    // Two steps down from 11 give the 9 expected below.
    desktop.click(r.left + 3, r.bottom - 2);  // lower half
    desktop.click(r.left + 3, r.bottom - 2);
    EXPECT_EQ(spin->Value(), 9);
    EXPECT_EQ(desktop.focus(), spin->Handle());  // the arrows give the focus to the edit
    desktop.key(VK_UP);
    EXPECT_EQ(spin->Value(), 10);
    desktop.type("x5");  // only digits and signs can be typed
    EXPECT_EQ(spin->Text().find('x'), std::string::npos);
}

TEST_F(ControlsTest, ASpinEditWithoutARangeTakesAnyNumber) {
    auto* spin = Place<TSpinEdit>(10, 80, 121, 26);
    spin->SetValue(-70);
    EXPECT_EQ(spin->Value(), -70);
}

TEST_F(ControlsTest, ALabelSizesItselfToItsTextInItsOwnFont) {
    // The 5 by 5 size is only a start; the caption has to widen the label beyond it.
    auto* label = Place<TLabel>(20, 20, 5, 5);
    label->SetCaption("Right");
    Bounds small = BoundsOf(*label);
    // Changing the label's own font also ends its following of the form's font, which the
    // ParentFont check below relies on.
    label->Font()->SetHeight(-17);
    Bounds large = BoundsOf(*label);
    label->SetCaption("Desktop");
    Bounds longer = BoundsOf(*label);
    EXPECT_FALSE(label->ParentFont());
    EXPECT_GT(small.Width, 5);
    EXPECT_GT(large.Height, small.Height);
    EXPECT_GT(longer.Width, large.Width);
    EXPECT_EQ(longer.Height, large.Height);
    // Forces the pending paint now, so that the list of drawn texts is filled before it is read.
    // The label's text is looked up under the form's window.
    UpdateWindow(form->Handle());
    const std::vector<std::string> texts = desktop.textsDrawn(form->Handle());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Desktop"), texts.end());
}

TEST_F(ControlsTest, ALabelInsideAGroupBoxIsDrawnOnTheGroupBox) {
    auto* group = Place<TGroupBox>(10, 10, 200, 100);
    group->SetCaption("Speed");
    // Place would make the form the parent. Here the form stays the owner while the group box
    // becomes the parent, and the parent decides which window the text is drawn on.
    auto* label = new TLabel(form);
    label->SetParent(group);
    label->SetBounds(20, 30, 10, 10);
    label->SetCaption("Open");
    UpdateWindow(form->Handle());
    const std::vector<std::string> texts = desktop.textsDrawn(group->Handle());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Open"), texts.end());
    const std::vector<std::string> formTexts = desktop.textsDrawn(form->Handle());
    EXPECT_EQ(std::find(formTexts.begin(), formTexts.end(), "Open"), formTexts.end());
}

TEST_F(ControlsTest, ControlsFollowTheirParentsFontUntilTheirOwnIsSet) {
    auto* follower = Place<TButton>(10, 10, 75, 25);
    auto* own = Place<TButton>(10, 40, 75, 25);
    own->Font()->SetName("Arial");
    form->Font()->SetHeight(-20);
    EXPECT_EQ(follower->Font()->Height(), -20);
    EXPECT_NE(own->Font()->Height(), -20);
    // The window must have been given the new font handle as well; an updated Font object alone
    // would leave the button drawing with the old one.
    EXPECT_EQ(SendMessageA(follower->Handle(), WM_GETFONT, 0, 0),
              reinterpret_cast<LRESULT>(follower->Font()->Handle()));
}

TEST_F(ControlsTest, TheTabKeyMovesTheFocusInTabOrder) {
    auto* first = Place<TButton>(10, 10, 75, 25);
    auto* second = Place<TButton>(10, 40, 75, 25);
    auto* third = Place<TButton>(10, 70, 75, 25);
    // Moving the third button to place 0 pushes the others back, giving third, first, second. Tab
    // from the first must therefore reach the second.
    third->SetTabOrder(0);
    EXPECT_EQ(first->TabOrder(), 1);
    first->SetFocus();
    // The loop's handling of Tab: the key is posted and dispatched by the message loop.
    PostMessageA(first->Handle(), WM_KEYDOWN, VK_TAB, 0);
    application.ProcessMessages();
    EXPECT_EQ(desktop.focus(), second->Handle());
    EXPECT_EQ(third->TabOrder(), 0);
}

}  // namespace
