// The tables behind GDI handles: objects and device contexts, their handle values, and the
// stock and system-colour objects made once for the process.
#include "simdesk/GdiTable.h"

#include <stdexcept>

namespace simdesk {

namespace {

// A handle's value: kind in bits 28 to 31, generation in bits 16 to 27, slot index below.
// Every value is at least 0x10000000, so none collides with the (HBRUSH)(COLOR_x + 1)
// values that FillRect and window classes take for system-colour brushes.
constexpr uint32_t kIndexBits = 16;
constexpr uint32_t kGenerationMask = 0xFFF;
constexpr uint32_t kMaxSlots = 1u << kIndexBits;

uintptr_t encode(GdiKind kind, uint32_t generation, uint32_t index) {
    return (uintptr_t{static_cast<uint32_t>(kind)} << 28) |
           (uintptr_t{generation & kGenerationMask} << kIndexBits) | index;
}

struct Decoded {
    GdiKind kind;
    uint32_t generation;
    uint32_t index;
};

Decoded decode(const void* handle) {
    const auto value = reinterpret_cast<uintptr_t>(handle);
    return Decoded{static_cast<GdiKind>((value >> 28) & 0xF),
                   static_cast<uint32_t>((value >> kIndexBits) & kGenerationMask),
                   static_cast<uint32_t>(value & (kMaxSlots - 1))};
}

template <class Slot>
Slot* lookUp(std::vector<Slot>& slots, const void* handle, GdiKind kind) {
    if (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(handle)) >> 32 != 0) return nullptr;
    const Decoded decoded = decode(handle);
    if (decoded.kind != kind || decoded.index >= slots.size()) return nullptr;
    Slot& slot = slots[decoded.index];
    if (!slot.live || (slot.generation & kGenerationMask) != decoded.generation) return nullptr;
    return &slot;
}

template <class Slot>
void release(std::vector<Slot>& slots, std::vector<uint32_t>& freeSlots, const void* handle) {
    const uint32_t index = decode(handle).index;
    slots[index].live = false;
    ++slots[index].generation;  // the old handle now names nothing
    freeSlots.push_back(index);
}

GdiObject stockBrush(COLORREF color, bool hollow = false) {
    GdiObject object;
    object.kind = GdiKind::brush;
    object.stock = true;
    object.brush = BrushData{hollow, pixelFromColorref(color)};
    return object;
}

GdiObject stockPen(int style, COLORREF color) {
    GdiObject object;
    object.kind = GdiKind::pen;
    object.stock = true;
    object.pen = PenData{style, 1, pixelFromColorref(color)};
    return object;
}

GdiObject stockFont(int height, bool bold, const char* face) {
    GdiObject object;
    object.kind = GdiKind::font;
    object.stock = true;
    object.font = FontSpec{height, bold, face};
    return object;
}

}  // namespace

GdiTable& GdiTable::instance() {
    static GdiTable table;
    return table;
}

GdiTable::GdiTable() {
    makeStockObjects();
}

// The stock fonts as Windows gives them at 96 pixels per inch: the bold "System" font with
// a 16-pixel cell, and "MS Sans Serif" at 8 points for the variable-pitch and GUI fonts.
void GdiTable::makeStockObjects() {
    stock_.assign(DEFAULT_GUI_FONT + 1, nullptr);
    stock_[WHITE_BRUSH] = add(stockBrush(RGB(255, 255, 255)));
    stock_[LTGRAY_BRUSH] = add(stockBrush(RGB(192, 192, 192)));
    stock_[GRAY_BRUSH] = add(stockBrush(RGB(128, 128, 128)));
    stock_[DKGRAY_BRUSH] = add(stockBrush(RGB(64, 64, 64)));
    stock_[BLACK_BRUSH] = add(stockBrush(RGB(0, 0, 0)));
    stock_[NULL_BRUSH] = add(stockBrush(0, true));
    stock_[WHITE_PEN] = add(stockPen(PS_SOLID, RGB(255, 255, 255)));
    stock_[BLACK_PEN] = add(stockPen(PS_SOLID, RGB(0, 0, 0)));
    stock_[NULL_PEN] = add(stockPen(PS_NULL, 0));
    stock_[SYSTEM_FONT] = add(stockFont(16, true, "System"));
    stock_[ANSI_VAR_FONT] = add(stockFont(-11, false, "MS Sans Serif"));
    stock_[DEFAULT_GUI_FONT] = add(stockFont(-11, false, "MS Sans Serif"));

    for (int index = 0;; ++index) {
        COLORREF color = 0;
        if (!systemColor(index, color)) break;
        systemColorBrushes_.push_back(add(stockBrush(color)));
    }
}

