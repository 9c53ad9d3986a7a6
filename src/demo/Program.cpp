// The main block, and the Windows command line's one option. The application object lives for
// one run; the form variables are cleared once it has destroyed the forms, so that nothing
// points at a form that has gone.
#include "demo/Program.h"

#include "demo/Demo.h"
#include "demo/UMon.h"
#include "demo/UOption.h"
#include "forms/Application.h"

#include <cctype>
#include <string>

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

int DemoMain(bool RememberSettings) {
    TFormVariablesReset reset;
    TApplication application(nullptr);
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    // Before the bar is first shown, so that it docks where it was left.
    if (RememberSettings) Form1->RestoreSettings();
    // The reveal key, as restored or as it comes; the Options window tells if it is taken.
    Form1->SetRevealKey(Form1->RevealKey());
    Form3->ShowRevealKey();
    Application->Run();
    if (RememberSettings) Form1->RememberSettingsAtEnd();
    return 0;
}

bool RememberAsked(const char* CommandLine) {
    std::string word;
    for (const char* c = CommandLine;; ++c) {
        if (*c == '\0' || *c == ' ' || *c == '\t') {
            if (word == "/remember") return true;
            word.clear();
            if (*c == '\0') return false;
        } else if (*c != '"') {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        }
    }
}
