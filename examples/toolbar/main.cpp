// The main block: the bar is the main form, so closing it ends the program. On Windows it is
// WinMain; on the simulated desktop main takes simdesk-run's command line.
#include "ToolbarForm.h"
#include "forms/Application.h"

int ToolbarMain() {
    TApplication application(nullptr);
    Application->Initialize();
    TToolbarForm* toolbar = nullptr;
    Application->CreateNewForm(toolbar);
    Application->Run();
    return 0;
}

#ifdef _WIN32
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return ToolbarMain();
}
#else
#include "simdesk-run/Host.h"

int main(int argc, char** argv) {
    return simdesk_run::runMain({"toolbar", ToolbarMain, "Toolbar", {}}, argc, argv);
}
#endif
