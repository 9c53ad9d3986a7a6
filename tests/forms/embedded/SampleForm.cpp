// A form whose stored design is embedded in the static library that holds the form.
#include "SampleForm.h"

#include "forms/Registry.h"

const TClassInfo& TSampleForm::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TSampleForm>("TSampleForm", TForm::ClassInfo())
                                     .Design("Sample.dfm")
                                     .Field("Button1", &TSampleForm::Button1));
    return info;
}
