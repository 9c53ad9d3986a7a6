// The live window: the simulated screen shown in a window of the host (SDL2) as it changes,
// the host's mouse and keyboard driving the simulated pointer and keys, and a driver that
// lets the virtual clock follow real time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "simdesk/Desktop.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace simdesk_run {

class LiveWindow {
  public:
    // Opens a host window of the simulated screen's size; throws NoDisplay with SDL's reason
    // when there is no display to open it on, std::runtime_error when SDL fails otherwise.
    explicit LiveWindow(simdesk::Desktop& desktop);
    ~LiveWindow();
    LiveWindow(const LiveWindow&) = delete;
    LiveWindow& operator=(const LiveWindow&) = delete;

    // Shows the simulated screen as it is now.
    void present();
    // Passes the host's waiting events to the simulated desktop, waiting up to `waitMs` for
    // the first. Returns false once the person has closed the host window.
    bool pumpEvents(int waitMs);

    SDL_Window* hostWindow() const { return window_; }

  private:
    static void chooseVideoDrivers();
    void refuseHeadless() const;
    void open(int width, int height);
    void release();  // also after a failed open
    void handle(const SDL_Event& event);

    simdesk::Desktop& desktop_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool closed_ = false;
};

// A driver for the live window: each time the program waits it shows the screen (at most
// about 60 times a second), passes on the host's input, and moves the virtual clock by the
// real time that went by. Closing the host window closes the program as "Exit" would.
class LiveDriver : public simdesk::Driver {
  public:
    using RealClock = std::function<uint64_t()>;  // milliseconds, steadily increasing

    LiveDriver(LiveWindow& window, std::string mainCaption, RealClock clock = hostClock());
    bool feed(simdesk::Desktop& desktop) override;

    static RealClock hostClock();  // SDL's milliseconds since it started

  private:
    LiveWindow& window_;
    std::string mainCaption_;
    RealClock clock_;
    uint64_t lastTick_;
    uint64_t lastFrame_ = 0;
    bool presented_ = false;
    bool closing_ = false;
};

}  // namespace simdesk_run
