// A form whose stored design is embedded in the static library that holds the form.
#pragma once

#include "forms/Forms.h"
#include "forms/StdCtrls.h"

class TSampleForm : public TForm {
  public:
    using TForm::TForm;
    static const TClassInfo& ClassInfo();
    TButton* Button1 = nullptr;
};
