// The bar form's handlers and its published interface, read by its stored design Demo.dfm.
#include "demo/Demo.h"

#include <algorithm>

#include "demo/BarColours.h"
#include "demo/PurchaseAddress.h"
#include "demo/UMon.h"
#include "demo/UOption.h"
#include "forms/Application.h"
#include "forms/Registry.h"
#include "forms/SysUtils.h"

TForm1* Form1 = nullptr;

const TClassInfo& TForm1::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TForm1>("TForm1", TForm::ClassInfo())
                                     .Design("Demo.dfm")
                                     .Field("Slidock1", &TForm1::Slidock1)
                                     .Field("Button1", &TForm1::Button1)
                                     .Field("Button2", &TForm1::Button2)
                                     .Field("Button3", &TForm1::Button3)
                                     .Field("PopupMenu1", &TForm1::PopupMenu1)
                                     .Field("Exit1", &TForm1::Exit1)
                                     .Method("FormShow", &TForm1::FormShow)
                                     .Method("FormPaint", &TForm1::FormPaint)
                                     .Method("Slidock1StateChanged", &TForm1::Slidock1StateChanged)
                                     .Method("Slidock1Opened", &TForm1::Slidock1Opened)
                                     .Method("Slidock1Closed", &TForm1::Slidock1Closed)
                                     .Method("Button1Click", &TForm1::Button1Click)
                                     .Method("Button2Click", &TForm1::Button2Click)
                                     .Method("Button3Click", &TForm1::Button3Click)
                                     .Method("Exit1Click", &TForm1::Exit1Click));
    return info;
}

void TForm1::CreateParams(TCreateParams& Params) {
    TForm::CreateParams(Params);
    Params.WndParent = nullptr;
    Params.ExStyle |= WS_EX_TOOLWINDOW;
}

// The application's own window carries the taskbar button; a toolbar has none. The buttons
// take the layout of the bar's side from the first show on: the design's places, scaled to the
// screen, run past a 50-pixel bar. The colours follow the user's contrast setting from then on.
void TForm1::FormShow(TObject*) {
    ShowWindow(Application->Handle(), SW_HIDE);
    LayOutButtons(Slidock1->ScreenSide());
    FollowContrast();
}

// A raised edge along the top and the left: a light grey line with a white one inside it, or
// their high-contrast colours. LineTo leaves out its end point, so the lines stop one pixel
// short of their targets.
void TForm1::FormPaint(TObject*) {
    const int W = Width();
    const int H = Height();
    const TBarColours colours = BarColours(FHighContrast);
    TPen* pen = Canvas()->Pen();
    pen->SetStyle(psSolid);
    pen->SetWidth(1);
    pen->SetColor(colours.OuterLine);
    Canvas()->MoveTo(W - 2, 0);
    Canvas()->LineTo(0, 0);
    Canvas()->LineTo(0, H - 1);
    pen->SetColor(colours.InnerLine);
    Canvas()->MoveTo(W - 3, 1);
    Canvas()->LineTo(1, 1);
    Canvas()->LineTo(1, H - 2);
}

// The face is the form's colour, which repaints it when it changes; the system colours of the
// high-contrast face are looked up as drawn, so another scheme needs only the repaint that
// Windows makes for every window then.
void TForm1::FollowContrast() {
    FHighContrast = HighContrastOn();
    SetColor(BarColours(FHighContrast).Face);
}

void TForm1::Slidock1StateChanged(TObject*, TScreenSide State) {
    LayOutButtons(State);
    static const char* const SideTexts[] = {"Left", "Top", "Right", "Buttom", "Desktop"};
    Form2->Label2->SetCaption(SideTexts[State]);
}

// A row on a horizontal bar, a column on a vertical one and on the desktop. The places are in
// 96-DPI units, as the bar's thickness is, and scale with the form to its pixels per inch. The
// buttons scale with the font's text height, which grows by steps of the font's strikes, so at
// some scales they come nearer to the far side of the bar than the margin: they then move
// towards its near side, as far as they must to stay on the bar.
void TForm1::LayOutButtons(TScreenSide Side) {
    FLayoutSide = Side;
    const bool horizontal = Side == ssTop || Side == ssBottom;
    const int stepX = horizontal ? 80 : 0;
    const int stepY = horizontal ? 0 : 40;
    const auto at = [this](int Units) { return MulDivInt(Units, PixelsPerInch(), 96); };
    const int room = at(horizontal            ? Slidock1->Height()
                        : Side == ssOnDesktop ? Slidock1->WidthOnDesktop()
                                              : Slidock1->Width());
    int extent = 0;  // the buttons' largest size across the bar
    for (const TButton* button : {Button1, Button2, Button3})
        extent = std::max(extent, horizontal ? button->Height() : button->Width());
    const int across = std::max(0, std::min(at(horizontal ? 16 : 4), room - extent));
    const int left = horizontal ? at(4) : across;
    const int top = horizontal ? across : at(16);
    Button1->SetLeft(left);
    Button1->SetTop(top);
    Button2->SetLeft(left + at(stepX));
    Button2->SetTop(top + at(stepY));
    Button3->SetLeft(left + at(2 * stepX));
    Button3->SetTop(top + at(2 * stepY));
}

