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

POINT Generator::Aim(const Scene& s) {
    const int roll = Below(100);
    if (roll < 30) return OnBar(s);
    if (roll < 55) return NearEdge(s);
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
        return {Move(from.x, from.y), Press(0), Glide(p.x, p.y, Pick({10, 100, 300})), Release(0)};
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
    switch (Below(11)) {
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
            if (s.kind == WorldKind::demo) return {Chance(50) ? CloseMonitor() : CloseOptions()};
            return Writes();
        default:
            if (Chance(90)) return {Wait(Below(2001))};
            if (s.kind == WorldKind::bar && Chance(50)) return {DestroyBar()};
            return {CloseBar()};
    }
}

Actions Generator::Writes() {
    static const int sizes[] = {0, 1, 2, 3, 4, 5, 20, 21, 22, 50, 51, 80, 160, 300, 400};
    static const int desktopSizes[] = {1, 20, 50, 80, 100, 160, 500};
    static const int bytes[] = {0, 1, 2, 3, 10, 11, 14, 20, 21, 50, 51};
    const Prop property = static_cast<Prop>(Below(10));
    switch (property) {
        case Prop::autoHide:
        case Prop::moveable:
            return {Write(property, Below(2))};
        case Prop::screenSide:
            return {Write(property, Below(5))};
        case Prop::height:
        case Prop::width:
            return {Write(property, Pick(sizes))};
        case Prop::heightOnDesktop:
        case Prop::widthOnDesktop:
            return {Write(property, Pick(desktopSizes))};
        default:
            return {Write(property, Pick(bytes))};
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
        out = Writes();
    } else if (roll < 88) {
        out = {Wait(Pick({0, 10, 30, 100, 250, 500, 1000, 2000}))};
    } else {
        out = WorldChange(s);
    }
    return out;
}

}  // namespace randomsession
