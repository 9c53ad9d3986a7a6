// The shell's calls: SHAppBarMessage (answered by the desktop toolbar service and logged
// with the record before and after), ShellExecuteA (recorded, never run), and the work area.
#include "simdesk/DesktopState.h"

namespace simdesk {

const AppBarService& Desktop::shell() const {
    return state_->shell;
}
RECT Desktop::workArea() const {
    return state_->shell.workArea();
}
const std::vector<ShellExecution>& Desktop::shellExecuted() const {
    return state_->executed;
}

}  // namespace simdesk

using simdesk::currentState;

UINT_PTR WINAPI SHAppBarMessage(DWORD dwMessage, PAPPBARDATA pData) {
    simdesk::State& state = currentState();
    if (!simdesk::tracing(state)) return state.shell.message(dwMessage, pData);
    simdesk::TraceEntry entry;
    entry.kind = simdesk::TraceEntry::Kind::shellCall;
    entry.call = "SHAppBarMessage";
    entry.shell.message = dwMessage;
    if (pData != nullptr) {
        entry.shell.before = *pData;
        entry.windowName =
            pData->hWnd != nullptr ? simdesk::windowName(state, pData->hWnd) : "no window";
    }
    const UINT_PTR result = state.shell.message(dwMessage, pData);
    entry.shell.result = result;
    if (pData != nullptr) entry.shell.after = *pData;
    simdesk::logEntry(state, std::move(entry));
    return result;
}

// The file is what would be opened with its default handler; nothing is run. 42 is a
// success, as every answer above 32 is.
namespace {

std::optional<std::string> optionalText(LPCSTR text) {
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

}  // namespace

HINSTANCE WINAPI ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters,
                               LPCSTR lpDirectory, INT nShowCmd) {
    simdesk::State& state = currentState();
    const std::string file = lpFile != nullptr ? lpFile : "";
    state.executed.push_back(simdesk::ShellExecution{hwnd, optionalText(lpOperation), file,
                                                     optionalText(lpParameters),
                                                     optionalText(lpDirectory), nShowCmd});
    simdesk::TraceEntry entry;
    entry.kind = simdesk::TraceEntry::Kind::shellExecute;
    entry.call = "ShellExecuteA";
    entry.executed = file;
    simdesk::logEntry(state, std::move(entry));
    return reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(42));
}

BOOL WINAPI SystemParametersInfoA(UINT uiAction, UINT uiParam, PVOID pvParam, UINT) {
    if (uiAction == SPI_GETHIGHCONTRAST)
        return simdesk::highContrastParameters(currentState(), uiParam, pvParam);
    if (uiAction != SPI_GETWORKAREA)
        simdesk::notImplemented("SystemParametersInfoA", "action " + std::to_string(uiAction));
    if (pvParam == nullptr) return FALSE;
    *static_cast<RECT*>(pvParam) = currentState().shell.workArea();
    return TRUE;
}
