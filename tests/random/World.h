// A program on the simulated desktop that a random session acts on: the whole demonstration,
// or a bare bar form. Both share the world around the bar: the taskbar, other toolbars and
// other programs' windows.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Action.h"
#include "Invariants.h"
#include "forms/Forms.h"
#include "simdesk/Desktop.h"
#include "slidock/Slidock.h"

namespace randomsession {

// The demonstration runs as it starts by default, keeping nothing, or asked to remember the
// bar's settings between runs.
enum class WorldKind { bar, demo, remembering };

// What the generator aims at.
struct Scene {
    WorldKind kind = WorldKind::bar;
    int width = 0;
    int height = 0;
    bool hasBar = false;
    RECT bar{};  // the bar form's window
    TScreenSide side = ssLeft;
    RECT room{};        // the free area a drag of the bar reads
    int barWidth = 0;   // the bar's thickness on the left and right edges
    int barHeight = 0;  // and on the top and bottom
    int barWidthOnDesktop = 0;
    int barHeightOnDesktop = 0;
    std::vector<POINT> targets;   // controls worth a click: buttons, fields, boxes, menu items
    std::vector<POINT> fields;    // the edit fields among them
    std::optional<POINT> commit;  // the button that applies what the fields hold ("Apply")
};

class World {
  public:
    explicit World(simdesk::Desktop& screen) : desktop(screen) {}
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Runs the program and its message loop until it ends; the violations seen at its end.
    virtual Violations Run() = 0;
    // Asks the program to end, from inside its message loop.
    virtual void End() = 0;
    // Carries out an action that is not pointer, key or clock input; false if unknown here.
    virtual bool Perform(const Action& action);
    virtual WorldKind Kind() const = 0;
    virtual Subject Bar() const = 0;
    virtual Violations CheckSettled() const { return randomsession::CheckSettled(Bar()); }
    Scene Look() const;
    // Violations that the program's own handlers noticed as they ran.
    Violations TakeNoticed();

  protected:
    virtual void AddTargets(Scene&) const {}
    void Notice(Violation violation) { noticed_.push_back(std::move(violation)); }
    void CloseOthers();  // other toolbars and windows, before the desktop goes
    bool FullScreenOpen() const;

    simdesk::Desktop& desktop;

  private:
    // Another bar on the desktop, a form of its own with its own component.
    struct OtherToolbar {
        TForm form{nullptr};
        TSlidock* bar = nullptr;
    };
    std::vector<std::unique_ptr<OtherToolbar>> toolbars_;
    std::vector<HWND> windows_;
    std::vector<bool> fullScreen_;  // of each of those windows
    Violations noticed_;
};

std::unique_ptr<World> MakeBarWorld(simdesk::Desktop& desktop);
std::unique_ptr<World> MakeDemoWorld(simdesk::Desktop& desktop, bool remember);
std::unique_ptr<World> MakeWorld(WorldKind kind, simdesk::Desktop& desktop);

}  // namespace randomsession
