// The mouse on a form: OnMouseDown for presses on the form itself, the capture a left press
// takes, a handler chained and put back, and the pop-up menu on the right button.
#include "FormsTest.h"
#include "forms/Menus.h"
#include "forms/Spin.h"
#include "forms/StdCtrls.h"

namespace {

struct TPress {
    TMouseButton Button;
    bool Double;
    int X;
    int Y;
    bool Captured;  // the form held the capture when the handler ran
    friend bool operator==(const TPress&, const TPress&) = default;
};

void PrintTo(const TPress& p, std::ostream* os) {
    *os << "{button " << p.Button << (p.Double ? " double" : "") << " at " << p.X << ", " << p.Y
        << (p.Captured ? ", captured}" : "}");
}

class MouseTest : public FormsTest {
  protected:
    void SetUp() override {
        form = new TForm(&application);
        form->SetBorderStyle(bsNone);
        form->SetBounds(100, 100, 200, 150);
        button = new TButton(form);
        button->SetParent(form);
        button->SetBounds(10, 10, 60, 25);
        form->SetOnMouseDown(TMouseEvent(this, &MouseTest::FormMouseDown));
        form->Show();
    }

  public:
    void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        EXPECT_EQ(Sender, form);
        presses.push_back(TPress{Button, Shift.Contains(TShiftStateItem::ssDouble), X, Y,
                                 GetCapture() == form->Handle()});
    }
    void Chained(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        chained.push_back("chained");
        if (previous.Assigned()) previous(Sender, Button, Shift, X, Y);
    }
    void MenuClick(TObject* Sender) { menuClicks.push_back(Sender); }

  protected:
    TForm* form = nullptr;
    TButton* button = nullptr;
    std::vector<TPress> presses;
    std::vector<std::string> chained;
    std::vector<TObject*> menuClicks;
    TMouseEvent previous;
};

TEST_F(MouseTest, ALeftPressTakesTheCaptureBeforeOnMouseDownAndTheReleaseGivesItBack) {
    desktop.movePointer(130, 170);
    desktop.press(simdesk::MouseButton::left);
    EXPECT_EQ(presses, (std::vector<TPress>{{mbLeft, false, 30, 70, true}}));
    desktop.movePointer(600, 500);  // far outside: the form still gets the moves
    EXPECT_EQ(desktop.capture(), form->Handle());
    desktop.release(simdesk::MouseButton::left);
    EXPECT_EQ(desktop.capture(), nullptr);
}

// Microsoft's WNDCLASS: a class without a cursor leaves the program to set it whenever the
// pointer comes in. Coming off an edit box (an I-beam), the form shows the arrow again, and so
// does a button.
TEST_F(MouseTest, ThePointerShowsTheArrowOverTheFormAndItsButtons) {
    auto* edit = new TSpinEdit(form);
    edit->SetParent(form);
    edit->SetBounds(100, 10, 80, 26);
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    const HCURSOR beam = LoadCursorA(nullptr, IDC_IBEAM);
    struct Place {
        POINT at;
        HCURSOR shape;
    };
    const Place path[] = {{{220, 120}, beam},   // the edit box
                          {{250, 200}, arrow},  // the form's own area
                          {{220, 120}, beam},
                          {{140, 122}, arrow}};  // the button
    for (const Place& place : path) {
        desktop.movePointer(place.at.x, place.at.y);
        EXPECT_EQ(desktop.cursor(), place.shape) << place.at.x << ", " << place.at.y;
    }
}

// The press on the form's own area decides: its release gives the capture back even over a
// control without a window, which never sees a press, and so no click, of it.
TEST_F(MouseTest, TheCaptureGoesAtAReleaseOverAControlWithoutAWindow) {
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(100, 60, 60, 20);
    int labelClicks = 0;
    struct Counter : TObject {
        int* count;
        void Click(TObject*) { ++*count; }
    } counter;
    counter.count = &labelClicks;
    label->SetOnClick(TNotifyEvent(&counter, &Counter::Click));

    desktop.movePointer(130, 170);
    desktop.press(simdesk::MouseButton::left);
    desktop.movePointer(220, 170);  // over the label
    desktop.release(simdesk::MouseButton::left);
    EXPECT_EQ(desktop.capture(), nullptr);
    EXPECT_EQ(labelClicks, 0);
    // A press and release on the label itself still clicks it.
    desktop.click(220, 170);
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(desktop.capture(), nullptr);
}

TEST_F(MouseTest, EveryButtonOnTheFormRaisesOnMouseDownAndNoneOnItsControls) {
    POINT onButton = MiddleOf(desktop, button->Handle());
    desktop.click(onButton.x, onButton.y);
    desktop.click(250, 200, simdesk::MouseButton::middle);
    desktop.click(250, 200, simdesk::MouseButton::right);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0], (TPress{mbMiddle, false, 150, 100, false}));
    EXPECT_EQ(presses[1], (TPress{mbRight, false, 150, 100, false}));
}

TEST_F(MouseTest, TheSecondPressOfADoubleClickIsADoublePress) {
    desktop.click(250, 200);
    desktop.click(250, 200);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0], (TPress{mbLeft, false, 150, 100, true}));
    EXPECT_EQ(presses[1], (TPress{mbLeft, true, 150, 100, true}));
}

TEST_F(MouseTest, AChainedHandlerRunsFirstAndThePreviousOneIsPutBackAfterwards) {
    TMouseEvent original = form->OnMouseDown();
    previous = original;
    form->SetOnMouseDown(TMouseEvent(this, &MouseTest::Chained));
    desktop.click(150, 150, simdesk::MouseButton::right);
    form->SetOnMouseDown(previous);
    desktop.click(150, 150, simdesk::MouseButton::right);
    EXPECT_EQ(form->OnMouseDown(), original);
    EXPECT_EQ(chained, (std::vector<std::string>{"chained"}));
    EXPECT_EQ(presses.size(), 2u);
}

TEST_F(MouseTest, ARightPressPopsUpTheMenuAndTheChosenItemsOnClickRuns) {
    auto* menu = new TPopupMenu(form);
    auto* item = new TMenuItem(form);
    item->SetCaption("Exit");
    item->SetOnClick(TNotifyEvent(this, &MouseTest::MenuClick));
    menu->Add(item);
    form->SetPopupMenu(menu);
    desktop.click(160, 170, simdesk::MouseButton::right);
    EXPECT_EQ(presses.size(), 1u);
    EXPECT_EQ(menu->PopupComponent(), form);
    std::optional<simdesk::WindowInfo> open;
    for (const simdesk::WindowInfo& window : desktop.topLevelWindows()) {
        if (window.className == "#32768" && window.visible) open = window;
    }
    ASSERT_TRUE(open.has_value()) << "no menu window opened";
    EXPECT_EQ(open->rect.left, 160);
    EXPECT_EQ(open->rect.top, 170);
    desktop.click(open->clientRect.left + 20, open->clientRect.top + 5);
    EXPECT_EQ(menuClicks, (std::vector<TObject*>{item}));
}

TEST_F(MouseTest, AFormForgetsAMenuThatIsDestroyed) {
    auto* menu = new TPopupMenu(form);
    form->SetPopupMenu(menu);
    delete menu;
    EXPECT_EQ(form->PopupMenu(), nullptr);
    desktop.click(160, 170, simdesk::MouseButton::right);
    EXPECT_EQ(presses.size(), 1u);
}

}  // namespace
