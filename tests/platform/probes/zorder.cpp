// Probe of the stacking of top-level windows: owned windows against their owners (also after
// HWND_BOTTOM), the topmost band spreading along owners, and insert-after a topmost window.
// Written against the boundary alone; prints the stacking of its own windows after each step,
// topmost ones marked with '*', to the file named on its command line or to standard output.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/winapi.h"

namespace {

struct Named {
    HWND handle;
    std::string name;
};

std::vector<Named> windows;
std::FILE* out = stdout;

std::string nameOf(HWND handle) {
    for (const Named& window : windows) {
        if (window.handle == handle) return window.name;
    }
    return {};
}

bool topmost(HWND window) {
    return (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// The probe's own windows from the top of the stack down; the platform's others are left out.
void report(const char* step) {
    std::string line = step;
    line += ":";
    for (HWND at = GetWindow(GetDesktopWindow(), GW_CHILD); at != nullptr;
         at = GetWindow(at, GW_HWNDNEXT)) {
        const std::string name = nameOf(at);
        if (name.empty()) continue;
        line += " " + name + (topmost(at) ? "*" : "");
    }
    std::fprintf(out, "%s\n", line.c_str());
}

HWND make(const char* name, HWND owner, DWORD exStyle) {
    const HWND window = CreateWindowExA(exStyle, "ZOrderProbe", name, WS_POPUP, 10, 10, 40, 40,
                                        owner, nullptr, GetModuleHandleA(nullptr), nullptr);
    windows.push_back(Named{window, name});
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return window;
}

void restack(HWND window, HWND after) {
    SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void destroyAll() {
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) DestroyWindow(it->handle);
    windows.clear();
}

// A plain window A, an owner O with its owned window P, and two topmost windows T above U.
struct Scene {
    HWND a, o, p, u, t;
};

Scene makeScene() {
    Scene scene{};
    scene.a = make("A", nullptr, 0);
    scene.o = make("O", nullptr, 0);
    scene.p = make("P", scene.o, 0);
    scene.u = make("U", nullptr, WS_EX_TOPMOST);
    scene.t = make("T", nullptr, WS_EX_TOPMOST);
    return scene;
}

// One case: a fresh scene, the restacks of `steps` in order, then the stacking.
struct Restack {
    HWND Scene::*window;
    HWND Scene::*after;  // nullptr: `special` instead
    HWND special;
};

void run(const char* name, std::initializer_list<Restack> steps) {
    Scene scene = makeScene();
    for (const Restack& step : steps) {
        restack(scene.*step.window, step.after != nullptr ? scene.*step.after : step.special);
    }
    report(name);
    destroyAll();
}

constexpr HWND Scene::*A = &Scene::a;
constexpr HWND Scene::*O = &Scene::o;
constexpr HWND Scene::*P = &Scene::p;
constexpr HWND Scene::*T = &Scene::t;
constexpr HWND Scene::*U = &Scene::u;

Restack to(HWND Scene::*window, HWND special) {
    return Restack{window, nullptr, special};
}
Restack after(HWND Scene::*window, HWND Scene::*other) {
    return Restack{window, other, nullptr};
}

void ownedAboveOwner() {
    run("made", {});
    run("A top", {to(A, HWND_TOP)});
    run("A top, O top", {to(A, HWND_TOP), to(O, HWND_TOP)});
    run("A top, P bottom", {to(A, HWND_TOP), to(P, HWND_BOTTOM)});
    run("O bottom", {to(O, HWND_BOTTOM)});
    run("P after A", {after(P, A)});
    run("A top, P after O", {to(A, HWND_TOP), after(P, O)});
}

void topmostAlongOwners() {
    run("O topmost", {to(O, HWND_TOPMOST)});
    run("O topmost, O notopmost", {to(O, HWND_TOPMOST), to(O, HWND_NOTOPMOST)});
    run("P topmost", {to(P, HWND_TOPMOST)});
    run("P topmost, P bottom", {to(P, HWND_TOPMOST), to(P, HWND_BOTTOM)});
    run("O topmost, P bottom", {to(O, HWND_TOPMOST), to(P, HWND_BOTTOM)});
    run("O topmost, P notopmost", {to(O, HWND_TOPMOST), to(P, HWND_NOTOPMOST)});
    run("O topmost, O bottom", {to(O, HWND_TOPMOST), to(O, HWND_BOTTOM)});
}

void insertAfter() {
    run("A after T", {after(A, T)});
    run("A after U", {after(A, U)});
    run("O after T", {after(O, T)});
    run("T after A", {after(T, A)});
    run("T after U", {after(T, U)});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) out = std::fopen(argv[1], "wb");
    if (out == nullptr) return 2;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ZOrderProbe";
    if (RegisterClassA(&windowClass) == 0) return 1;
    std::fprintf(out, "# owned windows above their owners\n");
    ownedAboveOwner();
    std::fprintf(out, "# topmost along owners\n");
    topmostAlongOwners();
    std::fprintf(out, "# insert after a window\n");
    insertAfter();
    if (out != stdout) std::fclose(out);
    return 0;
}
