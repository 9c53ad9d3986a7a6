// Forms: their place and size against their window, frames, showing, closing and painting.
#include "FormsTest.h"

namespace {

class FormTest : public FormsTest {
  protected:
    // An empty form, as made without a design.
    TForm& MakeForm() { return *new TForm(&application); }
};

TEST_F(FormTest, WritesMoveTheWindowAtOnceAndReadsFollowMovesMadeByOthers) {
    TForm& form = MakeForm();
    form.SetBounds(10, 20, 300, 200);
    HWND window = form.Handle();
    EXPECT_EQ(ScreenBounds(desktop, window), (Bounds{10, 20, 300, 200}));
    form.SetLeft(40);
    form.SetHeight(150);
    EXPECT_EQ(ScreenBounds(desktop, window), (Bounds{40, 20, 300, 150}));
    MoveWindow(window, 500, 400, 120, 90, TRUE);
    EXPECT_EQ(BoundsOf(form), (Bounds{500, 400, 120, 90}));
    SetWindowPos(window, nullptr, 7, 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(BoundsOf(form), (Bounds{7, 8, 120, 90}));
}

TEST_F(FormTest, AChildControlsPlaceIsInItsParentsClientArea) {
    TForm& form = MakeForm();
    form.SetBorderStyle(bsDialog);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    button->SetBounds(8, 12, 60, 25);
    HWND window = button->Handle();
    MoveWindow(window, 30, 40, 60, 25, TRUE);
    EXPECT_EQ(BoundsOf(*button), (Bounds{30, 40, 60, 25}));
}

struct FrameCase {
    TFormBorderStyle Border;
    bool HasCaption;
    bool Sizeable;
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << "border style " << c.Border;
}

class FormFrameTest : public FormTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FormFrameTest, TheClientSizeIsWhatIsAskedForWhateverTheFrame) {
    TForm& form = MakeForm();
    form.SetBorderStyle(GetParam().Border);
    form.SetClientWidth(374);
    form.SetClientHeight(74);
    HWND window = form.Handle();
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 374);
    EXPECT_EQ(client.bottom, 74);
    EXPECT_EQ(form.ClientWidth(), 374);
    auto style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
    EXPECT_EQ((style & WS_CAPTION) == WS_CAPTION, GetParam().HasCaption);
    EXPECT_EQ((style & WS_THICKFRAME) != 0, GetParam().Sizeable);
    EXPECT_EQ(form.Width() > 374, GetParam().HasCaption);
}

INSTANTIATE_TEST_SUITE_P(Borders, FormFrameTest,
                         ::testing::Values(FrameCase{bsNone, false, false},
                                           FrameCase{bsDialog, true, false},
                                           FrameCase{bsSingle, true, false},
                                           FrameCase{bsSizeable, true, true}));

TEST_F(FormTest, IsOwnedByTheApplicationsWindowAndSoHasNoTaskbarButton) {
    TForm& form = MakeForm();
    form.Show();
    ShowWindow(application.Handle(), SW_SHOWNA);  // as the message loop's start shows it
    EXPECT_EQ(desktop.info(form.Handle())->owner, application.Handle());
    // The one button is the application's: the list is not merely empty.
    EXPECT_EQ(desktop.taskbarButtons(), std::vector<HWND>{application.Handle()});
}

TEST_F(FormTest, ShowRaisesOnShowBeforeTheWindowAppearsAndBringsItToTheFront) {
    struct TWatcher : TObject {
        void Shown(TObject* Sender) {
            auto* form = static_cast<TForm*>(Sender);
            VisibleWhenShown = IsWindowVisible(form->Handle()) != FALSE;
            ++Count;
        }
        bool VisibleWhenShown = true;
        int Count = 0;
    } watcher;
    TForm& back = MakeForm();
    TForm& form = MakeForm();
    form.SetOnShow(TNotifyEvent(&watcher, &TWatcher::Shown));
    form.Show();
    back.Show();
    form.Show();
    EXPECT_FALSE(watcher.VisibleWhenShown);
    EXPECT_EQ(watcher.Count, 1);  // showing a visible form again raises nothing
    EXPECT_EQ(desktop.topLevelWindows().front().handle, form.Handle());
    form.Hide();
    EXPECT_FALSE(desktop.info(form.Handle())->visible);
}

