// Pop-up menus of the simulated desktop: the menus that CreatePopupMenu makes, kept in a table
// and named by handles of our own, and the menu window ("#32768") that TrackPopupMenu opens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/winapi.h"

namespace simdesk::controls {

struct MenuItem {
    UINT flags = MF_STRING;
    UINT_PTR id = 0;
    std::string text;

    bool separator() const { return (flags & MF_SEPARATOR) != 0; }
    bool grayed() const { return (flags & MF_GRAYED) != 0; }
    bool choosable() const { return !separator() && !grayed(); }
};

// Process-wide, as USER's menus belong to the program rather than to a window: a handle packs
// a table index and a generation, so that a destroyed or made-up handle is refused as USER
// refuses it.
class MenuTable {
  public:
    static MenuTable& instance();

    HMENU add();
    std::vector<MenuItem>* find(HMENU menu);  // nullptr for a handle that is not live
    bool remove(HMENU menu);

  private:
    MenuTable() = default;

    struct Slot {
        std::vector<MenuItem> items;
        uint32_t generation = 0;
        bool live = false;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

// Opens the menu window at (x, y), kept on the screen, owned by `owner`, with the capture.
HWND openMenuWindow(HMENU menu, UINT flags, POINT at, HWND owner);
void closeMenuWindow(HWND window);
// The menu window open on the current desktop, or nullptr: there is one at a time, as menus
// are modal on Windows. Found among the top-level windows, so that nothing outlives a desktop.
HWND findMenuWindow();
HMENU menuOfWindow(HWND window);  // the menu a menu window shows

}  // namespace simdesk::controls
