// The bar form: a borderless black form that a TSlidock makes a desktop toolbar, with the
// buttons "Buy", "Monitor" and "Options" and a pop-up menu with "Exit". Its handlers lay the
// buttons out for the side the bar is on and keep the Monitor window's labels current.
#pragma once

#include <optional>

#include "demo/RevealKey.h"
#include "demo/SettingsFile.h"
#include "forms/Forms.h"
#include "forms/Menus.h"
#include "forms/StdCtrls.h"
#include "slidock/Slidock.h"

class TForm1 : public TForm {
  public:
    using TForm::TForm;
    static const TClassInfo& ClassInfo();

    TSlidock* Slidock1 = nullptr;
    TButton* Button1 = nullptr;  // "Buy"
    TButton* Button2 = nullptr;  // "Monitor"
    TButton* Button3 = nullptr;  // "Options"
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Exit1 = nullptr;

    void FormShow(TObject* Sender);
    void FormPaint(TObject* Sender);  // also called by the bar with no sender
    void Slidock1StateChanged(TObject* Sender, TScreenSide State);
    void Slidock1Opened(TObject* Sender);
    void Slidock1Closed(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Exit1Click(TObject* Sender);

    // The bar's settings between runs: read into the bar (and shown in the Options window)
    // before the bar is first shown, written whenever they have changed, and at the end.
    void RestoreSettings();
    void RememberSettings();
    void RememberSettingsAtEnd();
    // The "AutoHide" box's choice, which the bar may have given up by itself.
    void AutoHideChosen(bool Value);

    // The key that reveals the bar from anywhere, registered with the system for the bar's
    // window from the start on: setting one gives up the old; a key that another program
    // holds is kept as chosen but is not registered, and the program goes on without it.
    const TRevealKey& RevealKey() const { return FRevealKey; }
    bool RevealKeyRegistered() const { return FRevealKeyRegistered; }
    DWORD RevealKeyError() const { return FRevealKeyError; }  // why it is not, if it is not
    void SetRevealKey(const TRevealKey& Key);

  protected:
    // Every move or sizing of the bar may follow a change of its side (a drop among them); a
    // change of the system's colours or settings may be the user's contrast setting.
    void WndProc(TMessage& Message) override;
    // Unowned: Windows keeps an owned window above its owner, so a bar owned by the
    // application's window could never sink beneath other programs' windows. A tool window,
    // so that it still has no taskbar button.
    void CreateParams(TCreateParams& Params) override;

  private:
    void LayOutButtons(TScreenSide Side);
    // Takes the colours of the user's contrast setting as it now stands.
    void FollowContrast();
    TBarSettings SettingsToRemember() const;
    void UnregisterRevealKey();

    TSettingsFile FSettingsFile{std::string()};
    bool FAutoHideChosen = true;
    TScreenSide FLayoutSide = ssRight;  // the side the buttons are laid out for
    bool FHighContrast = false;         // drawn in the system's colours
    std::optional<TBarSettings>
        FRemembered;  // what the file holds; nothing before and after the run
    TRevealKey FRevealKey = DefaultRevealKey;
    bool FRevealKeyRegistered = false;
    DWORD FRevealKeyError = 0;
    static constexpr int RevealHotKeyId = 1;
};

extern TForm1* Form1;
