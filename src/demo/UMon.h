// The Monitor window, a small always-on-top window that tells where the bar is and whether it
// is out or hidden. The bar form's handlers keep its labels current; it has no code of its own.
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