template <class Entry>
uintptr_t GdiTable::place(std::vector<Slot<Entry>>& slots, std::vector<uint32_t>& freeSlots,
                          const Entry& entry, GdiKind kind) {
    uint32_t index = 0;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        if (slots.size() >= kMaxSlots)
            throw std::runtime_error("simdesk: too many GDI objects (are they ever deleted?)");
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].entry = entry;
    slots[index].live = true;
    return encode(kind, slots[index].generation, index);
}

HGDIOBJ GdiTable::add(const GdiObject& object) {
    if (!object.stock) ++objectsMade;
    return reinterpret_cast<HGDIOBJ>(place(objects_, freeObjects_, object, object.kind));
}

GdiObject* GdiTable::find(HGDIOBJ handle, GdiKind kind) {
    auto* slot = lookUp(objects_, handle, kind);
    if (slot == nullptr || slot->entry.kind != kind || slot->entry.deletePending) return nullptr;
    return &slot->entry;
}

GdiObject* GdiTable::find(HGDIOBJ handle) {
    return find(handle, decode(handle).kind);
}

bool GdiTable::remove(HGDIOBJ handle) {
    GdiObject* object = find(handle);
    if (object == nullptr) return false;
    if (object->stock) return true;  // deleting a stock object is allowed and does nothing
    if (object->selections > 0) {
        object->deletePending = true;
        return true;
    }
    release(objects_, freeObjects_, handle);
    return true;
}

void GdiTable::select(HGDIOBJ handle) {
    if (GdiObject* object = find(handle)) ++object->selections;
}

GdiObject& GdiTable::held(HGDIOBJ handle) {
    auto* slot = lookUp(objects_, handle, decode(handle).kind);
    if (slot == nullptr) throw std::logic_error("simdesk: a DC holds a GDI object that is gone");
    return slot->entry;
}

void GdiTable::deselect(HGDIOBJ handle) {
    GdiObject& object = held(handle);
    --object.selections;
    if (object.deletePending && object.selections == 0) release(objects_, freeObjects_, handle);
}

HGDIOBJ GdiTable::stock(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= stock_.size()) return nullptr;
    return stock_[static_cast<size_t>(index)];
}

void GdiTable::recolorSystemBrushes() {
    for (size_t index = 0; index < systemColorBrushes_.size(); ++index) {
        COLORREF color = 0;
        systemColor(static_cast<int>(index), color);
        find(systemColorBrushes_[index], GdiKind::brush)->brush.color = pixelFromColorref(color);
    }
}

HGDIOBJ GdiTable::systemColorBrush(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= systemColorBrushes_.size()) return nullptr;
    return systemColorBrushes_[static_cast<size_t>(index)];
}

HDC GdiTable::openDc(const DcState& state) {
    const uintptr_t value = place(dcs_, freeDcs_, state, GdiKind::dc);
    ++contextsOpened;
    select(state.pen);
    select(state.brush);
    select(state.font);
    return reinterpret_cast<HDC>(value);
}

DcState* GdiTable::findDc(HDC dc) {
    auto* slot = lookUp(dcs_, dc, GdiKind::dc);
    return slot != nullptr ? &slot->entry : nullptr;
}

void GdiTable::closeDc(HDC dc) {
    DcState* state = findDc(dc);
    if (state == nullptr) return;
    const DcState closing = *state;
    release(dcs_, freeDcs_, dc);
    deselect(closing.pen);
    deselect(closing.brush);
    deselect(closing.font);
}

}  // namespace simdesk
