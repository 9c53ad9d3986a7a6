// What the desktop toolbar service's tests share: a fake host that records what is posted,
// records and taskbars made briefly, and printers so that failures show both sides.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "simdesk/AppBarService.h"

#include "GeometryPrinting.h"

[[maybe_unused]] static bool operator==(const APPBARDATA& a, const APPBARDATA& b) {
    return a.cbSize == b.cbSize && a.hWnd == b.hWnd && a.uCallbackMessage == b.uCallbackMessage &&
           a.uEdge == b.uEdge && a.rc == b.rc && a.lParam == b.lParam;
}
[[maybe_unused]] static void PrintTo(const APPBARDATA& d, std::ostream* os) {
    *os << "{cbSize " << d.cbSize << ", hWnd " << d.hWnd << ", callback " << d.uCallbackMessage
        << ", edge " << d.uEdge << ", rc ";
    PrintTo(d.rc, os);
    *os << ", lParam " << d.lParam << "}";
}

namespace simdesk::appbartest {

inline constexpr UINT kCallback = WM_USER + 10;

struct Posted {
    HWND window;
    UINT message;
    WPARAM code;
    LPARAM lParam;
    bool operator==(const Posted&) const = default;
};
inline void PrintTo(const Posted& p, std::ostream* os) {
    *os << "{" << p.window << ", msg " << p.message << ", ABN " << p.code << ", " << p.lParam
        << "}";
}

class FakeHost : public AppBarService::Host {
  public:
    bool isWindow(HWND window) const override {
        return reinterpret_cast<uintptr_t>(window) >= 0x100;
    }
    void post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        posted.push_back({window, message, wParam, lParam});
    }
    void workAreaChanged() override { ++workAreaChanges; }

    std::vector<Posted> posted;
    int workAreaChanges = 0;
};

inline HWND window(int n) {
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(0x100 + n));
}

inline APPBARDATA record(HWND hwnd, UINT edge = ABE_LEFT, RECT rc = {}) {
    APPBARDATA data{};
    data.cbSize = sizeof(APPBARDATA);
    data.hWnd = hwnd;
    data.uCallbackMessage = kCallback;
    data.uEdge = edge;
    data.rc = rc;
    return data;
}

inline Taskbar taskbarOn(UINT edge, int thickness, bool autoHide = false, bool onTop = true) {
    Taskbar bar;
    bar.edge = edge;
    bar.thickness = thickness;
    bar.autoHide = autoHide;
    bar.alwaysOnTop = onTop;
    bar.window = window(99);
    return bar;
}

inline const RECT kScreen{0, 0, 1024, 768};

template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& tested) {
    return tested.param.name;
}

class AppBarServiceTest : public ::testing::Test {
  protected:
    UINT_PTR send(DWORD message, APPBARDATA& data) { return service.message(message, &data); }
    void registerBar(HWND hwnd) {
        APPBARDATA data = record(hwnd);
        ASSERT_EQ(send(ABM_NEW, data), static_cast<UINT_PTR>(TRUE));
    }
    RECT query(HWND hwnd, UINT edge, RECT proposal = kScreen) {
        APPBARDATA data = record(hwnd, edge, proposal);
        EXPECT_EQ(send(ABM_QUERYPOS, data), static_cast<UINT_PTR>(TRUE));
        return data.rc;
    }
    RECT claim(HWND hwnd, UINT edge, RECT rc) {
        APPBARDATA data = record(hwnd, edge, rc);
        EXPECT_EQ(send(ABM_SETPOS, data), static_cast<UINT_PTR>(TRUE));
        return data.rc;
    }
    std::vector<Posted> takePosted() { return std::exchange(host.posted, {}); }

    FakeHost host;
    AppBarService service{host, 1024, 768};
};

}  // namespace simdesk::appbartest
