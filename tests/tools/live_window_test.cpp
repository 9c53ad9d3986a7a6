// The live window on a private Xvfb: the demonstration runs under the live driver, a pointer
// move that the X server delivers to the host window reaches the simulated pointer, the host
// window shows the simulated screen with the bar on it, and closing the host window ends the
// program. The driver's real clock is the test's own counter, so virtual time moves only
// when the test says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "GeometryPrinting.h"
#include "LiveWindow.h"
#include "XClient.h"
#include "XvfbServer.h"
#include "demo/Program.h"

namespace simdesk_run_test {
namespace {

// Runs the test's steps when the program waits, each until it says it is done; the last
// step is never done, the program has to end during it.
class StepDriver : public simdesk::Driver {
  public:
    using Step = std::function<bool(simdesk::Desktop&)>;
    explicit StepDriver(std::vector<Step> steps) : steps_(std::move(steps)) {}
    bool feed(simdesk::Desktop& desktop) override {
        if (steps_[next_](desktop)) ++next_;
        return true;
    }
    size_t done() const { return next_; }

  private:
    std::vector<Step> steps_;
    size_t next_ = 0;
};

class LiveWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        const std::string binary = XvfbServer::binary();
        if (binary.empty())
            GTEST_SKIP() << "no Xvfb binary on PATH (scripts/setup installs the xvfb package)";
        server_ = std::make_unique<XvfbServer>(binary, 1280, 1024);
        setenv("DISPLAY", server_->display().c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
    }
    void TearDown() override { unsetenv("DISPLAY"); }

    std::unique_ptr<XvfbServer> server_;
};

// Within `tries` live feeds, each waiting a little for host events.
constexpr int kTries = 300;

TEST_F(LiveWindowTest, HostPointerDrivesTheScreenAndTheWindowShowsTheBar) {
    simdesk::Desktop desktop;  // 1024 by 768
    simdesk_run::LiveWindow window(desktop);
    uint64_t realMs = 0;
    simdesk_run::LiveDriver live(window, "Bar", [&realMs] { return realMs; });
    XClient x(server_->display());
    const unsigned long host = x11WindowOf(window.hostWindow());
    const POINT target{500, 300};
    int tries = 0;
    std::vector<uint32_t> shown;
    simdesk::Surface expected;

    std::vector<StepDriver::Step> steps = {
        // A second of real time: the bar docks on the right and slides open.
        [&](simdesk::Desktop& d) {
            realMs += 1000;
            return live.feed(d);
        },
        [&](simdesk::Desktop&) {
            x.movePointer(host, target.x, target.y);
            tries = 0;
            return true;
        },
        [&](simdesk::Desktop& d) {
            live.feed(d);
            return d.pointer() == target || ++tries == kTries;
        },
        // A frame's worth of real time later the driver shows the screen; the X server then
        // holds it in the host window.
        [&](simdesk::Desktop& d) {
            realMs += 20;
            live.feed(d);
            shown = x.screenshot(host, d.width(), d.height());
            expected = d.renderScreen();
            return true;
        },
        [&](simdesk::Desktop&) {
            x.askToClose(host);
            tries = 0;
            return true;
        },
        [&](simdesk::Desktop& d) {
            live.feed(d);
            if (++tries == kTries)
                throw std::runtime_error("closing the host window did not end the program");
            return false;
        },
    };
    StepDriver driver(std::move(steps));
    desktop.setDriver(&driver);
    DemoMain();
    desktop.setDriver(nullptr);

    // The program ended while the live driver was passing on the close.
    EXPECT_EQ(driver.done(), 5u) << "the program ended early";
    EXPECT_EQ(desktop.pointer(), target);
    ASSERT_EQ(shown.size(), 1024u * 768u);
    const auto pixel = [&](int px, int py) { return shown[static_cast<size_t>(py) * 1024 + px]; };
    // The open bar: its bevel's light grey and white columns at 974 and 975, black inside.
    for (int row : {200, 400, 700}) {
        EXPECT_EQ(pixel(974, row), 0xE0E0E0u) << "row " << row;
        EXPECT_EQ(pixel(975, row), 0xFFFFFFu) << "row " << row;
        EXPECT_EQ(pixel(1000, row), 0x000000u) << "row " << row;
    }
    // And every other pixel as the simulated screen had it.
    EXPECT_TRUE(shown == expected.pixels) << "the host window differs from the simulated screen";
}

}  // namespace
}  // namespace simdesk_run_test
