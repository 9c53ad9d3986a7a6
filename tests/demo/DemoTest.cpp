// The driver that plays a test's steps inside the demonstration's message loop, the person's
// way out through "Exit", and the readers of what the screen shows.
#include "DemoTest.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "demo/Program.h"

namespace demotest {

void PrintTo(const ButtonPlaces& p, std::ostream* os) {
    *os << "{Buy (" << p.Buy.x << ", " << p.Buy.y << "), Monitor (" << p.Monitor.x << ", "
        << p.Monitor.y << "), Options (" << p.Options.x << ", " << p.Options.y << ")}";
}

DemoTest::DemoTest(simdesk::DesktopConfig config) : desktop(std::move(config)) {
    desktop.setDriver(this);
}

DemoTest::~DemoTest() {
    desktop.setDriver(nullptr);
}

void DemoTest::Then(Step step) {
    steps_.push_back(std::move(step));
}

void DemoTest::Wait(uint64_t ms) {
    Then([this, ms] { desktop.advance(ms); });
}

void DemoTest::MoveTo(int x, int y, uint64_t overMs) {
    Then([this, x, y, overMs] {
        if (overMs == 0) {
            desktop.movePointer(x, y);
        } else {
            desktop.movePointer(x, y, overMs);
        }
    });
}

void DemoTest::MoveTo(Where where) {
    Then([this, where] {
        POINT to = where();
        desktop.movePointer(to.x, to.y);
    });
}

void DemoTest::Press(simdesk::MouseButton button) {
    Then([this, button] { desktop.press(button); });
}

void DemoTest::Release(simdesk::MouseButton button) {
    Then([this, button] { desktop.release(button); });
}

// Three steps, as the window under the pointer takes the capture before the release comes.
void DemoTest::ClickAt(Where where, simdesk::MouseButton button) {
    MoveTo(std::move(where));
    Press(button);
    Release(button);
}

void DemoTest::ClickOn(std::function<TWinControl*()> control) {
    ClickAt([this, control] { return Middle(control()); });
}

void DemoTest::Drag(POINT from, POINT to, uint64_t overMs) {
    MoveTo(from.x, from.y);
    Press();
    MoveTo(to.x, to.y, overMs);
    Release();
}

void DemoTest::Key(UINT virtualKey) {
    Then([this, virtualKey] { desktop.key(virtualKey); });
}

void DemoTest::Type(std::string text) {
    Then([this, text] { desktop.type(text); });
}

// The desktop has no caption buttons: the close box's WM_SYSCOMMAND ends in WM_CLOSE, which
// is what reaches the form.
void DemoTest::CloseWindow(std::function<TForm*()> form) {
    Then([form] { PostMessageA(form()->Handle(), WM_CLOSE, 0, 0); });
}

void DemoTest::ShowOptions() {
    Wait(100);
    ClickOn([] { return Form1->Button3; });
    Then([this] { ASSERT_TRUE(Visible(Form3)); });
}

void DemoTest::Retype(TSpinEdit* TForm3::*edit, std::string text) {
    Retype([edit]() -> TWinControl* { return Form3->*edit; }, std::move(text));
}

void DemoTest::Retype(std::function<TWinControl*()> edit, std::string text) {
    ClickOn(std::move(edit));
    Key(VK_END);
    Then([this] { desktop.keyDown(VK_SHIFT); });
    Key(VK_HOME);
    Then([this] { desktop.keyUp(VK_SHIFT); });
    Key(VK_DELETE);
    if (!text.empty()) Type(std::move(text));
}

// Right-click on the bar, then click the one item of its menu, "Exit".
void DemoTest::QueueExit() {
    exitFrom_ = steps_.size();
    ClickAt([this] { return FreePointOfBar(); }, simdesk::MouseButton::right);
    ClickAt([this] {
        HWND menu = OpenMenu();
        if (menu == nullptr) {
            ADD_FAILURE() << "the bar's pop-up menu did not open";
            return desktop.pointer();
        }
        const std::vector<std::string> items = desktop.textsDrawn(menu);
        EXPECT_EQ(items, std::vector<std::string>{"Exit"});
        RECT r = desktop.info(menu)->rect;
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    });
}

void DemoTest::RunProgram() {
    QueueExit();
    RunProgramToItsOwnEnd();
}

void DemoTest::RunProgramToItsOwnEnd() {
    const int code = DemoMain(rememberSettings);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(next_, steps_.size())
        << "the program ended before step " << next_ + 1 << " of " << steps_.size();
    EXPECT_EQ(overdue_, 0) << "\"Exit\" did not end the program";
    EXPECT_EQ(Form1, nullptr);
}

bool DemoTest::feed(simdesk::Desktop&) {
    if (next_ < steps_.size()) {
        steps_[next_++]();
        return true;
    }
    // Still running after "Exit": fail, then stop the loop; a program that ignores even
    // that would run forever on its timers.
    if (++overdue_ == 1) {
        PostQuitMessage(0);
        return true;
    }
    throw std::runtime_error("the program does not end");
}

// ---- What the screen shows ----

RECT DemoTest::BarRect() const {
    return WindowRect(Form1);
}

RECT DemoTest::WindowRect(TWinControl* control) const {
    return desktop.info(control->Handle()).value().rect;
}

POINT DemoTest::Middle(TWinControl* control) const {
    RECT r = WindowRect(control);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

ButtonPlaces DemoTest::Buttons() const {
    RECT client = desktop.info(Form1->Handle()).value().clientRect;
    auto place = [&](TButton* button) {
        RECT r = WindowRect(button);
        return POINT{r.left - client.left, r.top - client.top};
    };
    return ButtonPlaces{place(Form1->Button1), place(Form1->Button2), place(Form1->Button3)};
}

// The bottom right corner of the part that is on the screen: the buttons stand at the top
// left, whatever the side.
POINT DemoTest::FreePointOfBar() const {
    RECT r = BarRect();
    // The bar's bottom right corner on the monitor it stands on.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &monitor);
    const int right = std::min<int>(r.right, monitor.rcMonitor.right);
    const int bottom = std::min<int>(r.bottom, monitor.rcMonitor.bottom);
    return POINT{right - 1, bottom - 1};
}

std::vector<std::string> DemoTest::TextsShown(TForm* form) const {
    return desktop.textsDrawn(form->Handle());
}

bool DemoTest::Shows(TForm* form, const std::string& text) const {
    const std::vector<std::string> texts = TextsShown(form);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool DemoTest::Visible(TForm* form) const {
    return desktop.info(form->Handle()).value().visible;
}

HWND DemoTest::OpenMenu() const {
    for (const simdesk::WindowInfo& window : desktop.topLevelWindows()) {
        if (window.visible && window.className == "#32768") return window.handle;
    }
    return nullptr;
}

}  // namespace demotest
