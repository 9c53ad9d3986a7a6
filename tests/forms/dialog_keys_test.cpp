// Return and Escape in a form: the message loop hands them to the form first, which clicks its
// default or cancel button (the focused button taking Return itself); keys no button takes go
// on to the focused control.
#include <vector>

#include "FormsTest.h"
#include "forms/Spin.h"

namespace {

class DialogKeysTest : public FormsTest {
  protected:
    void SetUp() override {
        form = new TForm(&application);
        form->SetBounds(50, 50, 400, 300);
        ok = Button(10, "OK");
        cancel = Button(40, "Cancel");
        other = Button(70, "Other");
        edit = new TSpinEdit(form);
        edit->SetParent(form);
        edit->SetBounds(100, 10, 80, 26);
        edit->SetMaxValue(50);
        form->Show();
    }
    TButton* Button(int top, const char* caption) {
        auto* button = new TButton(form);
        button->SetParent(form);
        button->SetBounds(10, top, 75, 25);
        button->SetCaption(caption);
        button->SetOnClick(TNotifyEvent(this, &DialogKeysTest::Clicked));
        return button;
    }
    // As the keyboard delivers it: posted to the focus and dispatched by the message loop.
    void Press(UINT key) {
        PostMessageA(GetFocus(), WM_KEYDOWN, key, 0);
        application.ProcessMessages();
    }

  public:
    void Clicked(TObject* Sender) { clicks.push_back(Sender); }

  protected:
    TForm* form = nullptr;
    TButton* ok = nullptr;
    TButton* cancel = nullptr;
    TButton* other = nullptr;
    TSpinEdit* edit = nullptr;
    std::vector<TObject*> clicks;
};

TEST_F(DialogKeysTest, WithoutDefaultOrCancelButtonsTheKeysClickNothing) {
    edit->SetFocus();
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(desktop.focus(), edit->Handle());
}

TEST_F(DialogKeysTest, ReturnClicksTheDefaultButtonOrTheFocusedOneAndEscapeTheCancelButton) {
    ok->SetDefault(true);
    cancel->SetCancel(true);
    EXPECT_NE(GetWindowLongPtrA(ok->Handle(), GWL_STYLE) & BS_DEFPUSHBUTTON, 0);
    EXPECT_EQ(GetWindowLongPtrA(other->Handle(), GWL_STYLE) & BS_DEFPUSHBUTTON, 0);

    edit->SetFocus();
    SendMessageA(edit->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("70"));
    Press(VK_RETURN);
    EXPECT_EQ(clicks, std::vector<TObject*>{ok});
    // The button took the focus first, as a click gives it: the edit brought its number in.
    EXPECT_EQ(desktop.focus(), ok->Handle());
    EXPECT_EQ(edit->Value(), 50);

    other->SetFocus();
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_EQ(clicks, (std::vector<TObject*>{ok, other, cancel}));

    // Only a button that can be used acts.
    ok->SetEnabled(false);
    cancel->SetVisible(false);
    edit->SetFocus();
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_EQ(clicks.size(), 3u);
}

}  // namespace
