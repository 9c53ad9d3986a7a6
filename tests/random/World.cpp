// The world around the bar, shared by both programs: the taskbar, other toolbars, other
// programs' ordinary, maximized and full-screen windows.
#include "World.h"

#include "DragWatch.h"

#include <algorithm>
#include <string>

namespace randomsession {

World::~World() = default;

// Clearing both lists together keeps `fullScreen_` matched to `windows_` entry by entry. The
// handles in `windows_` are plain values, so emptying the list without the loop would leave those
// windows open on the desktop.
void World::CloseOthers() {
    toolbars_.clear();
    for (HWND window : windows_) desktop.closeOtherWindow(window);
    windows_.clear();
    fullScreen_.clear();
}

// Counts a full-screen window as long as it is open, whether or not it is the active one; with no
// windows the answer is false.
bool World::FullScreenOpen() const {
    return std::find(fullScreen_.begin(), fullScreen_.end(), true) != fullScreen_.end();
}

Violations World::TakeNoticed() {
    Violations noticed = std::move(noticed_);
    // A moved-from vector has no promised content, so the clear makes sure that each violation is
    // handed out once.
    noticed_.clear();
    return noticed;
}

// Returns false for a verb it does not handle, so that an overriding world can tell which actions
// are left to it.
bool World::Perform(const Action& x) {
    switch (x.verb) {
        case Verb::taskbar:
            desktop.setTaskbar(
                simdesk::Taskbar{static_cast<UINT>(x.a), x.b, x.c != 0, x.d != 0, nullptr});
            return true;
        case Verb::screenSize:
            desktop.setScreenSize(x.a, x.b);
            return true;
        case Verb::restartShell:
            desktop.restartShell();
            return true;
        case Verb::contrast:
            desktop.setHighContrast(
                x.a == 0 ? std::nullopt
                         : std::optional(x.a == 1 ? simdesk::HighContrastScheme::black
                                                  : simdesk::HighContrastScheme::white));
            return true;
        case Verb::noTaskbar:
            desktop.setTaskbar(std::nullopt);
            return true;
        case Verb::addToolbar: {
            auto other = std::make_unique<OtherToolbar>();
            other->form.SetBorderStyle(bsNone);
            other->bar = new TSlidock(&other->form);
            other->bar->SetScreenSide(static_cast<TScreenSide>(x.a));
            other->bar->SetAutoHide(x.b != 0);
            // One number serves as both width and height, so the thickness is the same on
            // whichever edge the toolbar docks.
            other->bar->SetWidth(static_cast<uint16_t>(x.c));
            other->bar->SetHeight(static_cast<uint16_t>(x.c));
            other->form.Show();
            toolbars_.push_back(std::move(other));
            return true;
        }
        case Verb::removeToolbar:
            // The remainder maps any number onto an existing toolbar, so an action still applies
            // after shrinking has dropped earlier ones: 5 with three toolbars removes index 2. The
            // empty check also prevents a division by zero.
            if (!toolbars_.empty()) toolbars_.erase(toolbars_.begin() + x.a % toolbars_.size());
            return true;
        case Verb::openWindow: {
            const auto kind = static_cast<simdesk::OtherWindowKind>(x.a);
            const RECT rect{x.b, x.c, x.b + 200, x.c + 150};
            windows_.push_back(
                desktop.openOtherWindow("Other " + std::to_string(windows_.size()), rect, kind));
            fullScreen_.push_back(kind == simdesk::OtherWindowKind::fullScreen);
            return true;
        }
        case Verb::closeWindow:
            if (!windows_.empty()) {
                const size_t at = x.a % windows_.size();
                desktop.closeOtherWindow(windows_[at]);
                windows_.erase(windows_.begin() + at);
                // Must erase the same index as the line above, or later flags would describe the
                // wrong windows.
                fullScreen_.erase(fullScreen_.begin() + at);
            }
            return true;
        case Verb::activateWindow:
            if (!windows_.empty()) desktop.activateOtherWindow(windows_[x.a % windows_.size()]);
            return true;
        default:
            return false;
    }
}

Scene World::Look() const {
    Scene scene;
    scene.kind = Kind();
    scene.width = desktop.width();
    scene.height = desktop.height();
    const Subject subject = Bar();
    // The form and the component can go separately, so both are needed; otherwise `hasBar` stays
    // false and the bar's fields keep their defaults.
    if (subject.window != nullptr && subject.bar != nullptr) {
        scene.hasBar = true;
        scene.bar = desktop.info(subject.window).value().rect;
        scene.side = subject.bar->ScreenSide();
        scene.room = DropRoom(subject);
        scene.barWidth = subject.bar->Width();
        scene.barHeight = subject.bar->Height();
        scene.barWidthOnDesktop = subject.bar->WidthOnDesktop();
        scene.barHeightOnDesktop = subject.bar->HeightOnDesktop();
    }
    for (const simdesk::WindowInfo& window : desktop.topLevelWindows()) {
        if (!window.visible || window.className != "#32768") continue;  // an open pop-up menu
        const RECT& r = window.rect;
        // Centred across, 8 pixels below the top edge: a menu from 100 to 220 with its top at 50
        // gives (160, 58).
        scene.targets.push_back(POINT{(r.left + r.right) / 2, r.top + 8});
    }
    // Runs last, so an override sees the bar's fields filled in and adds its targets after the
    // menus.
    AddTargets(scene);
    return scene;
}

std::unique_ptr<World> MakeWorld(WorldKind kind, simdesk::Desktop& desktop) {
    if (kind == WorldKind::bar) return MakeBarWorld(desktop);
    // Both demonstration kinds share one world and differ only in this flag.
    return MakeDemoWorld(desktop, kind == WorldKind::remembering);
}

}  // namespace randomsession
