// What assistive technology is told of a window: WM_GETOBJECT, the references that carry an
// accessible object from the window's answer to the client (LresultFromObject,
// ObjectFromLresult), and the standard proxy (CreateStdAccessibleObject) for a window that
// answers nothing. The proxy is Windows' as Microsoft's MSAA UI Element Reference documents it,
// for the client area's role and name: a push button, check box or group box of the BUTTON
// class, an EDIT box, and a plain client area for a window of any class of the program's own,
// named by its window text without its mnemonic marks. Wine's proxy gives every one of them
// the plain client area's role (tests/platform/probes/exceptions.txt). What else a proxy
// offers (children, states, places, actions), other objects than the client area and the
// system's own windows are not modelled and fail loudly.
#include <string>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

LONG roleOf(const State& state, const Window& window) {
    const std::string& className = state.classes[window.classIndex].name;
    if (sameNameIgnoringCase(className, "BUTTON")) {
        switch (window.style & 0x0F) {  // BS_TYPEMASK
            case BS_PUSHBUTTON:
            case BS_DEFPUSHBUTTON:
                return ROLE_SYSTEM_PUSHBUTTON;
            case BS_CHECKBOX:
            case BS_AUTOCHECKBOX:
                return ROLE_SYSTEM_CHECKBUTTON;
            case BS_GROUPBOX:
                return ROLE_SYSTEM_GROUPING;
            default:
                notImplemented("IAccessible::get_accRole (standard proxy)",
                               "BUTTON style " + std::to_string(window.style & 0x0F));
        }
    }
    if (sameNameIgnoringCase(className, "EDIT")) return ROLE_SYSTEM_TEXT;
    if (window.otherProgram || className.starts_with('#'))
        notImplemented("IAccessible::get_accRole (standard proxy)",
                       "the system's or another program's window of class " + className);
    return ROLE_SYSTEM_CLIENT;
}

// "&" marks the next character as the mnemonic and is not read out; "&&" is one "&". The
// window text is taken as Latin-1.
std::wstring nameOf(const State& state, const Window& window) {
    if (sameNameIgnoringCase(state.classes[window.classIndex].name, "EDIT"))
        notImplemented("IAccessible::get_accName (standard proxy)",
                       "an EDIT box, which is named by the label before it");
    std::wstring name;
    const std::string& text = window.text;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        name += static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
    }
    return name;
}

class StandardProxy final : public IAccessible {
  public:
    explicit StandardProxy(HWND window) : window_(window) {}
    StandardProxy(const StandardProxy&) = delete;
    StandardProxy& operator=(const StandardProxy&) = delete;

    HRESULT QueryInterface(REFIID riid, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    HRESULT get_accRole(VARIANT child, VARIANT* role) override {
        const Window& window = self(child, "IAccessible::get_accRole (standard proxy)");
        if (role == nullptr) return E_INVALIDARG;
        VariantInit(role);
        role->vt = VT_I4;
        role->lVal = roleOf(currentState(), window);
        return S_OK;
    }
    HRESULT get_accName(VARIANT child, BSTR* name) override {
        const Window& window = self(child, "IAccessible::get_accName (standard proxy)");
        if (name == nullptr) return E_INVALIDARG;
        *name = allocateString(nameOf(currentState(), window));
        return S_OK;
    }

    HRESULT GetTypeInfoCount(UINT*) override { return unmodelled("IDispatch::GetTypeInfoCount"); }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override {
        return unmodelled("IDispatch::GetTypeInfo");
    }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return unmodelled("IDispatch::GetIDsOfNames");
    }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return unmodelled("IDispatch::Invoke");
    }
    HRESULT get_accParent(IDispatch**) override { return unmodelled("IAccessible::get_accParent"); }
    HRESULT get_accChildCount(LONG*) override {
        return unmodelled("IAccessible::get_accChildCount");
    }
    HRESULT get_accChild(VARIANT, IDispatch**) override {
        return unmodelled("IAccessible::get_accChild");
    }
    HRESULT get_accValue(VARIANT, BSTR*) override {
        return unmodelled("IAccessible::get_accValue");
    }
    HRESULT get_accDescription(VARIANT, BSTR*) override {
        return unmodelled("IAccessible::get_accDescription");
    }
    HRESULT get_accState(VARIANT, VARIANT*) override {
        return unmodelled("IAccessible::get_accState");
    }
    HRESULT get_accHelp(VARIANT, BSTR*) override { return unmodelled("IAccessible::get_accHelp"); }
    HRESULT get_accHelpTopic(BSTR*, VARIANT, LONG*) override {
        return unmodelled("IAccessible::get_accHelpTopic");
    }
    HRESULT get_accKeyboardShortcut(VARIANT, BSTR*) override {
        return unmodelled("IAccessible::get_accKeyboardShortcut");
    }
    HRESULT get_accFocus(VARIANT*) override { return unmodelled("IAccessible::get_accFocus"); }
    HRESULT get_accSelection(VARIANT*) override {
        return unmodelled("IAccessible::get_accSelection");
    }
    HRESULT get_accDefaultAction(VARIANT, BSTR*) override {
        return unmodelled("IAccessible::get_accDefaultAction");
    }
    HRESULT accSelect(LONG, VARIANT) override { return unmodelled("IAccessible::accSelect"); }
    HRESULT accLocation(LONG*, LONG*, LONG*, LONG*, VARIANT) override {
        return unmodelled("IAccessible::accLocation");
    }
    HRESULT accNavigate(LONG, VARIANT, VARIANT*) override {
        return unmodelled("IAccessible::accNavigate");
    }
    HRESULT accHitTest(LONG, LONG, VARIANT*) override {
        return unmodelled("IAccessible::accHitTest");
    }
    HRESULT accDoDefaultAction(VARIANT) override {
        return unmodelled("IAccessible::accDoDefaultAction");
    }
    HRESULT put_accName(VARIANT, BSTR) override { return unmodelled("IAccessible::put_accName"); }
    HRESULT put_accValue(VARIANT, BSTR) override { return unmodelled("IAccessible::put_accValue"); }

  private:
    ~StandardProxy() = default;

    // The window the proxy stands for, which must still exist: what Windows' proxy answers
    // for a window gone is not modelled, nor are the client area's children.
    const Window& self(const VARIANT& child, const char* call) const {
        if (!isSelf(child)) notImplemented(call, "children of the client area");
        const Window* window = currentState().find(window_);
        if (window == nullptr) notImplemented(call, "the proxy of a window that has gone");
        return *window;
    }
    [[noreturn]] static HRESULT unmodelled(const char* call) {
        notImplemented(call, "the standard proxy answers only get_accRole and get_accName");
    }

    HWND window_;
    ULONG references_ = 1;
};

}  // namespace

