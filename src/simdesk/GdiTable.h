// The GDI's objects and device contexts, kept in tables and named by handles of our own:
// a kind tag, a generation and a table index packed into the handle's value, so that a
// handle of the wrong kind, a deleted one or a stale one is recognised and refused as GDI
// refuses it. Internal to the GDI functions (Gdi*.cpp, SysColors.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/winapi.h"
#include "simdesk/Raster.h"
#include "simdesk/Unimplemented.h"

namespace simdesk {

enum class GdiKind : uint32_t { pen = 1, brush = 2, font = 3, dc = 4, region = 5 };

struct PenData {
    int style = PS_SOLID;
    int width = 1;
    Pixel color = 0;
};

struct BrushData {
    bool hollow = false;
    Pixel color = 0;
};

struct GdiObject {
    GdiKind kind = GdiKind::pen;
    bool stock = false;          // stock and system-colour objects are never deleted
    bool deletePending = false;  // deleted while selected: goes when no DC holds it
    int selections = 0;          // how many DCs hold it
    PenData pen;
    BrushData brush;
    FontSpec font;
    RECT region{};  // a rectangular region, the only kind there is here
};

struct DcState {
    Surface* surface = nullptr;
    POINT origin{};
    RECT clip{};
    std::vector<std::string>* textsDrawn = nullptr;
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    POINT position{};  // logical coordinates
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF backgroundColor = RGB(255, 255, 255);
    int backgroundMode = OPAQUE;
};

// Process-wide, as GDI's stock objects are shared by every program of a Windows session.
class GdiTable {
  public:
    static GdiTable& instance();

    HGDIOBJ add(const GdiObject& object);
    // nullptr for a handle that is not a live object of that kind.
    GdiObject* find(HGDIOBJ handle, GdiKind kind);
    GdiObject* find(HGDIOBJ handle);
    // An object a DC holds, which may be waiting for deletion; never nullptr for one.
    GdiObject& held(HGDIOBJ handle);
    // Deletes at once, or when the last DC lets go of it. False for a handle not live.
    bool remove(HGDIOBJ handle);
    void select(HGDIOBJ handle);
    void deselect(HGDIOBJ handle);

    // GetStockObject's objects by their index; nullptr for an index with none.
    HGDIOBJ stock(int index) const;
    // GetSysColorBrush's brushes by colour index; nullptr for an index with none.
    HGDIOBJ systemColorBrush(int index) const;
    // Gives those brushes the colours of the scheme now in place, as Windows' follow a change.
    void recolorSystemBrushes();

    HDC openDc(const DcState& state);
    DcState* findDc(HDC dc);
    void closeDc(HDC dc);

    // Counted as the work is done: device contexts opened, SelectObject calls, objects made
    // (stock objects aside).
    uint64_t contextsOpened = 0;
    uint64_t selections = 0;
    uint64_t objectsMade = 0;

  private:
    GdiTable();

    template <class Entry>
    struct Slot {
        Entry entry;
        uint32_t generation = 0;
        bool live = false;
    };

    template <class Entry>
    static uintptr_t place(std::vector<Slot<Entry>>& slots, std::vector<uint32_t>& freeSlots,
                           const Entry& entry, GdiKind kind);
    void makeStockObjects();

    std::vector<Slot<GdiObject>> objects_;
    std::vector<uint32_t> freeObjects_;
    std::vector<Slot<DcState>> dcs_;
    std::vector<uint32_t> freeDcs_;
    std::vector<HGDIOBJ> stock_;
    std::vector<HGDIOBJ> systemColorBrushes_;
};

// The DC's objects and coordinates, for the GDI functions (Gdi.cpp).
DcState* findDc(HDC dc);
const PenData& selectedPen(const DcState& dc);
const BrushData& selectedBrush(const DcState& dc);
const FontSpec& selectedFont(const DcState& dc);
POINT toSurface(const DcState& dc, POINT logical);
RECT toSurface(const DcState& dc, const RECT& logical);
// A COLORREF as a pixel; palette-relative colours are refused by name of `call`.
Pixel colorPixel(const char* call, COLORREF color);

// The colour of a COLOR_ index in the scheme now in place (the classic one, or a high-contrast
// one), and whether the index has one.
bool systemColor(int index, COLORREF& color);

}  // namespace simdesk
