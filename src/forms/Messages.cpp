// Window procedures bound to methods: a pool of compiled procedures, one per slot, each
// calling the method held in its slot. Nothing is generated at run time, so it works the same
// on every platform and needs no executable memory; the slots' storage is taken in blocks as
// instances are asked for. Also AllocateHWnd, the hidden window that timers, menus and the
// application receive their messages on.
#include "forms/Messages.h"

#include "forms/ControlCanvas.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr size_t BlockCount = ObjectInstanceCount / ObjectInstanceBlock;
static_assert(BlockCount * ObjectInstanceBlock == ObjectInstanceCount);

using TSlotBlock = std::array<TWndMethod, ObjectInstanceBlock>;

// The one piece of state that MakeObjectInstance needs. A slot is in use while it holds a
// method. Never destroyed, so that a procedure still called while the process ends finds it.
struct TInstancePool {
    std::array<std::unique_ptr<TSlotBlock>, BlockCount> Blocks;
    std::vector<size_t> Free;  // slots of taken blocks, the lowest last
    std::unordered_map<WNDPROC, size_t> SlotOf;
    int InUse = 0;
};

TInstancePool& Pool() {
    static TInstancePool& pool = *new TInstancePool;
    return pool;
}

const TWndMethod& SlotMethod(size_t slot) {
    return (*Pool().Blocks[slot / ObjectInstanceBlock])[slot % ObjectInstanceBlock];
}

TWndMethod& SlotMethodToWrite(size_t slot) {
    return (*Pool().Blocks[slot / ObjectInstanceBlock])[slot % ObjectInstanceBlock];
}

LRESULT CallSlot(size_t slot, HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    const TWndMethod& method = SlotMethod(slot);
    // A given-back slot holds no method; the method is called straight, its test made here.
    if (!method.Assigned()) return DefWindowProcA(Window, Msg, WParam, LParam);
    TMessage message{Msg, WParam, LParam, 0};
    (method.Data->*method.Code)(message);
    // What the handler drew outside painting is done: the borrowed contexts go back.
    TControlCanvas::FreeDeviceContexts();
    return message.Result;
}

template <size_t I>
LRESULT CALLBACK SlotProcedure(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    return CallSlot(I, Window, Msg, WParam, LParam);
}

template <size_t... I>
constexpr std::array<WNDPROC, sizeof...(I)> MakeProcedures(std::index_sequence<I...>) {
    return {&SlotProcedure<I>...};
}

constexpr std::array<WNDPROC, ObjectInstanceCount> Procedures =
    MakeProcedures(std::make_index_sequence<ObjectInstanceCount>());

// The next block of slots, its lowest slot to be handed out first.
void TakeBlock(TInstancePool& pool) {
    size_t block = 0;
    while (block < BlockCount && pool.Blocks[block] != nullptr) ++block;
    if (block == BlockCount)
        throw std::runtime_error("MakeObjectInstance: all " + std::to_string(ObjectInstanceCount) +
                                 " window-procedure instances are in use");
    pool.Blocks[block] = std::make_unique<TSlotBlock>();
    pool.Free.reserve((block + 1) * ObjectInstanceBlock);
    pool.SlotOf.reserve((block + 1) * ObjectInstanceBlock);
    for (size_t i = ObjectInstanceBlock; i-- > 0;) {
        const size_t slot = block * ObjectInstanceBlock + i;
        pool.Free.push_back(slot);
        pool.SlotOf.emplace(Procedures[slot], slot);
    }
}

constexpr const char* UtilWindowClass = "TPUtilWindow";

}  // namespace

WNDPROC MakeObjectInstance(TWndMethod method) {
    if (!method.Assigned()) throw std::runtime_error("MakeObjectInstance: no method given");
    TInstancePool& pool = Pool();
    if (pool.Free.empty()) TakeBlock(pool);
    const size_t slot = pool.Free.back();
    pool.Free.pop_back();
    SlotMethodToWrite(slot) = method;
    ++pool.InUse;
    return Procedures[slot];
}

void FreeObjectInstance(WNDPROC instance) {
    if (instance == nullptr) return;
    TInstancePool& pool = Pool();
    const auto found = pool.SlotOf.find(instance);
    if (found == pool.SlotOf.end())
        throw std::logic_error("FreeObjectInstance: not a window-procedure instance");
    if (!SlotMethod(found->second).Assigned()) return;  // given back already
    SlotMethodToWrite(found->second) = TWndMethod();
    pool.Free.push_back(found->second);
    --pool.InUse;
}

int ObjectInstancesInUse() {
    return Pool().InUse;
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
