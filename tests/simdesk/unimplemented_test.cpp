// What the window manager does not do fails loudly, naming the call, never silently.
#include <functional>
#include <stdexcept>

#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Recorder;

class UnimplementedTest : public DesktopTest {};

TEST_F(UnimplementedTest, UnsupportedCallsThrowNamingTheCall) {
    Recorder recorder;
    const HWND window = topLevel(recorder, RECT{0, 0, 10, 10});
    struct Case {
        const char* call;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"GetWindowLongPtrA", [&] { GetWindowLongPtrA(window, -100); }},
        {"SetWindowLongPtrA", [&] { SetWindowLongPtrA(window, -100, 0); }},
        {"SetWindowPos", [&] { SetWindowPos(window, nullptr, 0, 0, 0, 0, 0x4000); }},
        {"ShowWindow", [&] { ShowWindow(window, SW_MAXIMIZE); }},
        {"GetSystemMetrics", [] { GetSystemMetrics(9999); }},
        {"SystemParametersInfoA", [] { SystemParametersInfoA(0x0068, 0, nullptr, 0); }},
        {"GetDC", [] { GetDC(nullptr); }},
        {"PeekMessageA",
         [] {
             MSG message{};
             PeekMessageA(&message, nullptr, 0, 0, 0x00F0);
         }},
        {"CreateWindowExA",
         [] {
             CreateWindowExA(0, simdesk_test::kRecordingClass, "", WS_POPUP | WS_MAXIMIZE, 0, 0, 1,
                             1, nullptr, nullptr, nullptr, nullptr);
         }},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << c.call << " did not throw";
        } catch (const std::logic_error& error) {
            const std::string expected =
                std::string("simdesk: ") + c.call + " is not implemented: ";
            EXPECT_EQ(std::string(error.what()).rfind(expected, 0), 0u) << error.what();
        }
    }
}

}  // namespace
