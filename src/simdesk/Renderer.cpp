// The screen as the user sees it, in the Windows classic look: the desktop colour, then the
// top-level windows from the bottom up, each with its frame (raised edges, a sunken client
// edge, a thin border) and caption bar (a gradient with the caption text, brighter for the
// active window), its client framebuffer and its children on it, clipped to their parents.
// Other programs' windows are drawn here as they would draw themselves: the bare desktop in
// the desktop colour, the taskbar as a button-face bar with a button per window, other windows
// with a white client area. A window region clips the window and its children. Caption
// buttons and window icons are not drawn.
#include <algorithm>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace {

constexpr int kColorDesktop = 1;
constexpr int kColorActiveCaption = 2;
constexpr int kColorInactiveCaption = 3;
constexpr int kColorWindowFrame = 6;
constexpr int kColorCaptionText = 9;
constexpr int kColorInactiveCaptionText = 19;
constexpr int kColorActiveGradient = 27;
constexpr int kColorInactiveGradient = 28;
constexpr int kTaskbarButtonWidth = 160;
constexpr int kTaskbarButtonHeight = 22;

Pixel sysPixel(int index) {
    return pixelFromColorref(GetSysColor(index));
}

RECT intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

RECT inset(const RECT& rect, int by) {
    return RECT{rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

// A one-pixel ring, light on the top and left, dark on the bottom and right.
void bevel(Surface& screen, const RECT& r, Pixel topLeft, Pixel bottomRight, const RECT& clip) {
    fillRect(screen, RECT{r.left, r.top, r.right - 1, r.top + 1}, topLeft, clip);
    fillRect(screen, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft, clip);
    fillRect(screen, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight, clip);
    fillRect(screen, RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight, clip);
}

void raisedEdge(Surface& screen, const RECT& rect, const RECT& clip) {
    bevel(screen, rect, sysPixel(COLOR_3DLIGHT), sysPixel(COLOR_3DDKSHADOW), clip);
    bevel(screen, inset(rect, 1), sysPixel(COLOR_BTNHIGHLIGHT), sysPixel(COLOR_BTNSHADOW), clip);
}

void sunkenEdge(Surface& screen, const RECT& rect, const RECT& clip) {
    bevel(screen, rect, sysPixel(COLOR_BTNSHADOW), sysPixel(COLOR_BTNHIGHLIGHT), clip);
    bevel(screen, inset(rect, 1), sysPixel(COLOR_3DDKSHADOW), sysPixel(COLOR_3DLIGHT), clip);
}

Pixel blend(Pixel from, Pixel to, int step, int steps) {
    Pixel mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = static_cast<int>((from >> shift) & 0xFF);
        const int b = static_cast<int>((to >> shift) & 0xFF);
        mixed |= static_cast<Pixel>(a + (b - a) * step / std::max(steps, 1)) << shift;
    }
    return mixed;
}

void caption(Surface& screen, const RECT& bar, const std::string& text, bool active,
             const RECT& clip) {
    const Pixel from = sysPixel(active ? kColorActiveCaption : kColorInactiveCaption);
    const Pixel to = sysPixel(active ? kColorActiveGradient : kColorInactiveGradient);
    const int width = bar.right - bar.left;
    for (int x = 0; x < width; ++x) {
        fillRect(screen, RECT{bar.left + x, bar.top, bar.left + x + 1, bar.bottom - 1},
                 blend(from, to, x, width), clip);
    }
    fillRect(screen, RECT{bar.left, bar.bottom - 1, bar.right, bar.bottom}, sysPixel(COLOR_BTNFACE),
             clip);
    const FontSpec font{-11, true, "Tahoma"};
    const int textTop = bar.top + (bar.bottom - 1 - bar.top - measureFont(font).height) / 2;
    drawText(screen, POINT{bar.left + 3, textTop}, font, text,
             sysPixel(active ? kColorCaptionText : kColorInactiveCaptionText),
             intersection(clip, RECT{bar.left, bar.top, bar.right - 2, bar.bottom}));
}

void frame(Surface& screen, const Window& window, const RECT& rect, bool active, const RECT& clip) {
    RECT inner = rect;
    const DWORD style = window.style;
    if ((style & WS_THICKFRAME) != 0 || (style & WS_DLGFRAME) != 0 ||
        (window.exStyle & WS_EX_DLGMODALFRAME) != 0) {
        const int edge = (style & WS_THICKFRAME) != 0 ? kSizingFrame : kDialogFrame;
        fillRect(screen, rect, sysPixel(COLOR_BTNFACE), clip);
        raisedEdge(screen, rect, clip);
        inner = inset(rect, edge);
    } else if ((style & WS_BORDER) != 0) {
        bevel(screen, rect, sysPixel(kColorWindowFrame), sysPixel(kColorWindowFrame), clip);
        inner = inset(rect, kThinBorder);
    }
    if ((style & WS_CAPTION) == WS_CAPTION) {
        caption(screen, RECT{inner.left, inner.top, inner.right, inner.top + kCaptionHeight},
                window.text, active, clip);
        inner.top += kCaptionHeight;
    }
    if ((window.exStyle & WS_EX_CLIENTEDGE) != 0) sunkenEdge(screen, inner, clip);
}

class Renderer {
  public:
    Renderer(const State& state, Surface& screen) : state_(state), screen_(screen) {}

    // The whole virtual screen, its top left at the surface's (0, 0); what lies between the
    // monitors is black, as no monitor shows it.
    void screen() {
        const RECT bounds = virtualScreen(state_);
        origin_ = POINT{bounds.left, bounds.top};
        screen_.resize(bounds.right - bounds.left, bounds.bottom - bounds.top,
                       sysPixel(kColorDesktop));
        const RECT all{0, 0, screen_.width, screen_.height};
        for (auto at = state_.zOrder.rbegin(); at != state_.zOrder.rend(); ++at) {
            const Window* window = state_.find(*at);
            if (window != nullptr && (window->style & WS_VISIBLE) != 0) draw(*window, all);
        }
        blackOutGaps();
    }

  private:
    RECT shifted(const RECT& rect) const {
        return RECT{rect.left - origin_.x, rect.top - origin_.y, rect.right - origin_.x,
                    rect.bottom - origin_.y};
    }

    void blackOutGaps() {
        long long covered = 0;
        for (const MonitorState& monitor : state_.monitors) {
            covered += static_cast<long long>(monitor.rect.right - monitor.rect.left) *
                       (monitor.rect.bottom - monitor.rect.top);
        }
        if (covered == static_cast<long long>(screen_.width) * screen_.height) return;
        for (int y = 0; y < screen_.height; ++y) {
            for (int x = 0; x < screen_.width; ++x) {
                const POINT at{x + origin_.x, y + origin_.y};
                const bool shown = std::any_of(
                    state_.monitors.begin(), state_.monitors.end(),
                    [&](const MonitorState& monitor) { return PtInRect(&monitor.rect, at); });
                if (!shown) screen_.set(x, y, 0);
            }
        }
    }

    void draw(const Window& window, const RECT& within) {
        const std::optional<RECT> region = regionOnScreen(state_, window);
        const RECT clip = region ? intersection(within, shifted(*region)) : within;
        const RECT rect = shifted(screenRect(state_, window));
        const RECT client = shifted(screenClientRect(state_, window));
        const RECT inside = intersection(clip, client);
        frame(screen_, window, rect, state_.active == window.handle, intersection(clip, rect));
        if (window.otherProgram) {
            otherClient(window, client, inside);
            return;
        }
        blit(screen_, window.surface, POINT{client.left, client.top}, inside);
        for (auto at = window.children.rbegin(); at != window.children.rend(); ++at) {
            const Window* child = state_.find(*at);
            if (child != nullptr && (child->style & WS_VISIBLE) != 0) draw(*child, inside);
        }
    }

    void otherClient(const Window& window, const RECT& client, const RECT& clip) {
        if (window.handle == state_.shellWindow) {
            fillRect(screen_, client, sysPixel(kColorDesktop), clip);
        } else if (state_.taskbar && window.handle == state_.taskbar->window) {
            taskbar(client, clip);
        } else {
            fillRect(screen_, client, sysPixel(COLOR_WINDOW), clip);
        }
    }

    void taskbar(const RECT& bar, const RECT& clip) {
        fillRect(screen_, bar, sysPixel(COLOR_BTNFACE), clip);
        bevel(screen_, bar, sysPixel(COLOR_BTNHIGHLIGHT), sysPixel(COLOR_BTNSHADOW), clip);
        const bool across = bar.right - bar.left >= bar.bottom - bar.top;
        POINT at{bar.left + 2, bar.top + 4};
        for (HWND handle : state_.desktop.taskbarButtons()) {
            const RECT button{at.x, at.y,
                              at.x + std::min<LONG>(kTaskbarButtonWidth, bar.right - at.x - 2),
                              at.y + kTaskbarButtonHeight};
            taskbarButton(*state_.find(handle), button, clip);
            if (across) at.x += kTaskbarButtonWidth + 2;
            if (!across) at.y += kTaskbarButtonHeight + 2;
        }
    }

    void taskbarButton(const Window& window, const RECT& button, const RECT& clip) {
        const bool pressed = state_.active == window.handle;
        if (pressed) {
            sunkenEdge(screen_, button, clip);
        } else {
            raisedEdge(screen_, button, clip);
        }
        const FontSpec font{-11, pressed, "Tahoma"};
        const int top = button.top + (kTaskbarButtonHeight - measureFont(font).height) / 2;
        drawText(screen_, POINT{button.left + 4, top}, font, window.text, sysPixel(COLOR_BTNTEXT),
                 intersection(clip, inset(button, 2)));
    }

    const State& state_;
    Surface& screen_;
    POINT origin_{};  // the virtual screen's top left
};

}  // namespace

Surface Desktop::renderScreen() const {
    Surface screen;
    Renderer(*state_, screen).screen();
    return screen;
}

Pixel Desktop::screenPixel(int x, int y) const {
    const RECT bounds = virtualScreen();
    return renderScreen().at(x - bounds.left, y - bounds.top);
}

void Desktop::screenshot(const std::string& path) const {
    writePng(renderScreen(), path);
}

}  // namespace simdesk
