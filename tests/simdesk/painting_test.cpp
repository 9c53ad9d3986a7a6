// Painting into each window's framebuffer: WM_PAINT for what was invalidated, BeginPaint
// erasing with the class brush (a brush or a system colour) through WM_ERASEBKGND, the
// texts drawn since the last paint, UpdateWindow painting at once.
#include "DesktopFixture.h"

namespace {

using simdesk_test::DesktopTest;
using simdesk_test::Recorder;

LRESULT CALLBACK plainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

class PaintingTest : public DesktopTest {
  protected:
    HWND windowOfClass(const char* name, HBRUSH background) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = plainProc;
        windowClass.hbrBackground = background;
        windowClass.lpszClassName = name;
        RegisterClassA(&windowClass);
        return CreateWindowExA(0, name, "", WS_POPUP | WS_VISIBLE, 10, 10, 20, 10, nullptr, nullptr,
                               nullptr, nullptr);
    }
};

TEST_F(PaintingTest, ErasingUsesTheClassBrush) {
    const HBRUSH solid = CreateSolidBrush(RGB(1, 2, 3));
    struct Case {
        const char* className;
        HBRUSH background;
        simdesk::Pixel expected;
    };
    const Case cases[] = {
        {"SystemColour", reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), 0xD4D0C8},
        {"Solid", solid, 0x010203},
        {"NoBrush", nullptr, 0xFFFFFF},  // not erased
    };
    for (const Case& c : cases) {
        const HWND window = windowOfClass(c.className, c.background);
        desktop.runUntilIdle();
        const simdesk::Surface& surface = desktop.clientSurface(window);
        ASSERT_EQ(surface.width, 20);
        EXPECT_EQ(surface.at(0, 0), c.expected) << c.className;
        EXPECT_EQ(surface.at(19, 9), c.expected) << c.className;
    }
    DeleteObject(solid);
}

TEST_F(PaintingTest, BeginPaintReportsTheUpdateAndWhetherItWasErased) {
    Recorder recorder;
    std::vector<PAINTSTRUCT> paints;
    recorder.answer = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_ERASEBKGND) return 0;  // leaves the erasing to the painter
        if (message != WM_PAINT) return std::nullopt;
        PAINTSTRUCT paint{};
        BeginPaint(window, &paint);
        TextOutA(paint.hdc, 0, 0, "hello", 5);
        EndPaint(window, &paint);
        paints.push_back(paint);
        return 0;
    };
    const HWND window = topLevel(recorder, RECT{0, 0, 100, 50});
    desktop.runUntilIdle();
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].rcPaint, (RECT{0, 0, 100, 50}));
    EXPECT_TRUE(paints[0].fErase);

    const RECT part{10, 10, 20, 20};
    InvalidateRect(window, &part, FALSE);
    desktop.runUntilIdle();
    ASSERT_EQ(paints.size(), 2u);
    EXPECT_EQ(paints[1].rcPaint, part);
    EXPECT_FALSE(paints[1].fErase);
    // Once when the window was shown, once more by BeginPaint as it had not erased.
    EXPECT_EQ(recorder.only({WM_ERASEBKGND}).size(), 2u);
    EXPECT_EQ(desktop.textsDrawn(window), std::vector<std::string>{"hello"});
}

TEST_F(PaintingTest, UpdateWindowPaintsAtOnceAndInvisibleWindowsAreNotPainted) {
    Recorder shownRec, hiddenRec;
    const HWND shown = topLevel(shownRec, RECT{0, 0, 10, 10});
    topLevel(hiddenRec, RECT{0, 0, 10, 10}, WS_POPUP);
    UpdateWindow(shown);
    EXPECT_EQ(shownRec.only({WM_PAINT}).size(), 1u);
    desktop.runUntilIdle();
    EXPECT_EQ(shownRec.only({WM_PAINT}).size(), 1u) << "painted once";
    EXPECT_TRUE(hiddenRec.only({WM_PAINT}).empty());
}

