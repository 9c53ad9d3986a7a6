// What the window manager's tests share: a desktop with a window class whose windows record
// the messages they get (and may answer some themselves), and printers for rectangles,
// points and messages so that a failure shows both sides.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/winapi.h"
#include "simdesk/Desktop.h"

#include "GeometryPrinting.h"

namespace simdesk_test {

inline const char* messageName(UINT message) {
    switch (message) {
        case WM_CREATE:
            return "WM_CREATE";
        case WM_DESTROY:
            return "WM_DESTROY";
        case WM_MOVE:
            return "WM_MOVE";
        case WM_SIZE:
            return "WM_SIZE";
        case WM_ACTIVATE:
            return "WM_ACTIVATE";
        case WM_SETFOCUS:
            return "WM_SETFOCUS";
        case WM_KILLFOCUS:
            return "WM_KILLFOCUS";
        case WM_PAINT:
            return "WM_PAINT";
        case WM_ERASEBKGND:
            return "WM_ERASEBKGND";
        case WM_SHOWWINDOW:
            return "WM_SHOWWINDOW";
        case WM_ACTIVATEAPP:
            return "WM_ACTIVATEAPP";
        case WM_MOUSEACTIVATE:
            return "WM_MOUSEACTIVATE";
        case WM_WINDOWPOSCHANGING:
            return "WM_WINDOWPOSCHANGING";
        case WM_WINDOWPOSCHANGED:
            return "WM_WINDOWPOSCHANGED";
        case WM_CONTEXTMENU:
            return "WM_CONTEXTMENU";
        case WM_NCCREATE:
            return "WM_NCCREATE";
        case WM_NCDESTROY:
            return "WM_NCDESTROY";
        case WM_KEYDOWN:
            return "WM_KEYDOWN";
        case WM_KEYUP:
            return "WM_KEYUP";
        case WM_CHAR:
            return "WM_CHAR";
        case WM_TIMER:
            return "WM_TIMER";
        case WM_MOUSEMOVE:
            return "WM_MOUSEMOVE";
        case WM_LBUTTONDOWN:
            return "WM_LBUTTONDOWN";
        case WM_LBUTTONUP:
            return "WM_LBUTTONUP";
        case WM_LBUTTONDBLCLK:
            return "WM_LBUTTONDBLCLK";
        case WM_RBUTTONDOWN:
            return "WM_RBUTTONDOWN";
        case WM_RBUTTONUP:
            return "WM_RBUTTONUP";
        case WM_CAPTURECHANGED:
            return "WM_CAPTURECHANGED";
        default:
            return nullptr;
    }
}

// MAKELPARAM of client coordinates, which may be negative.
inline LPARAM pointParam(int x, int y) {
    const auto low = static_cast<DWORD>(static_cast<WORD>(x));
    const auto high = static_cast<DWORD>(static_cast<WORD>(y));
    return static_cast<LPARAM>(low | (high << 16));
}

struct Message {
    HWND window = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool operator==(const Message&) const = default;
};

inline void PrintTo(const Message& m, std::ostream* os) {
    const char* name = messageName(m.message);
    *os << "{" << m.window << ", ";
    if (name != nullptr) {
        *os << name;
    } else {
        *os << "0x" << std::hex << m.message << std::dec;
    }
    *os << ", " << m.wParam << ", " << m.lParam << "}";
}

// A window's record of its messages; `answer` may handle one instead of DefWindowProcA.
struct Recorder {
    std::vector<Message> log;
    std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> answer;

    // The messages of the given kinds, in order.
    std::vector<Message> only(std::initializer_list<UINT> kinds) const {
        std::vector<Message> picked;
        for (const Message& m : log) {
            if (std::find(kinds.begin(), kinds.end(), m.message) != kinds.end())
                picked.push_back(m);
        }
        return picked;
    }
    std::vector<UINT> names(std::initializer_list<UINT> kinds) const {
        std::vector<UINT> picked;
        for (const Message& m : only(kinds)) picked.push_back(m.message);
        return picked;
    }
};

inline constexpr const char* kRecordingClass = "SimdeskRecording";

// The recorder comes in CREATESTRUCTA's lpCreateParams and lives in GWLP_USERDATA.
inline LRESULT CALLBACK recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* recorder = reinterpret_cast<Recorder*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (recorder != nullptr) {
        recorder->log.push_back({window, message, wParam, lParam});
        if (recorder->answer) {
            if (const auto answer = recorder->answer(window, message, wParam, lParam))
                return *answer;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class DesktopTest : public ::testing::Test {
  protected:
    explicit DesktopTest(simdesk::DesktopConfig config = {}) : desktop(config) {
        WNDCLASSA windowClass{};
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = recordingProc;
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = kRecordingClass;
        RegisterClassA(&windowClass);
    }

    HWND topLevel(Recorder& recorder, RECT rect, DWORD style = WS_POPUP | WS_VISIBLE,
                  DWORD exStyle = 0, const char* text = "", HWND owner = nullptr) {
        return CreateWindowExA(exStyle, kRecordingClass, text, style, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, owner, nullptr,
                               nullptr, &recorder);
    }

    HWND child(Recorder& recorder, HWND parent, RECT rect, int id = 1,
               DWORD style = WS_CHILD | WS_VISIBLE) {
        return CreateWindowExA(0, kRecordingClass, "", style, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, parent,
                               reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr,
                               &recorder);
    }

    RECT windowRect(HWND window) const {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect;
    }

    // This program's top-level windows and the other programs', from the top.
    std::vector<HWND> stacking() const {
        std::vector<HWND> order;
        for (const simdesk::WindowInfo& info : desktop.topLevelWindows())
            order.push_back(info.handle);
        return order;
    }

    simdesk::Desktop desktop;
};

}  // namespace simdesk_test
