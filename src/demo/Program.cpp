// The main block. The bar's settings are restored before it is shown and written at the end.
// The application object lives for one run; the form variables are cleared
// once it has destroyed the forms, so that nothing points at a form that has gone.
#include "demo/Program.h"

#include "demo/Demo.h"
#include "demo/UMon.h"
#include "demo/UOption.h"
#include "forms/Application.h"

namespace {

// Declared before the application, so that it runs after the application has destroyed
// the forms, also when a form's creation fails.
struct TFormVariablesReset {
    ~TFormVariablesReset() {
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
    }
};

}  // namespace

int DemoMain() {
    TFormVariablesReset reset;
    TApplication application(nullptr);
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    // Before the bar is first shown, so that it docks where it was left.
    Form1->RestoreSettings();
    Application->Run();
    Form1->RememberSettingsAtEnd();
    return 0;
}
