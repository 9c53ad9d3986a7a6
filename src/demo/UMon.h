// The Monitor window: two labels that show the bar's side and whether it is open or closed.
// It has no code of its own; the bar form's handlers write its labels.
#pragma once

#include "forms/Forms.h"
#include "forms/StdCtrls.h"

class TForm2 : public TForm {
  public:
    using TForm::TForm;
    static const TClassInfo& ClassInfo();

    TLabel* Label1 = nullptr;  // "State:"
    TLabel* Label2 = nullptr;  // the side
    TLabel* Label4 = nullptr;  // "Open" or "Close"
};

extern TForm2* Form2;
