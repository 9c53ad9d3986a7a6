// The desktop toolbar service's registries and refusals: one auto-hide bar per edge, the
// taskbar's state and place, and the answer 0 to wrong input, which changes nothing.
#include "AppBarFixture.h"

namespace simdesk::appbartest {
namespace {

// ---- The auto-hide registry ----

TEST_F(AppBarServiceTest, OneAutoHideBarPerEdge) {
    auto setAutoHide = [&](HWND hwnd, UINT edge, LPARAM on) {
        APPBARDATA data = record(hwnd, edge);
        data.lParam = on;
        return send(ABM_SETAUTOHIDEBAR, data);
    };
    auto holder = [&](UINT edge) {
        APPBARDATA data{};
        data.cbSize = sizeof(APPBARDATA);  // only the size and the edge are needed
        data.uEdge = edge;
        return reinterpret_cast<HWND>(send(ABM_GETAUTOHIDEBAR, data));
    };
    auto registration = [&](DWORD message, HWND hwnd) {
        APPBARDATA data = record(hwnd, ABE_RIGHT);
        send(message, data);
    };
    const UINT_PTR yes = TRUE, no = FALSE;
    EXPECT_EQ(setAutoHide(window(1), ABE_RIGHT, 1), no) << "not registered";
    registration(ABM_NEW, window(1));
    registration(ABM_NEW, window(2));

    EXPECT_EQ(holder(ABE_RIGHT), nullptr);
    EXPECT_EQ(setAutoHide(window(1), ABE_RIGHT, 1), yes);
    EXPECT_EQ(setAutoHide(window(1), ABE_RIGHT, 1), yes) << "the holder may ask again";
    EXPECT_EQ(setAutoHide(window(2), ABE_RIGHT, 1), no);
    EXPECT_EQ(setAutoHide(window(2), ABE_RIGHT, 0), no) << "only the holder clears";
    EXPECT_EQ(holder(ABE_RIGHT), window(1));
    EXPECT_EQ(setAutoHide(window(2), ABE_LEFT, 1), yes);
    EXPECT_EQ(holder(ABE_LEFT), window(2));
    EXPECT_EQ(setAutoHide(window(1), ABE_RIGHT, 0), yes);
    EXPECT_EQ(holder(ABE_RIGHT), nullptr);
    EXPECT_EQ(setAutoHide(window(2), ABE_RIGHT, 1), yes);

    EXPECT_EQ(host.posted.size(), 0u) << "the registry changes notify nobody";
    service.setTaskbar(taskbarOn(ABE_BOTTOM, 30, true));
    EXPECT_EQ(holder(ABE_BOTTOM), window(99)) << "an auto-hiding taskbar holds its edge";
    EXPECT_EQ(setAutoHide(window(1), ABE_BOTTOM, 1), no);
    service.setTaskbar(taskbarOn(ABE_BOTTOM, 30, false));
    EXPECT_EQ(holder(ABE_BOTTOM), nullptr);
    EXPECT_EQ(setAutoHide(window(1), ABE_BOTTOM, 1), yes);

    // A bar that unregisters gives its places up.
    registration(ABM_REMOVE, window(2));
    EXPECT_EQ(holder(ABE_LEFT), nullptr);
    EXPECT_EQ(holder(ABE_RIGHT), nullptr);
    EXPECT_EQ(holder(ABE_BOTTOM), window(1));
}

// ---- The taskbar's state and place ----

struct TaskbarCase {
    std::string name;
    std::optional<Taskbar> taskbar;
    UINT_PTR state;
    UINT_PTR posAnswer;
    RECT rect;
};
void PrintTo(const TaskbarCase& c, std::ostream* os) {
    *os << c.name;
}

class TaskbarAnswerTest : public AppBarServiceTest,
                          public ::testing::WithParamInterface<TaskbarCase> {};

TEST_P(TaskbarAnswerTest, StateAndPlace) {
    const TaskbarCase& c = GetParam();
    service.setTaskbar(c.taskbar);
    APPBARDATA data = record(window(1), ABE_LEFT, {1, 2, 3, 4});
    EXPECT_EQ(send(ABM_GETSTATE, data), c.state) << "no registration needed";
    EXPECT_EQ(send(ABM_GETTASKBARPOS, data), c.posAnswer);
    EXPECT_EQ(data.rc, c.rect);
    if (c.taskbar) {
        EXPECT_EQ(data.uEdge, c.taskbar->edge);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Taskbars, TaskbarAnswerTest,
    ::testing::Values(
        TaskbarCase{"None", std::nullopt, 0, FALSE, {1, 2, 3, 4}},
        TaskbarCase{
            "BottomOnTop", taskbarOn(ABE_BOTTOM, 30), ABS_ALWAYSONTOP, TRUE, {0, 738, 1024, 768}},
        TaskbarCase{"TopHiding",
                    taskbarOn(ABE_TOP, 28, true, true),
                    ABS_AUTOHIDE | ABS_ALWAYSONTOP,
                    TRUE,
                    {0, 0, 1024, 28}},
        TaskbarCase{"LeftHidingNotOnTop",
                    taskbarOn(ABE_LEFT, 60, true, false),
                    ABS_AUTOHIDE,
                    TRUE,
                    {0, 0, 60, 768}},
        TaskbarCase{
            "RightPlain", taskbarOn(ABE_RIGHT, 40, false, false), 0, TRUE, {984, 0, 1024, 768}}),
    caseName<TaskbarCase>);

TEST_F(AppBarServiceTest, TaskbarNeedsAnEdgeAndAThickness) {
    EXPECT_THROW(service.setTaskbar(taskbarOn(4, 30)), std::invalid_argument);
    EXPECT_THROW(service.setTaskbar(taskbarOn(ABE_TOP, -1)), std::invalid_argument);
    EXPECT_FALSE(service.taskbar().has_value());
}

// ---- Answers to wrong input ----

TEST_F(AppBarServiceTest, RegistrationAnswers) {
    APPBARDATA data = record(window(1));
    EXPECT_EQ(send(ABM_NEW, data), static_cast<UINT_PTR>(TRUE));
    EXPECT_EQ(send(ABM_NEW, data), static_cast<UINT_PTR>(FALSE)) << "already registered";
    APPBARDATA notAWindow = record(reinterpret_cast<HWND>(0x10));
    EXPECT_EQ(send(ABM_NEW, notAWindow), static_cast<UINT_PTR>(FALSE));
    EXPECT_EQ(send(ABM_ACTIVATE, data), static_cast<UINT_PTR>(TRUE));
    EXPECT_EQ(send(ABM_WINDOWPOSCHANGED, data), static_cast<UINT_PTR>(TRUE));
    EXPECT_EQ(service.bars().size(), 1u);
    EXPECT_EQ(host.posted.size(), 0u);
}

struct WrongCase {
    std::string name;
    DWORD message;
    APPBARDATA data;
    UINT_PTR answer = 0;
};
void PrintTo(const WrongCase& c, std::ostream* os) {
    *os << c.name;
}

APPBARDATA withSize(APPBARDATA data, DWORD size) {
    data.cbSize = size;
    return data;
}

class WrongInputTest : public AppBarServiceTest, public ::testing::WithParamInterface<WrongCase> {};

// Each gets its answer (0, or TRUE where the message always returns TRUE) and leaves the
// record and the service as they were.
TEST_P(WrongInputTest, AnswersAndTouchesNothing) {
    registerBar(window(1));
    claim(window(1), ABE_LEFT, {0, 0, 60, 768});
    takePosted();
    const int workAreaChanges = host.workAreaChanges;
    const std::vector<AppBarService::Bar> barsBefore = service.bars();

    APPBARDATA data = GetParam().data;
    const APPBARDATA before = data;
    EXPECT_EQ(service.message(GetParam().message, &data), GetParam().answer);
    EXPECT_EQ(data, before);
    ASSERT_EQ(service.bars().size(), barsBefore.size());
    EXPECT_EQ(service.bars()[0].claim, barsBefore[0].claim);
    EXPECT_EQ(service.autoHideBar(ABE_LEFT), nullptr);
    EXPECT_EQ(host.posted.size(), 0u);
    EXPECT_EQ(host.workAreaChanges, workAreaChanges);
}

constexpr DWORD kOtherLayoutsSize = sizeof(void*) == 8 ? 36 : 48;
const APPBARDATA kRegistered = record(window(1), ABE_LEFT, {0, 0, 1024, 768});
const APPBARDATA kStranger = record(window(7), ABE_LEFT, {0, 0, 1024, 768});
APPBARDATA autoHideRecord(APPBARDATA data) {
    data.lParam = 1;
    return data;
}
APPBARDATA onEdge(APPBARDATA data, UINT edge) {
    data.uEdge = edge;
    return data;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, WrongInputTest,
    ::testing::Values(
        WrongCase{"NewTooSmall", ABM_NEW, withSize(record(window(3)), sizeof(APPBARDATA) - 1)},
        WrongCase{"RemoveTooBig", ABM_REMOVE, withSize(kRegistered, sizeof(APPBARDATA) + 4)},
        // The record as the other build lays it out: 36 bytes on a 64-bit desktop, 48 on a
        // 32-bit one.
        WrongCase{"NewOtherLayoutsSize", ABM_NEW, withSize(record(window(3)), kOtherLayoutsSize)},
        WrongCase{"SetPosOtherLayoutsSize", ABM_SETPOS, withSize(kRegistered, kOtherLayoutsSize)},
        WrongCase{"QueryZeroSize", ABM_QUERYPOS, withSize(kRegistered, 0)},
        WrongCase{"SetPosWrongSize", ABM_SETPOS, withSize(kRegistered, 36 - 4)},
        WrongCase{"StateWrongSize", ABM_GETSTATE, withSize(kRegistered, 1)},
        WrongCase{"AutoHideWrongSize", ABM_SETAUTOHIDEBAR,
                  withSize(autoHideRecord(kRegistered), 2)},
        WrongCase{"UnknownMessage", 0x77, kRegistered},
        WrongCase{"QueryUnregistered", ABM_QUERYPOS, kStranger, TRUE},
        WrongCase{"SetPosUnregistered", ABM_SETPOS, kStranger, TRUE},
        WrongCase{"RemoveUnregistered", ABM_REMOVE, kStranger, TRUE},
        WrongCase{"ActivateUnregistered", ABM_ACTIVATE, kStranger, TRUE},
        WrongCase{"PosChangedUnregistered", ABM_WINDOWPOSCHANGED, kStranger, TRUE},
        WrongCase{"QueryNoEdge", ABM_QUERYPOS, onEdge(kRegistered, 4), TRUE},
        WrongCase{"SetPosNoEdge", ABM_SETPOS, onEdge(kRegistered, 7), TRUE},
        WrongCase{"AutoHideNoEdge", ABM_SETAUTOHIDEBAR, onEdge(autoHideRecord(kRegistered), 4)},
        WrongCase{"AutoHideNotAWindow", ABM_SETAUTOHIDEBAR,
                  autoHideRecord(record(reinterpret_cast<HWND>(0x20)))},
        WrongCase{"GetAutoHideNoEdge", ABM_GETAUTOHIDEBAR, onEdge(kRegistered, 5)}),
    caseName<WrongCase>);

TEST_F(AppBarServiceTest, NullRecordGetsZero) {
    EXPECT_EQ(service.message(ABM_GETSTATE, nullptr), 0u);
}

}  // namespace
}  // namespace simdesk::appbartest
