// The shared rig of the component's tests: making the bar form, driving it, reading the log.
#include "SlidockRig.h"

#include <algorithm>

namespace slidocktest {

std::string ShellCallName(DWORD message, LPARAM lParam) {
    const char* known = simdesk::shellMessageName(message);
    std::string name = known != nullptr ? known : "ABM_?";
    if (message == ABM_SETAUTOHIDEBAR || message == ABM_SETAUTOHIDEBAREX) {
        name += " " + std::to_string(lParam);
    }
    return name;
}

RigOptions OnSide(TScreenSide side, bool autoHide) {
    RigOptions options;
    options.setup = [side, autoHide](TSlidock& bar) {
        bar.SetScreenSide(side);
        bar.SetAutoHide(autoHide);
    };
    return options;
}

RigOptions DraggedBar(TScreenSide side) {
    RigOptions options;
    options.desktop.taskbar = simdesk::Taskbar{ABE_BOTTOM, 30, false, true, nullptr};
    options.setup = [side](TSlidock& bar) {
        bar.SetScreenSide(side);
        bar.SetAutoHide(false);
        bar.SetWidthOnDesktop(80);
        bar.SetHeightOnDesktop(160);
    };
    return options;
}

BarRig::BarRig(RigOptions options) : desktop(options.desktop) {
    form = std::make_unique<TForm>(nullptr);
    form->SetBorderStyle(bsNone);
    form->SetOnPaint(TNotifyEvent(&events, &Recorder::Paint));
    if (options.beforeBar) options.beforeBar(*form);
    bar = new TSlidock(form.get());
    if (options.setup) options.setup(*bar);
    if (options.listen) {
        bar->SetOnStateChanged(TStateChanged(&events, &Recorder::StateChanged));
        bar->SetOnOpened(TNotifyEvent(&events, &Recorder::Opened));
        bar->SetOnClosed(TNotifyEvent(&events, &Recorder::Closed));
    }
    window_ = form->Handle();
    desktop.clearTrace();
}

HWND BarRig::formWindow() const {
    return window_;
}

BarRig::~BarRig() {
    form.reset();
    if (other_ != nullptr) desktop.closeOtherWindow(other_);
}

RECT BarRig::rect() {
    return desktop.info(window())->rect;
}

bool BarRig::topmost() {
    return desktop.info(window())->topmost;
}

int BarRig::zIndexOf(HWND handle) {
    int index = 0;
    for (const simdesk::WindowInfo& info : desktop.topLevelWindows()) {
        if (!info.visible) continue;
        if (info.handle == handle) return index;
        ++index;
    }
    return -1;
}

void BarRig::show() {
    shownAt_ = desktop.now();
    form->Show();
    desktop.advance(100);
}

HWND BarRig::otherWindow() {
    if (other_ == nullptr) other_ = desktop.openOtherWindow("Other", RECT{300, 300, 500, 400});
    return other_;
}

void BarRig::deactivate() {
    desktop.activateOtherWindow(otherWindow());
}

void BarRig::untilWatchTick() {
    const uint64_t since = (desktop.now() - shownAt_) % 500;
    desktop.advance(500 - since);
}

void BarRig::letItClose() {
    deactivate();
    desktop.movePointer(512, 384);
    untilWatchTick();
    desktop.advance(200);
    desktop.clearTrace();
}

// The auto-hide query goes with a record of its own, without a window.
bool BarRig::fromThisBar(const simdesk::TraceEntry& entry) const {
    return entry.kind == simdesk::TraceEntry::Kind::shellCall &&
           (entry.shell.before.hWnd == formWindow() || entry.shell.before.hWnd == nullptr);
}

std::vector<std::string> BarRig::shellCalls(bool withNotices) const {
    std::vector<std::string> calls;
    for (const simdesk::TraceEntry& entry : desktop.trace()) {
        if (!fromThisBar(entry)) continue;
        const DWORD message = entry.shell.message;
        if (!withNotices && (message == ABM_WINDOWPOSCHANGED || message == ABM_ACTIVATE)) continue;
        calls.push_back(ShellCallName(message, entry.shell.before.lParam));
    }
    return calls;
}

std::optional<simdesk::ShellCall> BarRig::lastShellCall(DWORD message) const {
    std::optional<simdesk::ShellCall> found;
    for (const simdesk::TraceEntry& entry : desktop.trace()) {
        if (fromThisBar(entry) && entry.shell.message == message) {
            found = entry.shell;
        }
    }
    return found;
}

std::vector<RECT> BarRig::moves() const {
    std::vector<RECT> rects;
    const HWND handle = formWindow();
    for (const simdesk::TraceEntry& entry : desktop.trace()) {
        if (entry.kind != simdesk::TraceEntry::Kind::windowChange) continue;
        if (entry.change.window != handle || entry.change.after == entry.change.before) continue;
        rects.push_back(entry.change.after);
    }
    return rects;
}

std::vector<HWND> BarRig::restacks() const {
    std::vector<HWND> where;
    const HWND handle = formWindow();
    for (const simdesk::TraceEntry& entry : desktop.trace()) {
        if (entry.kind != simdesk::TraceEntry::Kind::windowChange) continue;
        if (entry.change.window == handle && entry.change.restacked) {
            where.push_back(entry.change.insertAfter);
        }
    }
    return where;
}

namespace {

std::string PlaceName(HWND insertAfter) {
    if (insertAfter == HWND_TOPMOST) return "TOPMOST";
    if (insertAfter == HWND_BOTTOM) return "BOTTOM";
    if (insertAfter == HWND_TOP) return "TOP";
    if (insertAfter == HWND_NOTOPMOST) return "NOTOPMOST";
    return "after a window";
}

std::string RectText(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

}  // namespace

std::vector<std::string> BarRig::journal() const {
    std::vector<std::string> lines;
    const HWND handle = formWindow();
    for (const simdesk::TraceEntry& entry : desktop.trace()) {
        if (fromThisBar(entry)) {
            const DWORD message = entry.shell.message;
            if (message == ABM_WINDOWPOSCHANGED || message == ABM_ACTIVATE) continue;
            lines.push_back(ShellCallName(message, entry.shell.before.lParam));
        } else if (entry.kind == simdesk::TraceEntry::Kind::windowChange &&
                   entry.change.window == handle) {
            if (!(entry.change.after == entry.change.before)) {
                lines.push_back("move " + RectText(entry.change.after));
            }
            if (entry.change.restacked) {
                lines.push_back("restack " + PlaceName(entry.change.insertAfter));
            }
        }
    }
    return lines;
}

int BarRig::windowCalls(const std::string& call) const {
    int count = 0;
    for (const simdesk::TraceEntry& entry : desktop.trace()) {
        if (entry.kind == simdesk::TraceEntry::Kind::windowChange &&
            entry.change.window == formWindow() && entry.call == call) {
            ++count;
        }
    }
    return count;
}

std::optional<RECT> BarRig::placedRect() const {
    std::optional<RECT> placed;
    bool claimed = false;
    const HWND handle = formWindow();
    for (const simdesk::TraceEntry& entry : desktop.trace()) {
        if (entry.kind == simdesk::TraceEntry::Kind::shellCall &&
            entry.shell.message == ABM_SETPOS && entry.shell.before.hWnd == handle) {
            claimed = true;
        } else if (claimed && entry.kind == simdesk::TraceEntry::Kind::windowChange &&
                   entry.change.window == handle && entry.call == "MoveWindow") {
            placed = entry.change.after;
            claimed = false;
        }
    }
    return placed;
}

std::optional<RECT> BarRig::claim() {
    for (const simdesk::AppBarService::Bar& registered : desktop.shell().bars()) {
        if (registered.window == window() && registered.claimed) return registered.claim;
    }
    return std::nullopt;
}

}  // namespace slidocktest
