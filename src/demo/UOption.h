// The Options window, for trying the bar's parameters on the running bar: its controls write
// straight to the bar's component. The two boxes take effect as they are clicked; the numbers
// wait for "Apply", the window's default button (Return).
#pragma once

#include "forms/Forms.h"
#include "forms/Spin.h"
#include "forms/StdCtrls.h"

class TForm3 : public TForm {
  public:
    using TForm::TForm;
    static const TClassInfo& ClassInfo();

    TCheckBox* CheckBox1 = nullptr;  // "AutoHide"
    TGroupBox* GroupBox2 = nullptr;
    TButton* Button1 = nullptr;  // "Apply"
    TLabel* Label3 = nullptr;
    TSpinEdit* SpinEdit3 = nullptr;  // Delta
    TSpinEdit* SpinEdit4 = nullptr;  // Height
    TSpinEdit* SpinEdit5 = nullptr;  // Width
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TCheckBox* CheckBox2 = nullptr;  // "Moveable"
    TSpinEdit* SpinEdit6 = nullptr;  // HeightOnDesktop
    TSpinEdit* SpinEdit7 = nullptr;  // WidthOnDesktop
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TSpinEdit* SpinEdit1 = nullptr;  // OpenSpeed
    TSpinEdit* SpinEdit2 = nullptr;  // CloseSpeed
    TLabel* Label8 = nullptr;
    TSpinEdit* SpinEdit8 = nullptr;  // OpenDelay
    TLabel* Label9 = nullptr;
    TEdit* Edit1 = nullptr;     // the reveal key, by name ("Win+Shift+B")
    TLabel* Label10 = nullptr;  // what became of the reveal key, when it is not in use

    void CheckBox1Click(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void Button1Click(TObject* Sender);

    // The bar's values in the controls, once its settings have been restored.
    void ShowBarValues();
    // The reveal key's name, and whether it could be had, once it has been registered.
    void ShowRevealKey();

  private:
    void ApplyRevealKey();

  protected:
    // Escape closes the window, which has no button of its own for that.
    void WndProc(TMessage& Message) override;
};

extern TForm3* Form3;
