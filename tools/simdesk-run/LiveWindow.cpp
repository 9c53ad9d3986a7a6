// The live window on SDL2: a streaming texture of the rendered screen, scaled by SDL to the
// host window (which may be resized), and host input turned into simulated input.
#include "LiveWindow.h"
#include "Run.h"

#include <cstdlib>

#include <SDL.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "Program.h"

namespace simdesk_run {

namespace {

constexpr uint64_t kFrameMs = 16;  // about 60 frames a second
constexpr int kWaitMs = 10;        // the slide timer's period: input is never later than this

[[noreturn]] void sdlFailed(const char* call) {
    throw std::runtime_error(std::string(call) + " failed: " + SDL_GetError());
}

std::optional<simdesk::MouseButton> buttonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return simdesk::MouseButton::left;
        case SDL_BUTTON_RIGHT:
            return simdesk::MouseButton::right;
        case SDL_BUTTON_MIDDLE:
            return simdesk::MouseButton::middle;
        default:
            return std::nullopt;
    }
}

// The Windows virtual key of a host key, 0 for keys the simulated desktop does not know.
UINT virtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<UINT>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<UINT>('0' + (key - SDLK_0));
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return VK_RETURN;
        case SDLK_TAB:
            return VK_TAB;
        case SDLK_ESCAPE:
            return VK_ESCAPE;
        case SDLK_SPACE:
            return VK_SPACE;
        case SDLK_BACKSPACE:
            return VK_BACK;
        case SDLK_DELETE:
            return VK_DELETE;
        case SDLK_HOME:
            return VK_HOME;
        case SDLK_END:
            return VK_END;
        case SDLK_LEFT:
            return VK_LEFT;
        case SDLK_RIGHT:
            return VK_RIGHT;
        case SDLK_UP:
            return VK_UP;
        case SDLK_DOWN:
            return VK_DOWN;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return VK_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return VK_CONTROL;
        case SDLK_LGUI:
            return VK_LWIN;
        case SDLK_RGUI:
            return VK_RWIN;
        default:
            return 0;
    }
}

}  // namespace

LiveWindow::LiveWindow(simdesk::Desktop& desktop) : desktop_(desktop) {
    chooseVideoDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const std::string why = SDL_GetError();
        throw NoDisplay("no display to show the live window on (" + why + "); check DISPLAY");
    }
    try {
        refuseHeadless();
        const RECT screen = desktop.virtualScreen();
        open(screen.right - screen.left, screen.bottom - screen.top);
    } catch (...) {
        release();
        throw;
    }
}

LiveWindow::~LiveWindow() {
    release();
}

// Only the drivers of a desktop session: SDL would otherwise go on from an X display that
// cannot be opened to Wayland's and the console's, which report their own failures on
// standard error (XDG_RUNTIME_DIR), and end at drivers that show nothing. SDL_VIDEODRIVER,
// when set, still decides.
void LiveWindow::chooseVideoDrivers() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                            wayland != nullptr && *wayland != '\0' ? "wayland,x11" : "x11",
                            SDL_HINT_DEFAULT);
}

// Without a reachable display SDL falls back to drivers that show nothing; a live window
// there would run unseen and never be closed.
void LiveWindow::refuseHeadless() const {
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev")
        throw NoDisplay("no display to show the live window on (SDL could only start its \"" +
                        driver + "\" video driver); check DISPLAY");
}

void LiveWindow::open(int width, int height) {
    window_ = SDL_CreateWindow("Slidock on a simulated desktop", SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) sdlFailed("SDL_CreateWindow");
    // The software renderer, on a window surface that is not itself a GL texture, needs no
    // graphics driver: any host, Xvfb included, can show it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) sdlFailed("SDL_CreateRenderer");
    // With a logical size SDL also maps the host's mouse positions back to screen pixels.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    if (texture_ == nullptr) sdlFailed("SDL_CreateTexture");
}

void LiveWindow::release() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Once nothing of SDL is in use, SDL_Quit also ends what it started beside the video.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// The renderer's pixels are 0x00RRGGBB, as SDL's XRGB8888 is.
void LiveWindow::present() {
    const simdesk::Surface screen = desktop_.renderScreen();
    SDL_UpdateTexture(texture_, nullptr, screen.pixels.data(),
                      screen.width * static_cast<int>(sizeof(simdesk::Pixel)));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

bool LiveWindow::pumpEvents(int waitMs) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, waitMs) != 0) {
        handle(event);
        while (SDL_PollEvent(&event) != 0) handle(event);
    }
    return !closed_;
}

void LiveWindow::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            break;
        case SDL_MOUSEMOTION:
            desktop_.movePointer(event.motion.x + desktop_.virtualScreen().left,
                                 event.motion.y + desktop_.virtualScreen().top);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = buttonOf(event.button.button)) {
                desktop_.movePointer(event.button.x + desktop_.virtualScreen().left,
                                     event.button.y + desktop_.virtualScreen().top);
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    desktop_.press(*button);
                } else {
                    desktop_.release(*button);
                }
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its WM_KEYDOWN, as on Windows; TranslateMessage types.
            if (const UINT key = virtualKeyOf(event.key.keysym.sym); key != 0) {
                if (event.type == SDL_KEYDOWN) {
                    desktop_.keyDown(key);
                } else {
                    desktop_.keyUp(key);
                }
            }
            break;
        default:
            break;
    }
}

LiveDriver::LiveDriver(LiveWindow& window, std::string mainCaption, RealClock clock)
    : window_(window),
      mainCaption_(std::move(mainCaption)),
      clock_(std::move(clock)),
      lastTick_(clock_()) {}

LiveDriver::RealClock LiveDriver::hostClock() {
    return [] { return static_cast<uint64_t>(SDL_GetTicks64()); };
}

bool LiveDriver::feed(simdesk::Desktop& desktop) {
    if (closing_)
        throw std::runtime_error("the program did not end when \"" + mainCaption_ +
                                 "\" was closed");
    const uint64_t start = clock_();
    if (!presented_ || start - lastFrame_ >= kFrameMs) {
        window_.present();
        presented_ = true;
        lastFrame_ = start;
    }
    if (!window_.pumpEvents(kWaitMs)) {
        closing_ = true;
        closeProgram(desktop, mainCaption_);
        return true;
    }
    const uint64_t now = clock_();
    if (now > lastTick_) desktop.advance(now - lastTick_);
    lastTick_ = now;
    return true;
}

}  // namespace simdesk_run
