// A screen reader's first question of a window, as it asks it: the object that
// AccessibleObjectFromWindow gives for the client area (OBJID_CLIENT), then that object's role
// and name, with each call's result kept so that a caller can say which one failed. Shared by
// the tests on the simulated desktop, the probe and the end-to-end suite's reader under Wine.
#pragma once

#include <string>

#include "platform/winapi.h"

struct AccessibleAnswer {
    HRESULT found = E_FAIL;
    HRESULT roleResult = E_FAIL;
    HRESULT nameResult = E_FAIL;
    VARTYPE roleType = VT_EMPTY;
    LONG role = 0;     // only when roleType is VT_I4
    std::string name;  // ASCII, as the windows' texts here are

    bool answered() const {
        return SUCCEEDED(found) && SUCCEEDED(roleResult) && roleType == VT_I4 &&
               SUCCEEDED(nameResult);
    }
};

inline AccessibleAnswer AskAccessible(HWND window) {
    AccessibleAnswer answer;
    IAccessible* object = nullptr;
    answer.found = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                              IID_IAccessible, reinterpret_cast<void**>(&object));
    if (FAILED(answer.found)) return answer;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VariantInit(&role);
    BSTR name = nullptr;
    answer.roleResult = object->get_accRole(self, &role);
    answer.nameResult = object->get_accName(self, &name);
    object->Release();
    answer.roleType = role.vt;
    if (role.vt == VT_I4) answer.role = role.lVal;
    for (UINT i = 0; i < SysStringLen(name); ++i) answer.name += static_cast<char>(name[i]);
    VariantClear(&role);
    SysFreeString(name);
    return answer;
}
