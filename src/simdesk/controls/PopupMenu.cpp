// CreatePopupMenu, AppendMenuA, TrackPopupMenu and DestroyMenu, and the table of menus.
//
// TrackPopupMenu is not modal on this desktop: it opens the menu window and returns at once;
// the chosen item arrives later as WM_COMMAND posted to the owner window, and a press outside
// the menu closes it without one.
#include <string>

#include "simdesk/controls/ControlWindow.h"
#include "simdesk/controls/Menus.h"

namespace simdesk::controls {
namespace {

constexpr uint32_t kIndexBits = 16;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;

uintptr_t valueOf(HMENU menu) {
    return reinterpret_cast<uintptr_t>(menu);
}

}  // namespace

MenuTable& MenuTable::instance() {
    static MenuTable table;
    return table;
}

// Index + 1 in the low bits (a handle is never 0), the slot's generation above them.
HMENU MenuTable::add() {
    uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.live = true;
    slot.items.clear();
    const uintptr_t value = (uintptr_t{slot.generation} << kIndexBits) | (index + 1);
    return reinterpret_cast<HMENU>(value);
}

std::vector<MenuItem>* MenuTable::find(HMENU menu) {
    const uintptr_t value = valueOf(menu);
    const uintptr_t low = value & kIndexMask;
    if (low == 0 || low > slots_.size()) return nullptr;
    Slot& slot = slots_[low - 1];
    if (!slot.live || (value >> kIndexBits) != slot.generation) return nullptr;
    return &slot.items;
}

bool MenuTable::remove(HMENU menu) {
    if (find(menu) == nullptr) return false;
    const auto index = static_cast<uint32_t>((valueOf(menu) & kIndexMask) - 1);
    Slot& slot = slots_[index];
    slot.live = false;
    slot.items.clear();
    slot.generation = (slot.generation + 1) & 0xFFFF;
    free_.push_back(index);
    return true;
}

}  // namespace simdesk::controls

using simdesk::notImplemented;
using simdesk::controls::MenuItem;
using simdesk::controls::MenuTable;

namespace {

constexpr UINT kMenuItemFlags = MF_STRING | MF_SEPARATOR | MF_GRAYED;
constexpr UINT kTrackFlags = TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_NONOTIFY;

}  // namespace

HMENU WINAPI CreatePopupMenu(void) {
    return MenuTable::instance().add();
}

BOOL WINAPI AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem) {
    if (uFlags & ~kMenuItemFlags) {
        notImplemented("AppendMenuA", "item flags " + std::to_string(uFlags) +
                                          " (strings, separators and grayed items only)");
    }
    std::vector<MenuItem>* items = MenuTable::instance().find(hMenu);
    if (items == nullptr) return FALSE;
    MenuItem item;
    item.flags = uFlags;
    item.id = uIDNewItem;
    if ((uFlags & MF_SEPARATOR) == 0 && lpNewItem != nullptr) item.text = lpNewItem;
    items->push_back(item);
    return TRUE;
}

BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int /*nReserved*/, HWND hWnd,
                           const RECT* /*prcRect: ignored, as on Windows*/) {
    if (uFlags & TPM_RETURNCMD) {
        notImplemented("TrackPopupMenu",
                       "TPM_RETURNCMD (menus are not modal here: the choice is posted as "
                       "WM_COMMAND)");
    }
    if (uFlags & ~kTrackFlags) {
        notImplemented("TrackPopupMenu", "flags " + std::to_string(uFlags) +
                                             " (left alignment, the right button and no "
                                             "notifications only)");
    }
    MenuTable& table = MenuTable::instance();
    const std::vector<MenuItem>* items = table.find(hMenu);
    if (items == nullptr || items->empty() || IsWindow(hWnd) == FALSE) return FALSE;
    // One menu at a time: a new one closes the one still open.
    const HWND open = simdesk::controls::findMenuWindow();
    if (open != nullptr) simdesk::controls::closeMenuWindow(open);
    const HWND window = simdesk::controls::openMenuWindow(hMenu, uFlags, POINT{x, y}, hWnd);
    return window != nullptr ? TRUE : FALSE;
}

BOOL WINAPI DestroyMenu(HMENU hMenu) {
    MenuTable& table = MenuTable::instance();
    if (table.find(hMenu) == nullptr) return FALSE;
    // The open menu window reads its items from the table; it closes with its menu.
    const HWND open = simdesk::controls::findMenuWindow();
    if (open != nullptr && simdesk::controls::menuOfWindow(open) == hMenu) {
        simdesk::controls::closeMenuWindow(open);
    }
    table.remove(hMenu);
    return TRUE;
}
