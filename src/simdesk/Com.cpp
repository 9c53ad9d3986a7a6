// COM's basics as the accessible objects need them: the apartment of the program's one thread,
// strings (BSTR, its length in front of it as on Windows) and variants of the types in use,
// and the identifiers of the interfaces.
#include <cstring>
#include <string>

#include "simdesk/DesktopState.h"

const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IAccessible = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

namespace simdesk {

namespace {

// A BSTR's block: the length in bytes, then the characters and a terminating 0.
struct StringBlock {
    uint32_t bytes;
};

}  // namespace

BSTR allocateString(std::wstring_view text) {
    const size_t size = sizeof(StringBlock) + (text.size() + 1) * sizeof(OLECHAR);
    auto* block = static_cast<StringBlock*>(::operator new(size));
    block->bytes = static_cast<uint32_t>(text.size() * sizeof(OLECHAR));
    auto* characters = reinterpret_cast<OLECHAR*>(block + 1);
    std::memcpy(characters, text.data(), text.size() * sizeof(OLECHAR));
    characters[text.size()] = 0;
    return characters;
}

bool comInitialized(const State& state) {
    return state.comInitializations > 0;
}

}  // namespace simdesk

// One apartment-threaded thread: a second initialisation answers S_FALSE and must be balanced
// too; a multithreaded one is not modelled.
HRESULT WINAPI CoInitializeEx(LPVOID, DWORD dwCoInit) {
    if (dwCoInit != COINIT_APARTMENTTHREADED)
        simdesk::notImplemented("CoInitializeEx", "apartments other than COINIT_APARTMENTTHREADED");
    simdesk::State& state = simdesk::currentState();
    return state.comInitializations++ == 0 ? S_OK : S_FALSE;
}

// After its desktop has gone there is nothing left to uninitialise.
void WINAPI CoUninitialize() {
    simdesk::Desktop* desktop = simdesk::Desktop::currentOrNull();
    if (desktop == nullptr) return;
    if (desktop->state().comInitializations == 0)
        simdesk::notImplemented("CoUninitialize", "a call without CoInitializeEx before it");
    --desktop->state().comInitializations;
}

void WINAPI VariantInit(VARIANTARG* pvarg) {
    pvarg->vt = VT_EMPTY;
    pvarg->wReserved1 = pvarg->wReserved2 = pvarg->wReserved3 = 0;
    pvarg->punkVal = nullptr;
}

HRESULT WINAPI VariantClear(VARIANTARG* pvarg) {
    switch (pvarg->vt) {
        case VT_EMPTY:
        case VT_I4:
            break;
        case VT_BSTR:
            SysFreeString(pvarg->bstrVal);
            break;
        case VT_DISPATCH:
            if (pvarg->pdispVal != nullptr) pvarg->pdispVal->Release();
            break;
        default:
            simdesk::notImplemented("VariantClear", "variant type " + std::to_string(pvarg->vt));
    }
    VariantInit(pvarg);
    return S_OK;
}

UINT WINAPI SysStringLen(BSTR pbstr) {
    if (pbstr == nullptr) return 0;
    const auto* block = reinterpret_cast<const simdesk::StringBlock*>(pbstr) - 1;
    return block->bytes / sizeof(OLECHAR);
}

void WINAPI SysFreeString(BSTR bstrString) {
    if (bstrString == nullptr) return;
    ::operator delete(reinterpret_cast<simdesk::StringBlock*>(bstrString) - 1);
}
