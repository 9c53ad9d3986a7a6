// What a screen reader reads of a window's client area, as it asks it: the object that
// AccessibleObjectFromWindow gives for OBJID_CLIENT, its role and name. Comparable and
// printable, so that a failure shows both sides.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/winapi.h"

struct AccessibleReading {
    LONG role = 0;
    std::string name;  // ASCII, as the windows' texts here are
    bool operator==(const AccessibleReading&) const = default;
};

inline void PrintTo(const AccessibleReading& reading, std::ostream* os) {
    *os << "{role 0x" << std::hex << reading.role << std::dec << ", \"" << reading.name << "\"}";
}

// Nothing when the object cannot be had or a question fails.
inline std::optional<AccessibleReading> ReadAccessible(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return std::nullopt;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VariantInit(&role);
    BSTR name = nullptr;
    const bool answered = SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4 &&
                          SUCCEEDED(object->get_accName(self, &name));
    object->Release();
    std::optional<AccessibleReading> reading;
    if (answered) {
        reading = AccessibleReading{role.lVal, {}};
        for (UINT i = 0; i < SysStringLen(name); ++i) reading->name += static_cast<char>(name[i]);
    }
    VariantClear(&role);
    SysFreeString(name);
    return reading;
}
