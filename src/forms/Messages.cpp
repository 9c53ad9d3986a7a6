// Window procedures bound to methods: a fixed pool of ready-made procedures, one per slot,
// each calling the method held in its slot. Nothing is generated at run time, so it works
// the same on every platform and needs no executable memory. Also AllocateHWnd, the hidden
// window that timers, menus and the application receive their messages on.
#include "forms/Messages.h"

#include "forms/ControlCanvas.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// The pool of bound window procedures: the one piece of state that MakeObjectInstance needs.
// A slot is in use while it holds a method.
std::array<TWndMethod, ObjectInstanceCount> Slots;

template <size_t I>
LRESULT CALLBACK SlotProcedure(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    const TWndMethod& method = Slots[I];
    // A given-back slot holds no method; the method is called straight, its test made here.
    if (!method.Assigned()) return DefWindowProcA(Window, Msg, WParam, LParam);
    TMessage message{Msg, WParam, LParam, 0};
    (method.Data->*method.Code)(message);
    // What the handler drew outside painting is done: the borrowed contexts go back.
    TControlCanvas::FreeDeviceContexts();
    return message.Result;
}

template <size_t... I>
constexpr std::array<WNDPROC, sizeof...(I)> MakeProcedures(std::index_sequence<I...>) {
    return {&SlotProcedure<I>...};
}

constexpr std::array<WNDPROC, ObjectInstanceCount> Procedures =
    MakeProcedures(std::make_index_sequence<ObjectInstanceCount>());

constexpr const char* UtilWindowClass = "TPUtilWindow";

}  // namespace

WNDPROC MakeObjectInstance(TWndMethod method) {
    if (!method.Assigned()) throw std::runtime_error("MakeObjectInstance: no method given");
    for (size_t i = 0; i < Slots.size(); ++i) {
        if (!Slots[i].Assigned()) {
            Slots[i] = method;
            return Procedures[i];
        }
    }
    throw std::runtime_error("MakeObjectInstance: all " + std::to_string(ObjectInstanceCount) +
                             " window-procedure instances are in use");
}

void FreeObjectInstance(WNDPROC instance) {
    if (instance == nullptr) return;
    for (size_t i = 0; i < Procedures.size(); ++i) {
        if (Procedures[i] == instance) {
            Slots[i] = TWndMethod();
            return;
        }
    }
    throw std::logic_error("FreeObjectInstance: not a window-procedure instance");
}

int ObjectInstancesInUse() {
    int count = 0;
    for (const TWndMethod& slot : Slots) count += slot.Assigned() ? 1 : 0;
    return count;
}

HWND AllocateHWnd(TWndMethod method) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // Registering again fails harmlessly once the class exists (ERROR_CLASS_ALREADY_EXISTS).
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = UtilWindowClass;
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, UtilWindowClass, "", WS_POPUP, 0, 0, 0, 0,
                                  nullptr, nullptr, instance, nullptr);
    if (window == nullptr) throw std::runtime_error("AllocateHWnd: CreateWindowExA failed");
    WNDPROC procedure = MakeObjectInstance(method);
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    return window;
}

void DeallocateHWnd(HWND window) {
    if (window == nullptr) return;
    auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
    DestroyWindow(window);
    FreeObjectInstance(procedure);
}
