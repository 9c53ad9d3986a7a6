// Probe of the stacking of top-level windows: owned windows against their owners (also after
// HWND_BOTTOM), the topmost band spreading along owners, and insert-after a topmost window.
// Each case starts from a fresh scene and logs the stacking of the probe's windows after its
// restacks, topmost ones marked with '*'; no messages are logged.
#include <initializer_list>
#include <string>
#include <vector>

#include "ProbeLog.h"

namespace {

bool topmost(HWND window) {
    return (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// The probe's own windows from the top of the stack down; the platform's others are left out.
void report(const char* step) {
    std::string line;
    for (HWND at = GetWindow(GetDesktopWindow(), GW_CHILD); at != nullptr;
         at = GetWindow(at, GW_HWNDNEXT)) {
        const std::string name = probe::nameOf(at);
        if (name == "other") continue;
        line += " " + name + (topmost(at) ? "*" : "");
    }
    probe::log("%s:%s", step, line.c_str());
}

std::vector<HWND> windows;

HWND make(const char* name, HWND owner, DWORD exStyle) {
    const HWND window = probe::makeWindow(name, exStyle, WS_POPUP, 10, 10, 40, 40, owner);
    windows.push_back(window);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return window;
}

void restack(HWND window, HWND after) {
    SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void destroyAll() {
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) DestroyWindow(*it);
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

void runProbe() {
    probe::setQuiet(true);  // the stacking is what this probe logs, not the messages
    probe::log("# owned windows above their owners");
    ownedAboveOwner();
    probe::log("# topmost along owners");
    topmostAlongOwners();
    probe::log("# insert after a window");
    insertAfter();
}
