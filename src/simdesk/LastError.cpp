// The last error of the calls that set one: so far only the hot keys' (HotKeys.cpp). Like
// Windows, a call that succeeds leaves it as it was.
#include "simdesk/DesktopState.h"

DWORD WINAPI GetLastError(void) {
    return simdesk::currentState().lastError;
}
