// What a screen reader reads of a window's client area, as it asks it: the object that
// AccessibleObjectFromWindow gives for OBJID_CLIENT, its role and name. Comparable and
// printable, so that a failure shows both sides.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "AccessibleAnswer.h"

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
    const AccessibleAnswer answer = AskAccessible(window);
    if (!answer.answered()) return std::nullopt;
    return AccessibleReading{answer.role, answer.name};
}
