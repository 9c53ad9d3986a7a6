// The standard proxy of a client area with its role replaced: every other question goes to
// the proxy that CreateStdAccessibleObject makes for the window, as the proxy answers it.
#include "forms/Accessibility.h"

namespace {

class TRoleProxy final : public IAccessible {
  public:
    TRoleProxy(IAccessible* Standard, LONG Role) : FStandard(Standard), FRole(Role) {}
    TRoleProxy(const TRoleProxy&) = delete;
    TRoleProxy& operator=(const TRoleProxy&) = delete;

    // One object, one identity: the interfaces of the proxy beyond IAccessible (its
    // enumeration of children among them) are not offered, so that no query leads back to
    // the proxy's own role. Clients fall back to get_accChild and get_accParent for them.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Iid, void** Object) override {
        if (Object == nullptr) return E_POINTER;
        if (Iid == IID_IUnknown || Iid == IID_IDispatch || Iid == IID_IAccessible) {
            *Object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *Object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++FReferences; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --FReferences;
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override {
        if (Child.vt != VT_I4 || Child.lVal != CHILDID_SELF)
            return FStandard->get_accRole(Child, Role);
        if (Role == nullptr) return E_INVALIDARG;
        VariantInit(Role);
        Role->vt = VT_I4;
        Role->lVal = FRole;
        return S_OK;
    }

    // The rest as the proxy answers it.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override {
        return FStandard->GetTypeInfoCount(Count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT Index, LCID Locale, ITypeInfo** Info) override {
        return FStandard->GetTypeInfo(Index, Locale, Info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID Iid, LPOLESTR* Names, UINT Count, LCID Locale,
                                            DISPID* Ids) override {
        return FStandard->GetIDsOfNames(Iid, Names, Count, Locale, Ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID Member, REFIID Iid, LCID Locale, WORD Flags,
                                     DISPPARAMS* Parameters, VARIANT* Result, EXCEPINFO* Exception,
                                     UINT* ArgumentError) override {
        return FStandard->Invoke(Member, Iid, Locale, Flags, Parameters, Result, Exception,
                                 ArgumentError);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override {
        return FStandard->get_accParent(Parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* Count) override {
        return FStandard->get_accChildCount(Count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch** Object) override {
        return FStandard->get_accChild(Child, Object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override {
        return FStandard->get_accName(Child, Name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR* Value) override {
        return FStandard->get_accValue(Child, Value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR* Description) override {
        return FStandard->get_accDescription(Child, Description);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override {
        return FStandard->get_accState(Child, State);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT Child, BSTR* Help) override {
        return FStandard->get_accHelp(Child, Help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* File, VARIANT Child, LONG* Topic) override {
        return FStandard->get_accHelpTopic(File, Child, Topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT Child, BSTR* Shortcut) override {
        return FStandard->get_accKeyboardShortcut(Child, Shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Child) override {
        return FStandard->get_accFocus(Child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Children) override {
        return FStandard->get_accSelection(Children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Action) override {
        return FStandard->get_accDefaultAction(Child, Action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG Flags, VARIANT Child) override {
        return FStandard->accSelect(Flags, Child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* Left, LONG* Top, LONG* Width, LONG* Height,
                                          VARIANT Child) override {
        return FStandard->accLocation(Left, Top, Width, Height, Child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG Direction, VARIANT Start, VARIANT* End) override {
        return FStandard->accNavigate(Direction, Start, End);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG X, LONG Y, VARIANT* Child) override {
        return FStandard->accHitTest(X, Y, Child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override {
        return FStandard->accDoDefaultAction(Child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT Child, BSTR Name) override {
        return FStandard->put_accName(Child, Name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT Child, BSTR Value) override {
        return FStandard->put_accValue(Child, Value);
    }

  private:
    ~TRoleProxy() { FStandard->Release(); }

    IAccessible* FStandard;
    LONG FRole;
    ULONG FReferences = 1;  // calls come on the window's own thread only
};

}  // namespace

// Made anew for each question, as Microsoft's "How to Handle WM_GETOBJECT" describes: the
// reference that LresultFromObject adds is the client's, the one of its making is released.
LRESULT AccessibleClientWithRole(HWND Window, WPARAM WParam, LPARAM LParam, LONG Role) {
    // The object's identifier is 32 bits: a 64-bit lParam carries it without its sign.
    if (static_cast<LONG>(static_cast<DWORD>(LParam)) != OBJID_CLIENT) return 0;
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(Window, OBJID_CLIENT, IID_IAccessible,
                                         reinterpret_cast<void**>(&standard))))
        return 0;
    TRoleProxy* proxy = new TRoleProxy(standard, Role);
    const LRESULT reference = LresultFromObject(IID_IAccessible, WParam, proxy);
    proxy->Release();
    return reference > 0 ? reference : 0;
}
