// Failed comparisons of settings show them as the file would hold them.
#pragma once

#include <ostream>

#include "demo/BarSettings.h"

inline void PrintTo(const TBarSettings& s, std::ostream* os) {
    *os << FormatBarSettings(s);
}
