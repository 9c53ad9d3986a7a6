// The one place where the simulated desktop says what it does not do: every unsupported call,
// flag or index ends here, with the call named, never as a silent no-op.
#include <stdexcept>

#include "simdesk/Unimplemented.h"

namespace simdesk {

void notImplemented(const char* call, const std::string& what) {
    throw std::logic_error(std::string("simdesk: ") + call + " is not implemented: " + what);
}

}  // namespace simdesk
