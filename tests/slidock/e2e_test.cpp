// One bar through a whole session on a 1024 by 768 desktop with a 30-pixel taskbar at the
// bottom: docking beside the taskbar, hiding when the pointer leaves, opening at its strip,
// dragged to the left, to the top and into the open, with another program's maximized window
// laid out beside it all along.
#include <gtest/gtest.h>

#include "SlidockRig.h"

using simdesk::MouseButton;
using slidocktest::BarRig;
using slidocktest::RigOptions;

namespace {

struct Registration {
    UINT edge;
    RECT claim;
};
bool operator==(const Registration& a, const Registration& b) {
    return a.edge == b.edge && a.claim == b.claim;
}
void PrintTo(const Registration& r, std::ostream* os) {
    *os << "edge " << r.edge << " claim ";
    PrintTo(r.claim, os);
}

std::optional<Registration> RegistrationOf(const BarRig& rig) {
    if (rig.desktop.shell().bars().empty()) return std::nullopt;
    const auto& bar = rig.desktop.shell().bars().front();
    return Registration{bar.claimEdge, bar.claim};
}

void Drag(BarRig& rig, POINT from, POINT to) {
    rig.desktop.movePointer(from.x, from.y);
    rig.desktop.press(MouseButton::left);
    rig.desktop.movePointer(to.x, to.y, 200);
    rig.desktop.release(MouseButton::left);
    rig.desktop.advance(100);
}

}  // namespace

TEST(SlidockSession, DocksHidesOpensAndIsDraggedAroundWhileOtherWindowsMakeRoom) {
    RigOptions options;
    options.desktop.taskbar = simdesk::Taskbar{ABE_BOTTOM, 30, false, true, nullptr};
    options.setup = [](TSlidock& bar) { bar.SetScreenSide(ssRight); };
    BarRig rig(options);
    const HWND editor = rig.desktop.openOtherWindow("Editor", RECT{100, 100, 600, 500},
                                                    simdesk::OtherWindowKind::maximized);
    const auto editorRect = [&] { return rig.desktop.info(editor)->rect; };

    // Docked on the right beside the taskbar, claiming a 2-pixel strip, and slid open.
    rig.show();
    EXPECT_EQ(RegistrationOf(rig), (Registration{ABE_RIGHT, RECT{1022, 0, 1024, 738}}));
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 738));
    EXPECT_EQ(editorRect(), (RECT{0, 0, 1022, 738}));
    EXPECT_EQ(rig.events.opened, 1);

    // The user goes back to the editor: within half a second the bar starts closing, and it
    // ends on its strip.
    rig.desktop.movePointer(500, 400);
    rig.desktop.activateOtherWindow(editor);
    rig.desktop.advance(500);
    EXPECT_GT(rig.form->Left(), 974);
    rig.desktop.advance(100);
    EXPECT_EQ(rig.rect(), At(1022, 0, 50, 738));
    EXPECT_EQ(rig.events.closed, 1);
    EXPECT_EQ(editorRect(), (RECT{0, 0, 1022, 738}));

    // Touching the strip opens it.
    rig.desktop.movePointer(1023, 300, 100);
    rig.desktop.advance(50);
    EXPECT_EQ(rig.rect(), At(974, 0, 50, 738));
    EXPECT_EQ(rig.events.opened, 2);

    // Dragged to the left edge: the registration moves with it, and the editor makes room.
    Drag(rig, {1000, 300}, {10, 300});
    EXPECT_EQ(rig.bar->ScreenSide(), ssLeft);
    EXPECT_EQ(RegistrationOf(rig), (Registration{ABE_LEFT, RECT{-48, 0, 2, 738}}));
    EXPECT_EQ(rig.rect(), At(0, 0, 50, 738));
    EXPECT_EQ(editorRect(), (RECT{2, 0, 1024, 738}));

    // To the top.
    Drag(rig, {25, 300}, {500, 10});
    EXPECT_EQ(rig.bar->ScreenSide(), ssTop);
    EXPECT_EQ(RegistrationOf(rig), (Registration{ABE_TOP, RECT{0, -48, 1024, 2}}));
    EXPECT_EQ(rig.rect(), At(0, 0, 1024, 50));
    EXPECT_EQ(editorRect(), (RECT{0, 2, 1024, 738}));

    // Into the open: no registration, a desktop-sized, always-on-top window under the pointer.
    Drag(rig, {500, 25}, {500, 400});
    EXPECT_EQ(rig.bar->ScreenSide(), ssOnDesktop);
    EXPECT_EQ(RegistrationOf(rig), std::nullopt);
    EXPECT_EQ(rig.rect(), At(475, 390, 100, 100));
    EXPECT_TRUE(rig.topmost());
    EXPECT_EQ(editorRect(), (RECT{0, 0, 1024, 738}));

    EXPECT_EQ(rig.events.states,
              (std::vector<TScreenSide>{ssOnDesktop, ssLeft, ssOnDesktop, ssTop, ssOnDesktop}));
}