struct PositionCase {
    TPosition Position;
    Bounds Shown;
};

void PrintTo(const PositionCase& c, std::ostream* os) {
    *os << "position " << c.Position;
}

class FormPositionTest : public FormTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(FormPositionTest, TheFirstShowPlacesTheFormAsItsPositionSays) {
    TForm& form = MakeForm();
    form.SetBounds(10, 20, 200, 100);
    form.SetPosition(GetParam().Position);
    form.Show();
    EXPECT_EQ(BoundsOf(form), GetParam().Shown);
    form.SetLeft(5);
    form.Hide();
    form.Show();
    EXPECT_EQ(form.Left(), 5);
}

INSTANTIATE_TEST_SUITE_P(Positions, FormPositionTest,
                         ::testing::Values(PositionCase{poDesigned, {10, 20, 200, 100}},
                                           PositionCase{poScreenCenter, {412, 334, 200, 100}}));

TEST_F(FormTest, StayOnTopFormsAreTopmost) {
    TForm& form = MakeForm();
    form.SetFormStyle(fsStayOnTop);
    form.Show();
    EXPECT_TRUE(desktop.info(form.Handle())->topmost);
    form.SetFormStyle(fsNormal);
    EXPECT_FALSE(desktop.info(form.Handle())->topmost);
}

TEST_F(FormTest, ClosingAFormThatIsNotTheMainFormHidesIt) {
    TForm& form = MakeForm();
    form.Show();
    SendMessageA(form.Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(IsWindow(form.Handle()));
    EXPECT_FALSE(desktop.quitPosted());
}

// Draws a bevel like the bar's: lines whose end points are not drawn.
class TPainter : public TObject {
  public:
    explicit TPainter(TForm& AForm) : Form(AForm) {}
    void Paint(TObject* Sender) {
        Senders.push_back(Sender);
        TCanvas* canvas = Form.Canvas();
        canvas->Pen()->SetColor(clWhite);
        canvas->MoveTo(4, 2);
        canvas->LineTo(0, 2);
        canvas->LineTo(0, 6);
    }
    TForm& Form;
    std::vector<TObject*> Senders;
};

TEST_F(FormTest, OnPaintDrawsOnTheCanvasWhenPaintedAndWhenCalledDirectly) {
    TForm& form = MakeForm();
    form.SetBorderStyle(bsNone);
    form.SetColor(clBlack);
    form.SetBounds(0, 0, 20, 20);
    TPainter painter(form);
    form.SetOnPaint(TNotifyEvent(&painter, &TPainter::Paint));
    form.Show();
    UpdateWindow(form.Handle());
    const simdesk::Surface& surface = desktop.clientSurface(form.Handle());
    constexpr simdesk::Pixel white = 0xFFFFFF;
    EXPECT_EQ(surface.at(4, 2), white);
    EXPECT_EQ(surface.at(1, 2), white);
    EXPECT_EQ(surface.at(0, 5), white);
    EXPECT_NE(surface.at(0, 6), white);  // the last end point
    EXPECT_NE(surface.at(5, 2), white);
    EXPECT_EQ(surface.at(10, 10), 0x000000u);  // the form's colour
    ASSERT_FALSE(painter.Senders.empty());
    EXPECT_EQ(painter.Senders.back(), &form);

    // Called by others with no sender, outside any paint: the canvas finds the window itself.
    form.Canvas()->Pen()->SetColor(clWhite);
    form.Canvas()->MoveTo(10, 15);
    form.Canvas()->LineTo(13, 15);
    EXPECT_EQ(desktop.clientSurface(form.Handle()).at(12, 15), white);
    form.OnPaint()(nullptr);
    EXPECT_EQ(painter.Senders.back(), nullptr);
}

}  // namespace
