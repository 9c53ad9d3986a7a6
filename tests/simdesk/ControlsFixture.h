// What the tests of the standard controls share: a desktop with a parent window that
// records every WM_COMMAND it gets, and ways to reach the controls with the pointer.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/winapi.h"
#include "simdesk/Desktop.h"

namespace controlstest {

struct Command {
    WORD id;
    WORD code;
    LPARAM lParam;
    bool operator==(const Command&) const = default;
};
inline void PrintTo(const Command& c, std::ostream* os) {
    *os << "{id " << c.id << ", code " << c.code << ", lParam " << c.lParam << "}";
}

// The parent window records every WM_COMMAND it gets, in the log its user data points to.
inline LRESULT CALLBACK parentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        auto* log =
            reinterpret_cast<std::vector<Command>*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (log != nullptr) log->push_back({LOWORD(wParam), HIWORD(wParam), lParam});
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

inline POINT centreOf(const RECT& rect) {
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class ControlsTest : public ::testing::Test {
  protected:
    ControlsTest() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = parentProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = "ControlsTestParent";
        RegisterClassA(&windowClass);
        parent = CreateWindowExA(0, "ControlsTestParent", "Parent",
                                 WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        SetWindowLongPtrA(parent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&commands));
        desktop.runUntilIdle();
    }

    HWND child(const char* className, const char* text, DWORD style, int x, int id,
               DWORD exStyle = 0) {
        const HWND window = CreateWindowExA(
            exStyle, className, text, WS_CHILD | WS_VISIBLE | style, x, 10, 90, 24, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
        EXPECT_NE(window, nullptr) << className;
        desktop.runUntilIdle();
        return window;
    }

    POINT centre(HWND window) { return centreOf(desktop.info(window)->rect); }

    void clickOn(HWND window) {
        const POINT at = centre(window);
        desktop.click(at.x, at.y);
        desktop.runUntilIdle();
    }

    std::pair<simdesk::Pixel, simdesk::Pixel> corner(HWND window) {
        const simdesk::Surface& surface = desktop.clientSurface(window);
        return {surface.at(0, 0), surface.at(1, 1)};
    }
    static simdesk::Pixel face(int colorIndex) {
        return simdesk::pixelFromColorref(GetSysColor(colorIndex));
    }

    std::vector<Command> take() { return std::exchange(commands, {}); }

    std::vector<HWND> menuWindows() {
        std::vector<HWND> menus;
        for (const simdesk::WindowInfo& info : desktop.topLevelWindows()) {
            if (info.className == "#32768") menus.push_back(info.handle);
        }
        return menus;
    }

    simdesk::Desktop desktop;
    HWND parent = nullptr;
    std::vector<Command> commands;
};

inline LPARAM asParam(HWND window) {
    return reinterpret_cast<LPARAM>(window);
}

}  // namespace controlstest
