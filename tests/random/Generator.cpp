// Weighted choice of gestures. Points are aimed where faults live: the bar and its strip,
// the screen edges and the thickness lines near them, the bar's buttons and the Options
// window's controls, and anywhere at all.
#include "Generator.h"

#include <algorithm>

namespace randomsession {

// splitmix64: small, fast and the same everywhere (the standard distributions are not).
uint64_t Generator::Bits() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int Generator::Below(int n) {
    return n <= 1 ? 0 : static_cast<int>(Bits() % static_cast<uint64_t>(n));
}

int Generator::Between(int low, int high) {
    return low + Below(high - low + 1);
}

bool Generator::Chance(int percent) {
    return Below(100) < percent;
}

POINT Generator::Anywhere(const Scene& s) {
    return POINT{Below(s.width), Below(s.height)};
}

// A point of the bar's window that lies on the screen, its strip included.
POINT Generator::OnBar(const Scene& s) {
    if (!s.hasBar) return Anywhere(s);
    const int left = std::clamp<int>(s.bar.left, 0, s.width - 1);
    const int right = std::clamp<int>(s.bar.right - 1, 0, s.width - 1);
    const int top = std::clamp<int>(s.bar.top, 0, s.height - 1);
    const int bottom = std::clamp<int>(s.bar.bottom - 1, 0, s.height - 1);
    return POINT{Between(std::min(left, right), std::max(left, right)),
                 Between(std::min(top, bottom), std::max(top, bottom))};
}

// On an edge, or a few pixels from it, or about a bar's thickness away (where a drag
// changes its mind between docking and floating).
POINT Generator::NearEdge(const Scene& s) {
    static const int offsets[] = {0, 0, 1, 2, 3, 10, 49, 50, 51, 80, 81, 160};
    const int offset = Pick(offsets);
    switch (Below(4)) {
        case 0:
            return POINT{offset, Below(s.height)};
        case 1:
            return POINT{Below(s.width), offset};
        case 2:
            return POINT{s.width - 1 - offset, Below(s.height)};
        default:
            return POINT{Below(s.width), s.height - 1 - offset};
    }
}

// Where the drop rule decides a tie or a reach: the room's middle (as near to the left as to
// the right, or the top as the bottom), a point as near to an edge as to the edge across the
// corner, and the lines one thickness and one more from each edge.
POINT Generator::OnADropLine(const Scene& s) {
    const RECT& r = s.room;
    const int thickness = Chance(50) ? s.barWidth : s.barHeight;
    const int k = Pick({0, 1, 2, 10, thickness - 1, thickness, thickness + 1});
    const bool fromLeft = Chance(50);
    const bool fromTop = Chance(50);
    const int x = fromLeft ? r.left + k : r.right - k;
    const int y = fromTop ? r.top + k : r.bottom - k;
    switch (Below(4)) {
        case 0:  // the middle across, or up and down
            return Chance(50) ? POINT{(r.left + r.right) / 2, Between(r.top, r.bottom)}
                              : POINT{Between(r.left, r.right), (r.top + r.bottom) / 2};
        case 1:  // the middle of both
            return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        case 2:  // as near to the side edge as to the top or bottom one
            return POINT{x, y};
        default:  // a thickness line of one edge
            return Chance(50) ? POINT{x, Between(r.top, r.bottom)}
                              : POINT{Between(r.left, r.right), y};
    }
}

POINT Generator::Aim(const Scene& s) {
    const int roll = Below(100);
    if (roll < 30) return OnBar(s);
    if (roll < 45) return NearEdge(s);
    if (roll < 55 && s.hasBar) return OnADropLine(s);
    if (roll < 75 && !s.targets.empty())
        return s.targets[Below(static_cast<int>(s.targets.size()))];
    return Anywhere(s);
}

Actions Generator::Pointer(const Scene& s) {
    const POINT p = Aim(s);
    const int roll = Below(100);
    if (roll < 25) return {Glide(p.x, p.y, Pick({0, 10, 50, 200, 600}))};
    if (roll < 40) return {Move(p.x, p.y)};
    if (roll < 55) {  // a click, possibly ending a drag elsewhere
        return {Move(p.x, p.y), Press(0), Release(0)};
    }
    if (roll < 70) {
        leftDown_ = !leftDown_;
        return {leftDown_ ? Press(0) : Release(0)};
    }
    if (roll < 78) {
        rightDown_ = !rightDown_;
        return {rightDown_ ? Press(1) : Release(1)};
    }
    if (roll < 90) {  // a whole drag from the bar to the aimed point
        const POINT from = OnBar(s);
        Actions out = {Move(from.x, from.y), Press(0), Glide(p.x, p.y, Pick({10, 100, 300}))};
        // Properties written while the bar is held, then a step on and the release.
        if (s.kind == WorldKind::bar && Chance(40)) {
            for (int i = Between(1, 3); i > 0; --i) {
                for (const Action& write : Writes(s)) out.push_back(write);
            }
            const POINT next = Chance(50) ? Aim(s) : p;
            if (Chance(70)) out.push_back(Glide(next.x, next.y, Pick({0, 10, 100})));
        }
        out.push_back(Release(0));
        return out;
    }
    return {Move(p.x, p.y), Press(1), Release(1)};  // the bar's menu, or nothing
}

std::string Generator::Text() {
    static const char* const known[] = {
        "2",  "20",          "50",           "0",   "-5",  "2147483647", "-2147483648", "abc",
        "1x", "99999999999", "-99999999999", "400", "401", "",           "00"};
    if (Chance(70)) return Pick(known);
    std::string text;
    for (int i = Between(1, 12); i > 0; --i)
        text += static_cast<char>(Chance(70) ? '0' + Below(10) : Between(32, 126));
    return text;
}

Actions Generator::Keys(const Scene& s) {
    if (!s.fields.empty() && Chance(70)) {  // retype a field, then perhaps "Apply"
        const POINT f = s.fields[Below(static_cast<int>(s.fields.size()))];
        Actions out = {Move(f.x, f.y), Press(0),         Release(0),
                       Key(VK_END),    Key(VK_BACK, 14), Type(Text())};
        if (Chance(30)) out.push_back(Key(Chance(50) ? VK_UP : VK_DOWN, Between(1, 3)));
        if (s.commit && Chance(50)) {
            for (const Action& click : {Move(s.commit->x, s.commit->y), Press(0), Release(0)})
                out.push_back(click);
        }
        return out;
    }
    static const int keys[] = {VK_UP,  VK_DOWN, VK_BACK,   VK_DELETE, VK_HOME,
                               VK_END, VK_TAB,  VK_RETURN, VK_SPACE,  VK_ESCAPE};
    if (Chance(50)) return {Key(Pick(keys), Between(1, 4))};
    return {Type(Text())};
}

Actions Generator::WorldChange(const Scene& s) {
    static const POINT screens[] = {{1024, 768}, {800, 600}, {1280, 1024}, {640, 480}};
    switch (Below(12)) {
        case 11:
            return {Contrast(Below(3))};
        case 9: {
            const POINT size = Pick(screens);
            return {ScreenSize(size.x, size.y)};
        }
        case 10:
            return {RestartShell()};
        case 0:
            return {Taskbar(Below(4), Pick({20, 30, 40, 60}), Chance(30), !Chance(20))};
        case 1:
            return {NoTaskbar()};
        case 2:
            return {AddToolbar(Below(4), Chance(40), Pick({2, 20, 50, 60, 100}))};
        case 3:
            return {RemoveToolbar(Below(4))};
        case 4:
            return {OpenWindow(Below(3), Below(s.width - 100), Below(s.height - 100))};
        case 5:
            return {CloseWindow(Below(4))};
        case 6:
            return {ActivateWindow(Below(4))};
        case 7:
            if (s.kind != WorldKind::bar) return {Chance(50) ? CloseMonitor() : CloseOptions()};
            return Writes(s);
        default:
            if (Chance(90)) return {Wait(Below(2001))};
            if (s.kind == WorldKind::bar && Chance(50)) return {DestroyBar()};
            return {CloseBar()};
    }
}

int Generator::Word() {
    static const int edges[] = {0,   1,   2,   3,   4,    5,    20,   21,   22,
                                50,  51,  80,  160, 300,  400,  401,  500,  511,
                                512, 767, 768, 999, 1000, 1001, 1023, 1024, 1025};
    static const int beyond[] = {4096, 32767, 32768, 40000, 65534, 65535};
    const int roll = Below(100);
    if (roll < 65) return Pick(edges);
    if (roll < 80) return Pick(beyond);
    return Between(0, 65535);
}

int Generator::Byte() {
    static const int edges[] = {0, 1, 2, 3, 10, 11, 14, 19, 20, 21, 50, 51, 127, 128, 254, 255};
    return Chance(70) ? Pick(edges) : Between(0, 255);
}

// The simulated desktop keeps a framebuffer of each window's whole size, so a value whose
// window would pass 2^25 pixels (128 MiB) is drawn again from the smaller ones: every value
// of the range still comes, beside a small enough other side.
int Generator::WordUpTo(int other) {
    constexpr int64_t kMostPixels = int64_t{1} << 25;
    const int value = Word();
    if (int64_t{value} * std::max(other, 1) <= kMostPixels) return value;
    return static_cast<int>(std::min<int64_t>(Below(1026), kMostPixels / std::max(other, 1)));
}

Actions Generator::Writes(const Scene& s) {
    const Prop property = static_cast<Prop>(Below(10));
    const int screenSide = std::max(s.width, s.height);
    switch (property) {
        case Prop::autoHide:
        case Prop::moveable:
            return {Write(property, Below(2))};
        case Prop::screenSide:
            return {Write(property, Below(5))};
        case Prop::height:
        case Prop::width:
            return {Write(property, WordUpTo(screenSide))};
        case Prop::heightOnDesktop:
            return {Write(property, WordUpTo(s.barWidthOnDesktop))};
        case Prop::widthOnDesktop:
            return {Write(property, WordUpTo(s.barHeightOnDesktop))};
        default:
            return {Write(property, Byte())};
    }
}

Actions Generator::Next(const Scene& s) {
    const int roll = Below(100);
    Actions out;
    if (roll < 12) {
        leftDown_ = rightDown_ = false;
        out = {Settle()};
    } else if (roll < 60) {
        out = Pointer(s);
    } else if (roll < 72) {
        out = Keys(s);
    } else if (roll < 80 && s.kind == WorldKind::bar) {
        out = Writes(s);
    } else if (roll < 88) {
        out = {Wait(Pick({0, 10, 30, 100, 250, 500, 1000, 2000}))};
    } else {
        out = WorldChange(s);
    }
    return out;
}

}  // namespace randomsession
