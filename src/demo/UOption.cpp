// The Options window's handlers and its published interface, read by its stored design
// UOption.dfm.
#include "demo/UOption.h"

#include <cstdint>
#include <optional>
#include <string>

#include "demo/Demo.h"
#include "forms/Registry.h"

TForm3* Form3 = nullptr;

const TClassInfo& TForm3::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TForm3>("TForm3", TForm::ClassInfo())
                                     .Design("UOption.dfm")
                                     .Field("CheckBox1", &TForm3::CheckBox1)
                                     .Field("GroupBox2", &TForm3::GroupBox2)
                                     .Field("Button1", &TForm3::Button1)
                                     .Field("Label3", &TForm3::Label3)
                                     .Field("SpinEdit3", &TForm3::SpinEdit3)
                                     .Field("SpinEdit4", &TForm3::SpinEdit4)
                                     .Field("SpinEdit5", &TForm3::SpinEdit5)
                                     .Field("Label4", &TForm3::Label4)
                                     .Field("Label5", &TForm3::Label5)
                                     .Field("CheckBox2", &TForm3::CheckBox2)
                                     .Field("SpinEdit6", &TForm3::SpinEdit6)
                                     .Field("SpinEdit7", &TForm3::SpinEdit7)
                                     .Field("Label6", &TForm3::Label6)
                                     .Field("Label7", &TForm3::Label7)
                                     .Field("GroupBox1", &TForm3::GroupBox1)
                                     .Field("Label1", &TForm3::Label1)
                                     .Field("Label2", &TForm3::Label2)
                                     .Field("SpinEdit1", &TForm3::SpinEdit1)
                                     .Field("SpinEdit2", &TForm3::SpinEdit2)
                                     .Field("Label8", &TForm3::Label8)
                                     .Field("SpinEdit8", &TForm3::SpinEdit8)
                                     .Field("Label9", &TForm3::Label9)
                                     .Field("Edit1", &TForm3::Edit1)
                                     .Field("Label10", &TForm3::Label10)
                                     .Method("CheckBox1Click", &TForm3::CheckBox1Click)
                                     .Method("CheckBox2Click", &TForm3::CheckBox2Click)
                                     .Method("Button1Click", &TForm3::Button1Click));
    return info;
}

void TForm3::WndProc(TMessage& Message) {
    TForm::WndProc(Message);
    if (Message.Msg == CM_DIALOGKEY && Message.WParam == VK_ESCAPE && Message.Result == 0) {
        Close();
        Message.Result = 1;
    }
}

void TForm3::CheckBox1Click(TObject*) {
    Form1->Slidock1->SetAutoHide(CheckBox1->Checked());
    Form1->AutoHideChosen(CheckBox1->Checked());
}

void TForm3::CheckBox2Click(TObject*) {
    Form1->Slidock1->SetMoveable(CheckBox2->Checked());
    Form1->RememberSettings();
}

void TForm3::ShowBarValues() {
    const TSlidock& bar = *Form1->Slidock1;
    SpinEdit3->SetValue(bar.Delta());
    SpinEdit4->SetValue(bar.Height());
    SpinEdit5->SetValue(bar.Width());
    SpinEdit6->SetValue(bar.HeightOnDesktop());
    SpinEdit7->SetValue(bar.WidthOnDesktop());
    SpinEdit1->SetValue(bar.OpenSpeed());
    SpinEdit2->SetValue(bar.CloseSpeed());
    SpinEdit8->SetValue(bar.OpenDelay());
    CheckBox1->SetChecked(bar.AutoHide());
    CheckBox2->SetChecked(bar.Moveable());
}

namespace {

// Built by appending: GCC 12 warns wrongly (-Wrestrict) of a literal added to a string.
std::string Told(const char* Before, const std::string& Name, const char* After) {
    std::string text(Before);
    text.append(Name).append(After);
    return text;
}

}  // namespace

void TForm3::ShowRevealKey() {
    const TRevealKey& key = Form1->RevealKey();
    Edit1->SetText(RevealKeyText(key));
    if (key.None() || Form1->RevealKeyRegistered()) {
        Label10->SetCaption("");
    } else if (Form1->RevealKeyError() == ERROR_HOTKEY_ALREADY_REGISTERED) {
        Label10->SetCaption(Told("The key ", RevealKeyText(key), " is taken by another program."));
    } else {
        Label10->SetCaption(Told("The key ", RevealKeyText(key), " could not be registered."));
    }
}

// Registered again also when unchanged: a key that another program held may be free now.
void TForm3::ApplyRevealKey() {
    const std::optional<TRevealKey> key = ParseRevealKey(Edit1->Text());
    if (!key) {
        Label10->SetCaption(
            Told("\"", Edit1->Text(), "\" is not a key: write one such as Win+Shift+B."));
        return;
    }
    Form1->SetRevealKey(*key);
    ShowRevealKey();
}

// "Apply": every value, one after the other, in this order. Delta goes first, so that the
// writers of Height and Width already judge by the new strip. The bar refuses what it does
// not take; the spin edits keep every value within their ranges, which fit these types.
void TForm3::Button1Click(TObject*) {
    TSlidock* bar = Form1->Slidock1;
    bar->SetDelta(static_cast<uint8_t>(SpinEdit3->Value()));
    bar->SetHeight(static_cast<uint16_t>(SpinEdit4->Value()));
    bar->SetWidth(static_cast<uint16_t>(SpinEdit5->Value()));
    bar->SetHeightOnDesktop(static_cast<uint16_t>(SpinEdit6->Value()));
    bar->SetWidthOnDesktop(static_cast<uint16_t>(SpinEdit7->Value()));
    bar->SetOpenSpeed(static_cast<uint8_t>(SpinEdit1->Value()));
    bar->SetCloseSpeed(static_cast<uint8_t>(SpinEdit2->Value()));
    bar->SetOpenDelay(static_cast<uint16_t>(SpinEdit8->Value()));
    ApplyRevealKey();
    Form1->RememberSettings();
}
