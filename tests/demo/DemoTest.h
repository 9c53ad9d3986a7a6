// Runs the whole demonstration program, its own main block and message loop, on a 1024 by 768
// simulated desktop, used as a person would use it. A test queues steps: pointer moves,
// presses, keys, waits, and checks of what the screen shows. The desktop's driver plays them
// one at a time whenever the program has nothing left to do, so each step sees everything the
// steps before it caused. After the last step the driver ends the program as a person would,
// through the bar's pop-up menu and "Exit", and the test fails unless that ends it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "demo/Demo.h"
#include "demo/UMon.h"
#include "demo/UOption.h"
#include "simdesk/Desktop.h"

#include "GeometryPrinting.h"

namespace demotest {

// A rectangle from a place and a size.
inline RECT At(int x, int y, int width, int height) {
    return RECT{x, y, x + width, y + height};
}

// Where the three buttons stand in the bar's client area, as the screen shows them.
struct ButtonPlaces {
    POINT Buy{};
    POINT Monitor{};
    POINT Options{};
    friend bool operator==(const ButtonPlaces&, const ButtonPlaces&) = default;
};
void PrintTo(const ButtonPlaces& p, std::ostream* os);
// The buttons as every change of side lays them out at 96 DPI: a column on a vertical bar and
// on the desktop, a row on a horizontal one. The design's places, scaled to the screen, would
// put "Monitor" and "Options" 3 pixels past a vertical bar.
inline const ButtonPlaces Column{{4, 16}, {4, 56}, {4, 96}};
inline const ButtonPlaces Row{{4, 16}, {84, 16}, {164, 16}};

class DemoTest : public ::testing::Test, private simdesk::Driver {
  protected:
    using Step = std::function<void()>;
    using Where = std::function<POINT()>;  // worked out when the step plays

    explicit DemoTest(simdesk::DesktopConfig config = {});
    ~DemoTest() override;

    simdesk::Desktop desktop;
    // The program's `/remember`: off, as it starts by default.
    bool rememberSettings = false;

    // ---- Steps, played in order inside the program's message loop ----
    void Then(Step step);  // a check, or input of its own
    void Wait(uint64_t ms);
    void MoveTo(int x, int y, uint64_t overMs = 0);
    void MoveTo(Where where);
    void Press(simdesk::MouseButton button = simdesk::MouseButton::left);
    void Release(simdesk::MouseButton button = simdesk::MouseButton::left);
    void ClickAt(Where where, simdesk::MouseButton button = simdesk::MouseButton::left);
    void ClickOn(std::function<TWinControl*()> control);  // the middle of its window
    // Presses the left button at `from`, glides to `to` in 10 ms steps, releases there.
    void Drag(POINT from, POINT to, uint64_t overMs = 200);
    void Key(UINT virtualKey);
    void Type(std::string text);
    // What the close box on a window's caption asks of it.
    void CloseWindow(std::function<TForm*()> form);
    // The bar is open and active after the start; its "Options" button shows the window.
    void ShowOptions();
    // As a person replaces what an edit shows: click into it, select all, delete, type.
    void Retype(TSpinEdit* TForm3::*edit, std::string text);
    void Retype(std::function<TWinControl*()> edit, std::string text);

    // Runs the program through the queued steps and "Exit"; the test fails unless "Exit"
    // ended it and every step was played.
    void RunProgram();
    // The same for steps that end the program themselves (closing the bar form): the test
    // fails unless the last of them ended it.
    void RunProgramToItsOwnEnd();

    // ---- What the screen shows, for the checks ----
    RECT BarRect() const;  // the bar's window
    RECT WindowRect(TWinControl* control) const;
    POINT Middle(TWinControl* control) const;
    ButtonPlaces Buttons() const;
    // A point of the bar that is on the screen and clear of its buttons.
    POINT FreePointOfBar() const;
    std::vector<std::string> TextsShown(TForm* form) const;  // drawn into its window
    bool Shows(TForm* form, const std::string& text) const;  // among those texts
    bool Visible(TForm* form) const;
    HWND OpenMenu() const;  // the pop-up menu's window, or nullptr

  private:
    bool feed(simdesk::Desktop& desktop) override;
    void QueueExit();

    std::vector<Step> steps_;
    size_t next_ = 0;
    size_t exitFrom_ = 0;  // where the steps of "Exit" begin
    int overdue_ = 0;      // feeds asked for after "Exit"
};

}  // namespace demotest
