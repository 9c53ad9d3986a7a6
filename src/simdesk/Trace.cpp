// The desktop's log: every shell call, every move or restack of a top-level window and every
// ShellExecuteA, each with its arguments and virtual time, and one readable line for each.
#include <cstdio>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

std::string rectText(const RECT& rect) {
    char text[64];
    std::snprintf(text, sizeof text, "(%d,%d,%d,%d)", static_cast<int>(rect.left),
                  static_cast<int>(rect.top), static_cast<int>(rect.right),
                  static_cast<int>(rect.bottom));
    return text;
}

const char* edgeName(UINT edge) {
    static constexpr const char* kEdges[] = {"left", "top", "right", "bottom"};
    return edge <= ABE_BOTTOM ? kEdges[edge] : "invalid";
}

// What each message takes and gives back; the rest of the record is not read.
std::string shellArguments(const ShellCall& call) {
    const APPBARDATA& in = call.before;
    const APPBARDATA& out = call.after;
    const std::string edge = std::string(" edge ") + edgeName(in.uEdge);
    switch (call.message) {
        case ABM_NEW:
            return " callback " + std::to_string(in.uCallbackMessage);
        case ABM_QUERYPOS:
        case ABM_SETPOS:
            return edge + " rc " + rectText(in.rc) + " -> " + std::to_string(call.result) +
                   ", rc " + rectText(out.rc);
        case ABM_GETTASKBARPOS:
            return " -> " + std::to_string(call.result) + ", rc " + rectText(out.rc) + " edge " +
                   edgeName(out.uEdge);
        case ABM_GETAUTOHIDEBAR:
            return edge + " -> " + std::to_string(call.result);
        case ABM_SETAUTOHIDEBAR:
            return edge + " lParam " + std::to_string(in.lParam) + " -> " +
                   std::to_string(call.result);
        default:
            return " -> " + std::to_string(call.result);
    }
}

std::string shellCallText(const TraceEntry& entry) {
    const char* name = shellMessageName(entry.shell.message);
    std::string text = "SHAppBarMessage(";
    text += name != nullptr ? name : std::to_string(entry.shell.message);
    text += ") " + entry.windowName;
    if (entry.shell.message == ABM_NEW || entry.shell.message == ABM_QUERYPOS ||
        entry.shell.message == ABM_SETPOS || entry.shell.message == ABM_GETTASKBARPOS ||
        entry.shell.message == ABM_GETAUTOHIDEBAR || entry.shell.message == ABM_SETAUTOHIDEBAR ||
        entry.shell.message == ABM_GETAUTOHIDEBAREX || entry.shell.message == ABM_SETAUTOHIDEBAREX)
        return text + shellArguments(entry.shell);
    return text + " -> " + std::to_string(entry.shell.result);
}

std::string windowChangeText(const TraceEntry& entry) {
    std::string text = entry.call + " " + entry.windowName + " " + rectText(entry.change.before) +
                       " -> " + rectText(entry.change.after);
    if (entry.change.restacked) text += " after " + entry.insertAfterName;
    return text;
}

}  // namespace

const char* shellMessageName(DWORD message) {
    static constexpr const char* kNames[] = {"ABM_NEW",
                                             "ABM_REMOVE",
                                             "ABM_QUERYPOS",
                                             "ABM_SETPOS",
                                             "ABM_GETSTATE",
                                             "ABM_GETTASKBARPOS",
                                             "ABM_ACTIVATE",
                                             "ABM_GETAUTOHIDEBAR",
                                             "ABM_SETAUTOHIDEBAR",
                                             "ABM_WINDOWPOSCHANGED",
                                             "ABM_SETSTATE",
                                             "ABM_GETAUTOHIDEBAREX",
                                             "ABM_SETAUTOHIDEBAREX"};
    return message <= ABM_SETAUTOHIDEBAREX ? kNames[message] : nullptr;
}

std::string TraceEntry::text() const {
    std::string line = std::to_string(time) + " ms ";
    switch (kind) {
        case Kind::shellCall:
            return line + shellCallText(*this);
        case Kind::windowChange:
            return line + windowChangeText(*this);
        case Kind::shellExecute:
            return line + "ShellExecuteA \"" + executed + "\"";
    }
    return line;
}

// By caption in double quotes, else by class; the stacking places by their Win32 names.
std::string windowName(const State& state, HWND window) {
    if (window == HWND_TOP) return "HWND_TOP";
    if (window == HWND_BOTTOM) return "HWND_BOTTOM";
    if (window == HWND_TOPMOST) return "HWND_TOPMOST";
    if (window == HWND_NOTOPMOST) return "HWND_NOTOPMOST";
    const Window* found = state.find(window);
    if (found == nullptr) {
        char text[32];
        std::snprintf(text, sizeof text, "window %p", static_cast<void*>(window));
        return text;
    }
    if (!found->text.empty()) return "\"" + found->text + "\"";
    return state.classes[found->classIndex].name;
}

// The oldest half is dropped at once when the log holds twice what it keeps, so that each
// entry is moved about once and the storage, once grown, is reused.
void logEntry(State& state, TraceEntry entry) {
    entry.time = state.now;
    for (const auto& listener : state.listeners) listener(entry);
    if (state.traceKept == 0) return;
    if (state.trace.size() >= 2 * state.traceKept) {
        const auto dropped = static_cast<std::ptrdiff_t>(state.trace.size() - state.traceKept);
        state.trace.erase(state.trace.begin(), state.trace.begin() + dropped);
    }
    state.trace.push_back(std::move(entry));
}

const std::vector<TraceEntry>& Desktop::trace() const {
    return state_->trace;
}
void Desktop::clearTrace() {
    state_->trace.clear();
}
void Desktop::onTrace(std::function<void(const TraceEntry&)> listener) {
    state_->listeners.push_back(std::move(listener));
}

}  // namespace simdesk