void releaseAccessibleReferences(State& state) {
    for (auto& [reference, object] : state.accessibleReferences) object->Release();
    state.accessibleReferences.clear();
}

}  // namespace simdesk

using simdesk::currentState;

HRESULT WINAPI CreateStdAccessibleObject(HWND hwnd, LONG idObject, REFIID riid, void** ppvObject) {
    if (ppvObject == nullptr) return E_POINTER;
    *ppvObject = nullptr;
    if (idObject != OBJID_CLIENT)
        simdesk::notImplemented("CreateStdAccessibleObject",
                                "object " + std::to_string(idObject) + " (only OBJID_CLIENT)");
    if (currentState().find(hwnd) == nullptr) return E_INVALIDARG;
    auto* proxy = new simdesk::StandardProxy(hwnd);
    const HRESULT result = proxy->QueryInterface(riid, ppvObject);
    proxy->Release();
    return result;
}

// The object's marshalling needs COM on the server's thread: LresultFromObject answers as
// CoMarshalInterface does without it (Microsoft's documentation of LresultFromObject). Wine's
// answers all the same (tests/platform/probes/exceptions.txt).
LRESULT WINAPI LresultFromObject(REFIID riid, WPARAM, LPUNKNOWN punk) {
    if (riid != IID_IAccessible)
        simdesk::notImplemented("LresultFromObject", "interfaces other than IAccessible");
    simdesk::State& state = currentState();
    if (!simdesk::comInitialized(state)) return static_cast<LRESULT>(CO_E_NOTINITIALIZED);
    if (punk == nullptr) return static_cast<LRESULT>(E_INVALIDARG);
    void* object = nullptr;
    const HRESULT result = punk->QueryInterface(riid, &object);
    if (FAILED(result)) return static_cast<LRESULT>(result);
    const LRESULT reference = ++state.lastAccessibleReference;
    state.accessibleReferences[reference] = static_cast<IUnknown*>(object);
    return reference;
}

// A reference is good for one call, as Microsoft documents.
HRESULT WINAPI ObjectFromLresult(LRESULT lResult, REFIID riid, WPARAM, void** ppvObject) {
    if (ppvObject == nullptr) return E_POINTER;
    *ppvObject = nullptr;
    simdesk::State& state = currentState();
    const auto found = state.accessibleReferences.find(lResult);
    if (found == state.accessibleReferences.end()) return E_INVALIDARG;
    IUnknown* object = found->second;
    state.accessibleReferences.erase(found);
    const HRESULT result = object->QueryInterface(riid, ppvObject);
    object->Release();
    return result;
}

// The window's own answer first; a window that gives none has the standard proxy. The
// object's identifier goes in lParam as the 32-bit value it is, unextended, as on 64-bit
// Windows.
HRESULT WINAPI AccessibleObjectFromWindow(HWND hwnd, DWORD dwId, REFIID riid, void** ppvObject) {
    if (ppvObject == nullptr) return E_POINTER;
    *ppvObject = nullptr;
    simdesk::State& state = currentState();
    if (state.find(hwnd) == nullptr) return E_INVALIDARG;
    const LRESULT answer =
        simdesk::sendMessage(state, hwnd, WM_GETOBJECT, 0, static_cast<LPARAM>(dwId));
    if (answer > 0) return ObjectFromLresult(answer, riid, 0, ppvObject);
    return CreateStdAccessibleObject(hwnd, static_cast<LONG>(dwId), riid, ppvObject);
}
