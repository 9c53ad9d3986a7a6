// Window procedures bound to methods, and the hidden windows made with them.
#include <gtest/gtest.h>

#include <vector>

#include "forms/Messages.h"
#include "simdesk/Desktop.h"

namespace {

class TReceiver : public TObject {
  public:
    void Receive(TMessage& Message) {
        Seen.push_back(Message);
        Message.Result = Message.Msg == WM_USER ? 42 : 0;
    }
    std::vector<TMessage> Seen;
};

TEST(ObjectInstanceTest, FillsTheRecordAndReturnsItsResult) {
    TReceiver receiver;
    WNDPROC procedure = MakeObjectInstance(TWndMethod(&receiver, &TReceiver::Receive));
    EXPECT_EQ(procedure(nullptr, WM_USER, 7, -9), 42);
    EXPECT_EQ(procedure(nullptr, WM_NULL, 1, 2), 0);
    ASSERT_EQ(receiver.Seen.size(), 2u);
    const TMessage& first = receiver.Seen[0];
    EXPECT_EQ(first.Msg, static_cast<UINT>(WM_USER));
    EXPECT_EQ(first.WParam, 7u);
    EXPECT_EQ(first.LParam, -9);
    EXPECT_EQ(first.Result, 0);  // the method finds the result slot cleared
    FreeObjectInstance(procedure);
}

TEST(ObjectInstanceTest, EachInstanceCallsItsOwnObjectAndAFullPoolIsAnError) {
    int inUse = ObjectInstancesInUse();
    std::vector<TReceiver> receivers(static_cast<size_t>(ObjectInstanceCount - inUse));
    std::vector<WNDPROC> procedures;
    for (TReceiver& receiver : receivers) {
        procedures.push_back(MakeObjectInstance(TWndMethod(&receiver, &TReceiver::Receive)));
    }
    TReceiver extra;
    EXPECT_THROW(MakeObjectInstance(TWndMethod(&extra, &TReceiver::Receive)), std::runtime_error);
    procedures.back()(nullptr, WM_USER, 0, 0);
    EXPECT_EQ(receivers.back().Seen.size(), 1u);
    EXPECT_TRUE(receivers.front().Seen.empty());
    for (WNDPROC procedure : procedures) FreeObjectInstance(procedure);
    EXPECT_EQ(ObjectInstancesInUse(), inUse);
    // A freed instance is handed out again.
    WNDPROC again = MakeObjectInstance(TWndMethod(&extra, &TReceiver::Receive));
    again(nullptr, WM_USER, 0, 0);
    EXPECT_EQ(extra.Seen.size(), 1u);
    FreeObjectInstance(again);
}

TEST(AllocateHWndTest, DeliversTheWindowsMessagesToTheMethodAndFreesItsInstance) {
    simdesk::Desktop desktop;
    int inUse = ObjectInstancesInUse();
    TReceiver receiver;
    HWND window = AllocateHWnd(TWndMethod(&receiver, &TReceiver::Receive));
    EXPECT_EQ(SendMessageA(window, WM_USER, 3, 4), 42);
    EXPECT_FALSE(desktop.info(window)->visible);
    EXPECT_TRUE(desktop.taskbarButtons().empty());
    DeallocateHWnd(window);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(ObjectInstancesInUse(), inUse);
}

}  // namespace