void TForm1::Slidock1Opened(TObject*) {
    Form2->Label4->SetCaption("Open");
}

void TForm1::Slidock1Closed(TObject*) {
    Form2->Label4->SetCaption("Close");
}

// Opens the purchase page with the user's browser; nothing is reported if it cannot.
void TForm1::Button1Click(TObject*) {
    ShellExecuteA(nullptr, nullptr, PurchaseAddress, nullptr, nullptr, SW_SHOWNORMAL);
}

void TForm1::Button2Click(TObject*) {
    Form2->Show();
}

void TForm1::Button3Click(TObject*) {
    Form3->Show();
}

// Closing the main form ends the program.
void TForm1::Exit1Click(TObject*) {
    Close();
}

// With no file the bar keeps its stored design's values, and the Options window its own.
void TForm1::RestoreSettings() {
    FSettingsFile = TSettingsFile::UserFile();
    if (const std::optional<TBarSettings> read = FSettingsFile.Read()) {
        ApplySettings(*read, *Slidock1);
        if (read->RevealKey) FRevealKey = *read->RevealKey;  // registered by the main block
        Form3->ShowBarValues();
    }
    // Before the first show, the bar holds auto-hide as chosen.
    FAutoHideChosen = Slidock1->AutoHide();
    FRemembered = SettingsToRemember();
}

void TForm1::AutoHideChosen(bool Value) {
    FAutoHideChosen = Value;
    RememberSettings();
}

// Auto-hide as the user chose it: the bar gives it up by itself on an edge where another
// window already hides, and the "AutoHide" box keeps the choice.
TBarSettings TForm1::SettingsToRemember() const {
    TBarSettings settings = SettingsOf(*Slidock1);
    settings.AutoHide = FAutoHideChosen;
    settings.RevealKey = FRevealKey;
    return settings;
}

// MOD_NOREPEAT (Windows 7 on, as the program is): a key held down reveals once, not at every
// repeat.
void TForm1::SetRevealKey(const TRevealKey& Key) {
    UnregisterRevealKey();
    FRevealKey = Key;
    FRevealKeyError = 0;
    if (Key.None()) return;
    FRevealKeyRegistered =
        RegisterHotKey(Handle(), RevealHotKeyId, Key.Modifiers | MOD_NOREPEAT, Key.Key) != FALSE;
    if (!FRevealKeyRegistered) FRevealKeyError = GetLastError();
}

void TForm1::UnregisterRevealKey() {
    if (FRevealKeyRegistered) UnregisterHotKey(Handle(), RevealHotKeyId);
    FRevealKeyRegistered = false;
}

void TForm1::RememberSettings() {
    if (!FRemembered || ComponentState().Contains(csDestroying)) return;
    const TBarSettings now = SettingsToRemember();
    if (now != *FRemembered && FSettingsFile.Write(now)) FRemembered = now;
}

// Also when nothing changed: a file that could not be read is made whole again. Nothing is
// written after it, while the forms go.
void TForm1::RememberSettingsAtEnd() {
    if (!FRemembered) return;
    FSettingsFile.Write(SettingsToRemember());
    FRemembered.reset();
}

void TForm1::WndProc(TMessage& Message) {
    if (Message.Msg == WM_HOTKEY && Message.WParam == static_cast<WPARAM>(RevealHotKeyId))
        Slidock1->Reveal();
    // The system would let it go with the window; the program gives back what it took.
    if (Message.Msg == WM_DESTROY) UnregisterRevealKey();
    TForm::WndProc(Message);
    if (Message.Msg == WM_WINDOWPOSCHANGED) RememberSettings();
    if (Message.Msg == WM_SYSCOLORCHANGE || Message.Msg == WM_SETTINGCHANGE) FollowContrast();
    // The form has scaled its buttons' places with their sizes; the layout puts them exactly.
    if (Message.Msg == WM_DPICHANGED) LayOutButtons(FLayoutSide);
}
