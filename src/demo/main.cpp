// The demonstration program's entry: WinMain on Windows, main on the simulated desktop.
#include "demo/Program.h"
#include "platform/winapi.h"

#ifdef _WIN32
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return DemoMain();
}
#else
int main() {
    return DemoMain();
}
#endif