TEST_F(PaintingTest, ResizingRepaintsAndGetDcDrawsWithoutValidating) {
    Recorder recorder;
    const HWND window = topLevel(recorder, RECT{0, 0, 10, 10});
    desktop.runUntilIdle();
    MoveWindow(window, 5, 5, 10, 10, TRUE);
    desktop.runUntilIdle();
    EXPECT_EQ(recorder.only({WM_PAINT}).size(), 1u) << "a move alone keeps the picture";
    MoveWindow(window, 5, 5, 30, 10, TRUE);
    desktop.runUntilIdle();
    EXPECT_EQ(recorder.only({WM_PAINT}).size(), 2u);
    EXPECT_EQ(desktop.clientSurface(window).width, 30);

    const HDC dc = GetDC(window);
    const RECT all{0, 0, 30, 10};
    FillRect(dc, &all, reinterpret_cast<HBRUSH>(COLOR_WINDOWTEXT + 1));
    EXPECT_EQ(ReleaseDC(window, dc), 1);
    EXPECT_EQ(ReleaseDC(window, dc), 0);
    EXPECT_EQ(desktop.clientSurface(window).at(29, 9), 0x000000u);

    // A context held while the window grows draws into the whole of the new client area.
    const HDC held = GetDC(window);
    MoveWindow(window, 5, 5, 50, 20, TRUE);
    const RECT grown{0, 0, 50, 20};
    FillRect(held, &grown, reinterpret_cast<HBRUSH>(COLOR_WINDOWTEXT + 1));
    EXPECT_EQ(desktop.clientSurface(window).at(49, 19), 0x000000u);
    EXPECT_EQ(desktop.openDeviceContexts(window), 1);
    ReleaseDC(window, held);
    EXPECT_EQ(desktop.openDeviceContexts(window), 0);
}

// Microsoft's SetWindowPos (SWP_NOCOPYBITS not given) and class styles: a window that grows
// keeps what it showed and gets WM_PAINT for what it uncovered; one that grew while mostly off
// the screen (as an auto-hiding bar does while hidden) gets it for what comes back onto the
// screen too, as under Wine (the redraw probe); a class with CS_HREDRAW | CS_VREDRAW has all
// of it painted again. Either way nothing shows unpainted.
TEST_F(PaintingTest, GrowingKeepsTheClientAreaAndPaintsWhatItUncovered) {
    const HBRUSH solid = CreateSolidBrush(RGB(1, 2, 3));
    struct Case {
        const char* className;
        UINT style;
        SIZE grown;
        int growAtY;  // where the window grows, before it comes back to y = 10
        simdesk::Pixel keptMark;
    };
    const Case cases[] = {
        {"Taller", 0, SIZE{20, 30}, 10, 0x000000},
        {"Wider", 0, SIZE{40, 10}, 10, 0x000000},
        {"TallerOffScreen", 0, SIZE{20, 30}, -28, 0x010203},
        {"Redrawing", CS_HREDRAW | CS_VREDRAW, SIZE{20, 30}, 10, 0x010203},
    };
    for (const Case& c : cases) {
        WNDCLASSA windowClass{};
        windowClass.style = c.style;
        windowClass.lpfnWndProc = plainProc;
        windowClass.hbrBackground = solid;
        windowClass.lpszClassName = c.className;
        RegisterClassA(&windowClass);
        const HWND window = CreateWindowExA(0, c.className, "", WS_POPUP | WS_VISIBLE, 10, 10, 20,
                                            10, nullptr, nullptr, nullptr, nullptr);
        desktop.runUntilIdle();
        const HDC dc = GetDC(window);
        const RECT mark{4, 4, 6, 6};
        FillRect(dc, &mark, reinterpret_cast<HBRUSH>(COLOR_WINDOWTEXT + 1));
        ReleaseDC(window, dc);
        MoveWindow(window, 10, c.growAtY, c.grown.cx, c.grown.cy, TRUE);
        desktop.runUntilIdle();
        MoveWindow(window, 10, 10, c.grown.cx, c.grown.cy, TRUE);
        desktop.runUntilIdle();
        const simdesk::Surface& surface = desktop.clientSurface(window);
        EXPECT_EQ(surface.at(5, 5), c.keptMark) << c.className;
        EXPECT_EQ(surface.at(0, 0), 0x010203u) << c.className << ": the old part";
        EXPECT_EQ(surface.at(c.grown.cx - 1, c.grown.cy - 1), 0x010203u)
            << c.className << ": the part uncovered";
        DestroyWindow(window);
    }
    DeleteObject(solid);
}

