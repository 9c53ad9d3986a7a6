// The component's creation in every case, its start values, its property writers (what they
// accept, what they ignore, what they re-apply), a stored design, and its destruction.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SlidockRig.h"
#include "forms/DesignReader.h"
#include "forms/Registry.h"

using slidocktest::BarRig;
using slidocktest::OnSide;
using slidocktest::RigOptions;

namespace {

const std::vector<std::string> kRegisterRightAutoHide = {
    "ABM_GETAUTOHIDEBAR", "ABM_NEW", "ABM_QUERYPOS", "ABM_SETPOS", "ABM_SETAUTOHIDEBAR 1"};
const std::vector<std::string> kReleaseAutoHide = {"ABM_SETAUTOHIDEBAR 0", "ABM_REMOVE"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(SlidockCreate, StartsWithItsDefaultsAndTouchesNothingYet) {
    BarRig rig;
    const TSlidock& bar = *rig.bar;
    EXPECT_EQ(bar.ScreenSide(), ssLeft);
    EXPECT_TRUE(bar.AutoHide());
    EXPECT_EQ(bar.Delta(), 2);
    EXPECT_EQ(bar.Width(), 50);
    EXPECT_EQ(bar.Height(), 50);
    EXPECT_EQ(bar.WidthOnDesktop(), 100);
    EXPECT_EQ(bar.HeightOnDesktop(), 100);
    EXPECT_EQ(bar.OpenSpeed(), 14);
    EXPECT_EQ(bar.CloseSpeed(), 10);
    EXPECT_TRUE(bar.Moveable());
    ASSERT_NE(TSlidockProbe::SlideTimer(bar), nullptr);
    ASSERT_NE(TSlidockProbe::WatchTimer(bar), nullptr);
    EXPECT_EQ(TSlidockProbe::SlideTimer(bar)->Interval(), 10u);
    EXPECT_EQ(TSlidockProbe::WatchTimer(bar)->Interval(), 500u);
    EXPECT_FALSE(TSlidockProbe::SlideTimer(bar)->Enabled());
    EXPECT_FALSE(TSlidockProbe::WatchTimer(bar)->Enabled());
    EXPECT_TRUE(rig.desktop.shell().bars().empty());
    // The window exists from creation on, and is the component's to route.
    EXPECT_TRUE(rig.form->HandleAllocated());
    EXPECT_NE(GetWindowLongPtrA(rig.window(), GWLP_WNDPROC), LONG_PTR{0});
}

TEST(SlidockCreate, AnOwnerThatIsNotAFormIsAnInvalidCastAndLeavesNoComponent) {
    simdesk::Desktop desktop;
    TComponent owner(nullptr);
    try {
        new TSlidock(&owner);
        FAIL() << "no error";
    } catch (const EInvalidCast& error) {
        EXPECT_EQ(std::string(error.what()), "Invalid class typecast");
    }
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(SlidockCreate, WithoutAnOwnerItHoldsValuesAndDoesNothingElse) {
    simdesk::Desktop desktop;
    const int instances = ObjectInstancesInUse();
    const size_t windows = desktop.topLevelWindows().size();
    auto* bar = new TSlidock(nullptr);
    EXPECT_EQ(ObjectInstancesInUse(), instances);          // nothing hooked
    EXPECT_EQ(desktop.topLevelWindows().size(), windows);  // no timer windows
    bar->SetWidth(80);
    bar->SetScreenSide(ssRight);
    bar->SetAutoHide(false);
    EXPECT_EQ(bar->Width(), 80);
    EXPECT_EQ(bar->ScreenSide(), ssRight);
    delete bar;
    EXPECT_TRUE(desktop.trace().empty());
}

TEST(SlidockCreate, InDesignModeItNeverTouchesTheForm) {
    RigOptions options;
    options.beforeBar = [](TForm& form) {
        form.SetBounds(10, 20, 300, 200);
        form.SetDesigning(true);
    };
    BarRig rig(options);
    EXPECT_EQ(TSlidockProbe::SlideTimer(*rig.bar), nullptr);
    rig.bar->SetWidth(80);
    rig.bar->SetHeight(90);
    rig.bar->SetScreenSide(ssTop);
    EXPECT_EQ(rig.bar->Height(), 90);
    SendMessageA(rig.window(), WM_SHOWWINDOW, TRUE, 0);
    EXPECT_EQ(rig.rect(), At(10, 20, 300, 200));
    EXPECT_TRUE(rig.desktop.trace().empty());
}

TEST(SlidockCreate, OnlyTheFirstOfTwoOnOneFormActsAndTheSecondGoesQuietly) {
    BarRig rig(OnSide(ssRight));
    const LONG_PTR hooked = GetWindowLongPtrA(rig.window(), GWLP_WNDPROC);
    auto* second = new TSlidock(rig.form.get());
    second->SetScreenSide(ssTop);  // inert: stores the value, nothing else
    EXPECT_EQ(GetWindowLongPtrA(rig.window(), GWLP_WNDPROC), hooked);
    EXPECT_FALSE(TSlidockProbe::WatchTimer(*second)->Enabled());
    rig.show();
    ASSERT_EQ(rig.desktop.shell().bars().size(), 1u);
    EXPECT_EQ(rig.desktop.shell().bars()[0].claimEdge, UINT{ABE_RIGHT});
    EXPECT_FALSE(TSlidockProbe::WatchTimer(*second)->Enabled());

    rig.desktop.clearTrace();
    delete second;
    EXPECT_TRUE(rig.shellCalls().empty());
    EXPECT_EQ(GetWindowLongPtrA(rig.window(), GWLP_WNDPROC), hooked);
    // The first one still follows its form: leaving it closes it.
    rig.desktop.movePointer(500, 400);
    rig.deactivate();
    rig.desktop.advance(600);
    EXPECT_EQ(rig.rect(), At(1022, 0, 50, 768));
}

// ---- Writers ----

namespace {

struct WriterCase {
    const char* name;
    std::function<void(TSlidock&)> writes;
    std::function<int(const TSlidock&)> read;
    int expected;
};

void PrintTo(const WriterCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockWriter : public ::testing::TestWithParam<WriterCase> {};

}  // namespace

TEST_P(SlidockWriter, AcceptsItsRangeAndIgnoresTheRestSilently) {
    BarRig rig;
    GetParam().writes(*rig.bar);
    EXPECT_EQ(GetParam().read(*rig.bar), GetParam().expected);
    EXPECT_TRUE(rig.events.states.empty());
    EXPECT_TRUE(rig.shellCalls().empty());  // nothing is applied before the first show
}

int ReadDelta(const TSlidock& b) {
    return b.Delta();
}
int ReadOpen(const TSlidock& b) {
    return b.OpenSpeed();
}
int ReadClose(const TSlidock& b) {
    return b.CloseSpeed();
}
int ReadHeight(const TSlidock& b) {
    return b.Height();
}
int ReadWidth(const TSlidock& b) {
    return b.Width();
}
int ReadOpenDelay(const TSlidock& b) {
    return b.OpenDelay();
}
int ReadHeightOnDesktop(const TSlidock& b) {
    return b.HeightOnDesktop();
}
int ReadWidthOnDesktop(const TSlidock& b) {
    return b.WidthOnDesktop();
}

INSTANTIATE_TEST_SUITE_P(
    Values, SlidockWriter,
    ::testing::Values(
        WriterCase{"Delta21Ignored", [](TSlidock& b) { b.SetDelta(21); }, ReadDelta, 2},
        WriterCase{"Delta0", [](TSlidock& b) { b.SetDelta(0); }, ReadDelta, 0},
        WriterCase{"Delta20", [](TSlidock& b) { b.SetDelta(20); }, ReadDelta, 20},
        WriterCase{"OpenSpeed1Ignored", [](TSlidock& b) { b.SetOpenSpeed(1); }, ReadOpen, 14},
        WriterCase{"OpenSpeed51Ignored", [](TSlidock& b) { b.SetOpenSpeed(51); }, ReadOpen, 14},
        WriterCase{"OpenSpeed2", [](TSlidock& b) { b.SetOpenSpeed(2); }, ReadOpen, 2},
        WriterCase{"OpenSpeed50", [](TSlidock& b) { b.SetOpenSpeed(50); }, ReadOpen, 50},
        WriterCase{"CloseSpeed1Ignored", [](TSlidock& b) { b.SetCloseSpeed(1); }, ReadClose, 10},
        WriterCase{"CloseSpeed51Ignored", [](TSlidock& b) { b.SetCloseSpeed(51); }, ReadClose, 10},
        WriterCase{"CloseSpeed2", [](TSlidock& b) { b.SetCloseSpeed(2); }, ReadClose, 2},
        WriterCase{"CloseSpeed50", [](TSlidock& b) { b.SetCloseSpeed(50); }, ReadClose, 50},
        // The thickness guard judges the value being written against Delta + 2.
        WriterCase{"Height3BelowDeltaPlus2", [](TSlidock& b) { b.SetHeight(3); }, ReadHeight, 50},
        WriterCase{"Height4", [](TSlidock& b) { b.SetHeight(4); }, ReadHeight, 4},
        WriterCase{"HeightSmallThenLarge",
                   [](TSlidock& b) {
                       b.SetHeight(4);
                       b.SetHeight(100);
                   },
                   ReadHeight, 100},
        WriterCase{"HeightFollowsALowerDelta",
                   [](TSlidock& b) {
                       b.SetDelta(0);
                       b.SetHeight(2);
                   },
                   ReadHeight, 2},
        WriterCase{"HeightFollowsAHigherDelta",
                   [](TSlidock& b) {
                       b.SetDelta(20);
                       b.SetHeight(21);
                   },
                   ReadHeight, 50},
        WriterCase{"Width3BelowDeltaPlus2", [](TSlidock& b) { b.SetWidth(3); }, ReadWidth, 50},
        WriterCase{"WidthSmallThenLarge",
                   [](TSlidock& b) {
                       b.SetWidth(4);
                       b.SetWidth(300);
                   },
                   ReadWidth, 300},
        WriterCase{"HeightOnDesktopHasNoRange", [](TSlidock& b) { b.SetHeightOnDesktop(0); },
                   ReadHeightOnDesktop, 0},
        WriterCase{"WidthOnDesktopHasNoRange", [](TSlidock& b) { b.SetWidthOnDesktop(65535); },
                   ReadWidthOnDesktop, 65535},
        WriterCase{"OpenDelay0",
                   [](TSlidock& b) {
                       b.SetOpenDelay(300);
                       b.SetOpenDelay(0);
                   },
                   ReadOpenDelay, 0},
        WriterCase{"OpenDelay2000", [](TSlidock& b) { b.SetOpenDelay(2000); }, ReadOpenDelay, 2000},
        WriterCase{"OpenDelay2001Ignored",
                   [](TSlidock& b) {
                       b.SetOpenDelay(300);
                       b.SetOpenDelay(2001);
                   },
                   ReadOpenDelay, 300},
        WriterCase{"OpenDelay65535Ignored", [](TSlidock& b) { b.SetOpenDelay(65535); },
                   ReadOpenDelay, 0},
        WriterCase{"Moveable", [](TSlidock& b) { b.SetMoveable(false); },
                   [](const TSlidock& b) { return int{b.Moveable()}; }, 0},
        WriterCase{"AutoHide", [](TSlidock& b) { b.SetAutoHide(false); },
                   [](const TSlidock& b) { return int{b.AutoHide()}; }, 0}),
    slidocktest::CaseName());

// What a write on a docked, auto-hiding right bar sends to the shell.
namespace {

struct ReapplyCase {
    const char* name;
    std::function<void(TSlidock&)> writes;
    std::vector<std::string> shellCalls;
};

void PrintTo(const ReapplyCase& c, std::ostream* os) {
    *os << c.name;
}

class SlidockReapply : public ::testing::TestWithParam<ReapplyCase> {};

}  // namespace

TEST_P(SlidockReapply, ReregistersOnlyWhenTheWriteCallsForIt) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    rig.desktop.clearTrace();
    GetParam().writes(*rig.bar);
    EXPECT_EQ(rig.shellCalls(), GetParam().shellCalls);
    EXPECT_TRUE(rig.events.states.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Writes, SlidockReapply,
    ::testing::Values(
        ReapplyCase{"AutoHideOff", [](TSlidock& b) { b.SetAutoHide(false); },
                    Join(kReleaseAutoHide, {"ABM_NEW", "ABM_QUERYPOS", "ABM_SETPOS"})},
        ReapplyCase{"AutoHideUnchanged", [](TSlidock& b) { b.SetAutoHide(true); }, {}},
        ReapplyCase{"Delta", [](TSlidock& b) { b.SetDelta(5); },
                    Join(kReleaseAutoHide, kRegisterRightAutoHide)},
        ReapplyCase{"DeltaUnchanged", [](TSlidock& b) { b.SetDelta(2); }, {}},
        ReapplyCase{"DeltaOutOfRange", [](TSlidock& b) { b.SetDelta(21); }, {}},
        ReapplyCase{"Speeds",
                    [](TSlidock& b) {
                        b.SetOpenSpeed(30);
                        b.SetCloseSpeed(30);
                    },
                    {}},
        ReapplyCase{"WidthOnItsSide", [](TSlidock& b) { b.SetWidth(60); },
                    Join(kReleaseAutoHide, kRegisterRightAutoHide)},
        ReapplyCase{"WidthUnchanged", [](TSlidock& b) { b.SetWidth(50); }, {}},
        ReapplyCase{"HeightOnAnotherSide", [](TSlidock& b) { b.SetHeight(60); }, {}},
        ReapplyCase{"DesktopSizesOnAnEdge",
                    [](TSlidock& b) {
                        b.SetWidthOnDesktop(120);
                        b.SetHeightOnDesktop(120);
                    },
                    {}},
        ReapplyCase{"Moveable", [](TSlidock& b) { b.SetMoveable(false); }, {}},
        ReapplyCase{"SameSide", [](TSlidock& b) { b.SetScreenSide(ssRight); }, {}}),
    slidocktest::CaseName());

TEST(SlidockWrite, WidthOnItsSideResizesTheFormAndDocksItAnew) {
    BarRig rig(OnSide(ssRight, false));
    rig.show();
    rig.bar->SetWidth(80);
    EXPECT_EQ(rig.rect(), At(944, 0, 80, 768));
    EXPECT_EQ(rig.lastShellCall(ABM_SETPOS)->before.rc, (RECT{944, 0, 1024, 768}));
}

TEST(SlidockWrite, WidthOnTheTopIsStoredAndUsedWhenTheBarGoesSideways) {
    BarRig rig(OnSide(ssTop, false));
    rig.show();
    const RECT onTop = rig.rect();
    rig.desktop.clearTrace();
    rig.bar->SetWidth(70);
    EXPECT_EQ(rig.rect(), onTop);
    EXPECT_TRUE(rig.shellCalls().empty());
    rig.bar->SetScreenSide(ssLeft);
    EXPECT_EQ(rig.rect(), At(0, 0, 70, 768));
}

TEST(SlidockWrite, BeforeTheFirstShowWidthResizesTheFormOnlyOnAMatchingSide) {
    BarRig rig;  // FShownSide is ssLeft
    rig.bar->SetWidth(60);
    EXPECT_EQ(rig.form->Width(), 60);
    rig.bar->SetHeight(70);
    EXPECT_NE(rig.form->Height(), 70);
    EXPECT_TRUE(rig.shellCalls().empty());
}

TEST(SlidockWrite, DesktopSizeIsGivenAgainOnTheDesktopEvenWhenUnchanged) {
    BarRig rig(OnSide(ssOnDesktop));
    rig.form->SetBounds(200, 150, 300, 300);
    rig.show();
    EXPECT_EQ(rig.rect(), At(200, 150, 100, 100));
    rig.form->SetHeight(30);
    rig.bar->SetHeightOnDesktop(100);
    EXPECT_EQ(rig.rect(), At(200, 150, 100, 100));
    rig.bar->SetWidthOnDesktop(140);
    EXPECT_EQ(rig.rect(), At(200, 150, 140, 100));
    rig.bar->SetAutoHide(false);  // no re-apply on the desktop
    rig.bar->SetDelta(4);
    EXPECT_TRUE(rig.shellCalls(true).empty());
}

TEST(SlidockWrite, ScreenSideBeforeTheFirstShowOnlyReportsAndTheShowAppliesIt) {
    BarRig rig;
    rig.bar->SetScreenSide(ssBottom);
    EXPECT_EQ(rig.events.states, std::vector<TScreenSide>{ssBottom});
    EXPECT_TRUE(rig.desktop.trace().empty());
    rig.show();
    EXPECT_EQ(rig.events.states, std::vector<TScreenSide>{ssBottom});
    ASSERT_EQ(rig.desktop.shell().bars().size(), 1u);
    EXPECT_EQ(rig.desktop.shell().bars()[0].claimEdge, UINT{ABE_BOTTOM});
}

TEST(SlidockWrite, ScreenSideToTheDesktopUnregistersBeforeTheFormTakesItsDesktopSize) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    rig.desktop.clearTrace();
    rig.bar->SetScreenSide(ssOnDesktop);
    EXPECT_EQ(rig.shellCalls(), kReleaseAutoHide);
    EXPECT_EQ(rig.events.states, std::vector<TScreenSide>{ssOnDesktop});
    EXPECT_TRUE(rig.desktop.shell().bars().empty());
    // The registration went before the first resize.
    const auto& trace = rig.desktop.trace();
    size_t removed = trace.size();
    size_t resized = trace.size();
    for (size_t i = 0; i < trace.size(); ++i) {
        if (trace[i].kind == simdesk::TraceEntry::Kind::shellCall &&
            trace[i].shell.message == ABM_REMOVE) {
            removed = std::min(removed, i);
        }
        if (trace[i].kind == simdesk::TraceEntry::Kind::windowChange &&
            trace[i].change.window == rig.window() &&
            !(trace[i].change.after == trace[i].change.before)) {
            resized = std::min(resized, i);
        }
    }
    EXPECT_LT(removed, resized);
    EXPECT_EQ(rig.rect().right - rig.rect().left, 100);
    EXPECT_TRUE(rig.topmost());

    rig.desktop.clearTrace();
    rig.bar->SetScreenSide(ssTop);
    EXPECT_EQ(rig.shellCalls(),
              (std::vector<std::string>{"ABM_GETAUTOHIDEBAR", "ABM_NEW", "ABM_QUERYPOS",
                                        "ABM_SETPOS", "ABM_SETAUTOHIDEBAR 1"}));
}

// ---- A stored design ----

class TStoredBarForm : public TForm {
  public:
    explicit TStoredBarForm(TComponent* AOwner) : TForm(AOwner) {}
    static const TClassInfo& ClassInfo() {
        static const TClassInfo info(
            TClassBuilder<TStoredBarForm>("TStoredBarForm", TForm::ClassInfo())
                .Design("SlidockStoredBar.dfm")
                .Field("Slidock1", &TStoredBarForm::Slidock1)
                .Method("Slidock1StateChanged", &TStoredBarForm::Slidock1StateChanged)
                .Method("Slidock1Opened", &TStoredBarForm::Slidock1Opened)
                .Method("Slidock1Closed", &TStoredBarForm::Slidock1Closed));
        return info;
    }
    void Slidock1StateChanged(TObject*, TScreenSide State) { states.push_back(State); }
    void Slidock1Opened(TObject*) { ++opened; }
    void Slidock1Closed(TObject*) { ++closed; }

    TSlidock* Slidock1 = nullptr;
    std::vector<TScreenSide> states;
    int opened = 0;
    int closed = 0;
};

TEST(SlidockDesign, LoadsItsThirteenPropertiesInOrderAndReportsNoSideWhileLoadingOrShowing) {
    simdesk::Desktop desktop;
    RegisterDesign("SlidockStoredBar.dfm",
                   "object StoredBar: TStoredBarForm\n"
                   "  BorderStyle = bsNone\n"
                   "  object Slidock1: TSlidock\n"
                   "    AutoHide = True\n"
                   "    CloseSpeed = 12\n"
                   "    Delta = 3\n"
                   "    Height = 5\n"
                   "    HeightOnDesktop = 160\n"
                   "    Moveable = False\n"
                   "    OpenSpeed = 20\n"
                   "    ScreenSide = ssRight\n"
                   "    Width = 60\n"
                   "    WidthOnDesktop = 80\n"
                   "    OnOpened = Slidock1Opened\n"
                   "    OnClosed = Slidock1Closed\n"
                   "    OnStateChanged = Slidock1StateChanged\n"
                   "  end\n"
                   "end\n");
    std::unique_ptr<TStoredBarForm> form(CreateDesignedForm<TStoredBarForm>(nullptr));
    TSlidock* bar = form->Slidock1;
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->AutoHide());
    EXPECT_EQ(bar->CloseSpeed(), 12);
    EXPECT_EQ(bar->Delta(), 3);
    EXPECT_EQ(bar->Height(), 5);  // judged against Delta 3, already in place
    EXPECT_EQ(bar->HeightOnDesktop(), 160);
    EXPECT_FALSE(bar->Moveable());
    EXPECT_EQ(bar->OpenSpeed(), 20);
    EXPECT_EQ(bar->ScreenSide(), ssRight);
    EXPECT_EQ(bar->Width(), 60);
    EXPECT_EQ(bar->WidthOnDesktop(), 80);
    EXPECT_TRUE(bar->OnOpened().Assigned());
    EXPECT_TRUE(bar->OnClosed().Assigned());
    EXPECT_TRUE(bar->OnStateChanged().Assigned());
    EXPECT_TRUE(desktop.shell().bars().empty());

    form->Show();
    desktop.advance(100);
    EXPECT_TRUE(form->states.empty());
    EXPECT_EQ(form->opened, 1);
    EXPECT_EQ(desktop.info(form->Handle())->rect, At(964, 0, 60, 768));
}

// ---- Destruction ----

TEST(SlidockDestroy, WithItsFormTheRegistrationGoesAndTheInstanceIsGivenBack) {
    const int instances = ObjectInstancesInUse();
    BarRig rig(OnSide(ssRight));
    rig.show();
    ASSERT_EQ(rig.desktop.shell().bars().size(), 1u);
    rig.desktop.clearTrace();
    rig.form.reset();
    EXPECT_EQ(rig.shellCalls(), kReleaseAutoHide);
    EXPECT_TRUE(rig.desktop.shell().bars().empty());
    EXPECT_EQ(rig.desktop.shell().autoHideBar(ABE_RIGHT), nullptr);
    EXPECT_EQ(ObjectInstancesInUse(), instances);
}

// Destroying the active form deactivates it while it goes: an open auto-hiding bar with the
// pointer away would close then. A form on its way out only withdraws its registration: no
// slide step, no paint, no event, no timer started.
TEST(SlidockDestroy, AnActiveFormOnItsWayOutOnlyWithdrawsItsRegistration) {
    BarRig rig(OnSide(ssRight));
    rig.show();
    ASSERT_EQ(GetActiveWindow(), rig.window());
    rig.desktop.movePointer(512, 384);
    rig.untilWatchTick();  // beyond the bar, but the bar is active: it stays open
    ASSERT_EQ(rig.rect(), At(974, 0, 50, 768));
    const int paints = rig.events.paints;
    rig.desktop.clearTrace();
    rig.form.reset();
    EXPECT_EQ(rig.journal(), kReleaseAutoHide);
    EXPECT_EQ(rig.events.paints, paints);
    EXPECT_EQ(rig.events.closed, 0);
    rig.desktop.advance(1000);
    EXPECT_EQ(rig.events.closed, 0);
}

// Made on the form before the bar, so destroyed after it when the form goes: it sees what the
// bar has left on the form.
class TWitness : public TComponent {
  public:
    TWitness(TForm* AForm, TMouseEvent* Seen) : TComponent(AForm), FForm(AForm), FSeen(Seen) {}
    ~TWitness() override { *FSeen = FForm->OnMouseDown(); }

  private:
    TForm* FForm;
    TMouseEvent* FSeen;
};

namespace {
struct PressSink : TObject {
    int presses = 0;
    void MouseDown(TObject*, TMouseButton, TShiftState, int, int) { ++presses; }
};
}  // namespace

TEST(SlidockDestroy, WithItsFormItPutsTheFormsOwnMouseDownBack) {
    PressSink sink;
    TMouseEvent seen;
    RigOptions options;
    options.beforeBar = [&](TForm& form) {
        form.SetOnMouseDown(TMouseEvent(&sink, &PressSink::MouseDown));
        new TWitness(&form, &seen);
    };
    BarRig rig(options);
    rig.show();
    ASSERT_NE(rig.form->OnMouseDown(), TMouseEvent(&sink, &PressSink::MouseDown));
    rig.form.reset();
    EXPECT_EQ(seen, TMouseEvent(&sink, &PressSink::MouseDown));
}

TEST(SlidockDestroy, AloneItGivesTheLivingFormBackItsProcedureAndItsMouseDown) {
    PressSink sink;
    LONG_PTR before = 0;
    RigOptions options = OnSide(ssRight, false);
    options.beforeBar = [&](TForm& form) {
        form.SetOnMouseDown(TMouseEvent(&sink, &PressSink::MouseDown));
        before = GetWindowLongPtrA(form.Handle(), GWLP_WNDPROC);
    };
    BarRig rig(options);
    EXPECT_NE(GetWindowLongPtrA(rig.window(), GWLP_WNDPROC), before);
    rig.show();
    rig.desktop.clearTrace();
    delete rig.bar;
    EXPECT_EQ(rig.shellCalls(), std::vector<std::string>{"ABM_REMOVE"});
    EXPECT_EQ(GetWindowLongPtrA(rig.window(), GWLP_WNDPROC), before);
    EXPECT_EQ(rig.form->OnMouseDown(), TMouseEvent(&sink, &PressSink::MouseDown));
    EXPECT_EQ(rig.form->ComponentCount(), 0);

    // The form goes on without it: a press reaches the old handler and moves nothing.
    const RECT place = rig.rect();
    rig.desktop.clearTrace();
    rig.desktop.movePointer(1000, 300);
    rig.desktop.press(simdesk::MouseButton::left);
    rig.desktop.movePointer(20, 300);
    rig.desktop.release(simdesk::MouseButton::left);
    rig.desktop.advance(600);
    EXPECT_EQ(sink.presses, 1);
    EXPECT_EQ(rig.rect(), place);
    EXPECT_TRUE(rig.shellCalls(true).empty());
}
