// The live window's test as another X client: moves the pointer over a window, closes it as a
// window manager would, and takes a screenshot of it, all through the X server. Xlib stays in
// XClient.cpp: its macros (None, True, Bool, ...) clash with GoogleTest and the boundary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;
struct SDL_Window;

namespace simdesk_run_test {

// The X window of an SDL window; throws when it is not on X11.
unsigned long x11WindowOf(SDL_Window* window);

class XClient {
  public:
    explicit XClient(const std::string& display);  // throws when it cannot connect
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // Puts the pointer at (x, y) of `window`; the server reports the motion to it.
    void movePointer(unsigned long window, int x, int y);
    // Asks the window to close (WM_DELETE_WINDOW), as a window manager's close button does.
    void askToClose(unsigned long window);
    // The window's pixels, row by row, as 0x00RRGGBB.
    std::vector<uint32_t> screenshot(unsigned long window, int width, int height);

  private:
    _XDisplay* display_ = nullptr;
};

}  // namespace simdesk_run_test