// As Wine does (the redraw probe): what a move brings onto the screen awaits painting, in the
// window and in its children where they stand there, and BeginPaint paints the frame again;
// a move within the screen and one with SWP_NOREDRAW leave nothing to paint.
TEST_F(PaintingTest, WhatAMoveBringsOntoTheScreenIsPainted) {
    Recorder recorder;
    const HWND window = topLevel(recorder, RECT{0, -90, 100, 10});
    const HWND upper = child(recorder, window, RECT{0, 0, 50, 50}, 1);
    const HWND lower = child(recorder, window, RECT{0, 95, 50, 100}, 2);
    desktop.runUntilIdle();
    recorder.log.clear();
    const auto update = [](HWND w) {
        RECT rect{};
        return GetUpdateRect(w, &rect, FALSE) != FALSE ? rect : RECT{};
    };

    MoveWindow(window, 0, -40, 100, 100, TRUE);
    EXPECT_EQ(update(window), (RECT{0, 40, 100, 90}));
    EXPECT_EQ(update(upper), (RECT{0, 40, 50, 50}));
    EXPECT_EQ(update(lower), RECT{}) << "on the screen already";
    desktop.runUntilIdle();
    EXPECT_EQ(recorder.only({WM_PAINT}).size(), 2u);
    EXPECT_EQ(recorder.names({WM_PAINT, WM_NCPAINT}),
              (std::vector<UINT>{WM_PAINT, WM_NCPAINT, WM_PAINT}));

    recorder.log.clear();
    MoveWindow(window, 0, 0, 100, 100, FALSE);
    EXPECT_EQ(update(window), RECT{}) << "SWP_NOREDRAW";
    MoveWindow(window, 10, 10, 100, 100, TRUE);
    EXPECT_EQ(update(window), RECT{}) << "within the screen";
    desktop.runUntilIdle();
    EXPECT_TRUE(recorder.only({WM_PAINT, WM_NCPAINT}).empty());
}

// Whatever order the windows were invalidated in, WM_PAINT comes for top-level windows from
// the top, each parent before its children, children in their stacking order; never for a
// hidden window or one under a hidden parent; and a filtered fetch takes the first of the
// filter's own windows.
class PaintOrderTest : public DesktopTest {
  protected:
    PaintOrderTest() {
        lower = topLevel(recorder, RECT{0, 0, 50, 50});
        upper = topLevel(recorder, RECT{0, 0, 50, 50});  // made last: on top
        first = child(recorder, upper, RECT{0, 0, 10, 10}, 1);
        second = child(recorder, upper, RECT{0, 20, 10, 30}, 2);
        SetWindowPos(second, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        hiddenParent = topLevel(recorder, RECT{0, 0, 50, 50}, WS_POPUP);
        underHidden = child(recorder, hiddenParent, RECT{0, 0, 10, 10});
        desktop.runUntilIdle();
        recorder.log.clear();
    }

    std::vector<HWND> painted() const {
        std::vector<HWND> windows;
        for (const auto& m : recorder.only({WM_PAINT})) windows.push_back(m.window);
        return windows;
    }

    Recorder recorder;
    HWND lower = nullptr, upper = nullptr, first = nullptr, second = nullptr;
    HWND hiddenParent = nullptr, underHidden = nullptr;
};

TEST_F(PaintOrderTest, TopLevelFromTheTopParentsFirstChildrenInStackingOrder) {
    for (HWND window : {underHidden, first, lower, hiddenParent, second, upper})
        InvalidateRect(window, nullptr, TRUE);
    desktop.runUntilIdle();
    EXPECT_EQ(painted(), (std::vector<HWND>{upper, second, first, lower}));
}

TEST_F(PaintOrderTest, AFilteredFetchTakesTheFirstOfItsOwnWindows) {
    for (HWND window : {lower, first, second}) InvalidateRect(window, nullptr, TRUE);
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, upper, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    EXPECT_EQ(message.hwnd, second);
    ASSERT_TRUE(PeekMessageA(&message, lower, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    EXPECT_EQ(message.hwnd, lower);
    EXPECT_FALSE(PeekMessageA(&message, hiddenParent, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

}  // namespace
