// The form's canvas outside painting, as a component's timer uses it: one borrowed device
// context for the whole handler, each pen selected once, the context given back afterwards.
#include "FormsTest.h"
#include "forms/Forms.h"
#include "forms/Timer.h"

namespace {

constexpr simdesk::Pixel grey = 0xE0E0E0;
constexpr simdesk::Pixel white = 0xFFFFFF;

// A tick that draws a two-colour bevel on the form, as the bar's paint handler does when the
// component calls it after a slide step.
class CanvasTest : public FormsTest {
  protected:
    CanvasTest() : form(*new TForm(&application)), timer(*new TTimer(&application)) {
        form.SetBorderStyle(bsNone);
        form.SetColor(clBlack);
        form.SetBounds(0, 0, 20, 20);
        form.Show();
        UpdateWindow(form.Handle());
        timer.SetInterval(10);
        timer.SetOnTimer(TNotifyEvent(this, &CanvasTest::Tick));
    }

    void Tick(TObject*) {
        TCanvas* canvas = form.Canvas();
        canvas->Pen()->SetColor(TColor{0xE0E0E0});
        canvas->MoveTo(18, 0);
        canvas->LineTo(0, 0);
        canvas->LineTo(0, 19);
        canvas->Pen()->SetColor(clWhite);
        canvas->MoveTo(17, 1);
        canvas->LineTo(1, 1);
        canvas->LineTo(1, 18);
        contextsDuringTick = desktop.openDeviceContexts(form.Handle());
    }

    TForm& form;
    TTimer& timer;
    int contextsDuringTick = -1;
};

TEST_F(CanvasTest, AHandlerOutsidePaintingDrawsOnOneContextAndGivesItBack) {
    const simdesk::GdiCounts before = simdesk::Desktop::gdiCounts();
    desktop.advance(10);
    const simdesk::GdiCounts after = simdesk::Desktop::gdiCounts();

    EXPECT_EQ(after.contextsOpened - before.contextsOpened, 1u);
    // Each pen in and out once: not the pen, brush and font around every line.
    EXPECT_LE(after.selections - before.selections, 4u);
    EXPECT_EQ(contextsDuringTick, 1);
    EXPECT_EQ(desktop.openDeviceContexts(form.Handle()), 0);

    const simdesk::Surface& surface = desktop.clientSurface(form.Handle());
    EXPECT_EQ(surface.at(18, 0), grey);
    EXPECT_EQ(surface.at(0, 18), grey);
    EXPECT_EQ(surface.at(0, 19), 0x000000u);  // the last end point is not drawn
    EXPECT_EQ(surface.at(17, 1), white);
    EXPECT_EQ(surface.at(1, 17), white);
    EXPECT_EQ(surface.at(1, 18), 0x000000u);
}

// A paint in the middle of such a handler draws on the paint's own context; the handler's
// drawing after it lands too, and nothing stays open.
TEST_F(CanvasTest, APaintInsideTheHandlerTakesThePlaceOfTheBorrowedContext) {
    TCanvas* canvas = form.Canvas();
    canvas->Pen()->SetColor(clWhite);
    canvas->MoveTo(2, 5);
    canvas->LineTo(9, 5);  // outside any window procedure: held until one returns
    ASSERT_EQ(desktop.openDeviceContexts(form.Handle()), 1);

    InvalidateRect(form.Handle(), nullptr, TRUE);
    UpdateWindow(form.Handle());  // erases to black
    EXPECT_EQ(desktop.openDeviceContexts(form.Handle()), 0);
    EXPECT_EQ(desktop.clientSurface(form.Handle()).at(5, 5), 0x000000u);

    canvas->LineTo(9, 12);
    EXPECT_EQ(desktop.clientSurface(form.Handle()).at(9, 11), white);
    SendMessageA(form.Handle(), WM_NULL, 0, 0);
    EXPECT_EQ(desktop.openDeviceContexts(form.Handle()), 0);
}

}  // namespace
