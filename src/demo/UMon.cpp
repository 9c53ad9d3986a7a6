// The Monitor window's published interface, read by its stored design UMon.dfm.
#include "demo/UMon.h"

#include "forms/Registry.h"

TForm2* Form2 = nullptr;

const TClassInfo& TForm2::ClassInfo() {
    static const TClassInfo info(TClassBuilder<TForm2>("TForm2", TForm::ClassInfo())
                                     .Design("UMon.dfm")
                                     .Field("Label1", &TForm2::Label1)
                                     .Field("Label2", &TForm2::Label2)
                                     .Field("Label4", &TForm2::Label4));
    return info;
}
