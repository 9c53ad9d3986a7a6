// A form whose window's DPI changes (WM_DPICHANGED): a scaled one scales its font, its
// controls' places and sizes by the new DPI over its own and takes the suggested rectangle; one
// that is not scaled keeps its size and takes only the suggested place; a message without a
// rectangle (posted from another program) leaves a scaled form where it stands, scaled.
#include "FormsTest.h"

namespace {

class DpiChangeTest : public FormsTest {
  protected:
    // A form at 96 DPI with a 13-pixel font and one button.
    TForm& MakeForm(bool scaled) {
        TForm& form = *new TForm(&application);
        form.SetBorderStyle(bsNone);
        form.SetScaled(scaled);
        form.Font()->SetHeight(-13);
        form.SetBounds(100, 50, 200, 100);
        button = new TButton(&form);
        button->SetParent(&form);
        button->SetBounds(8, 12, 60, 25);
        return form;
    }
    static void Tell(TForm& form, int dpi, const RECT* suggested) {
        SendMessageA(form.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(suggested));
    }
    TButton* button = nullptr;
};

TEST_F(DpiChangeTest, AScaledFormScalesItsContentsAndTakesTheSuggestedRectangle) {
    TForm& form = MakeForm(true);
    const RECT suggested{120, 60, 420, 210};
    Tell(form, 144, &suggested);
    EXPECT_EQ(form.PixelsPerInch(), 144);
    EXPECT_EQ(form.Font()->Height(), -20);                   // 19.5 rounds away from zero
    EXPECT_EQ(BoundsOf(*button), (Bounds{12, 18, 90, 38}));  // 37.5 rounds up
    EXPECT_EQ(ScreenBounds(desktop, form.Handle()), (Bounds{120, 60, 300, 150}));
    // Without a rectangle it stays where it is, at the size scaled from its own.
    Tell(form, 96, nullptr);
    EXPECT_EQ(ScreenBounds(desktop, form.Handle()), (Bounds{120, 60, 200, 100}));
    EXPECT_EQ(BoundsOf(*button), (Bounds{8, 12, 60, 25}));
}

TEST_F(DpiChangeTest, AFormThatIsNotScaledKeepsItsSizeAndTakesTheSuggestedPlace) {
    TForm& form = MakeForm(false);
    const RECT suggested{120, 60, 420, 210};
    Tell(form, 144, &suggested);
    EXPECT_EQ(form.Font()->Height(), -13);
    EXPECT_EQ(BoundsOf(*button), (Bounds{8, 12, 60, 25}));
    EXPECT_EQ(ScreenBounds(desktop, form.Handle()), (Bounds{120, 60, 200, 100}));
}

}  // namespace
