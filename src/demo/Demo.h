// The bar form: a borderless black form that a TSlidock makes a desktop toolbar, with the
// buttons "Buy", "Monitor" and "Options" and a pop-up menu with "Exit". Its handlers lay the
// buttons out for the side the bar is on and keep the Monitor window's labels current.
#pragma once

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

  protected:
    // Unowned: Windows keeps an owned window above its owner, so a bar owned by the
    // application's window could never sink beneath other programs' windows. A tool window,
    // so that it still has no taskbar button.
    void CreateParams(TCreateParams& Params) override;
};

extern TForm1* Form1;
