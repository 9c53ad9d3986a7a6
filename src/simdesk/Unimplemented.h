// The one place where the simulated desktop says what it does not do.
#pragma once

#include <string>

namespace simdesk {

// Every unsupported call, flag or index of the boundary ends here, with the call named, never
// as a silent no-op: throws std::logic_error "simdesk: <call> is not implemented: <what>".
[[noreturn]] void notImplemented(const char* call, const std::string& what);

}  // namespace simdesk
