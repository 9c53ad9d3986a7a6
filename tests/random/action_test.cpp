// Actions cross from a session's child process to the shrinker as encoded lines, and reach
// regression cases as printed calls: both must carry every argument and any text unchanged.
#include <gtest/gtest.h>

#include "Action.h"
#include "platform/winapi.h"

namespace randomsession {
namespace {

TEST(Actions, EncodedLinesDecodeToTheSameActions) {
    const Actions actions = {
        Move(-20, 1103),
        Glide(1023, 0, 600),
        Press(1),
        Release(0),
        Wait(2000),
        Key(VK_BACK, 14),
        Type(""),
        Type("a \"b\" \\ c"),
        Type("\x01\x7f\xe9 99999999999"),
        Settle(),
        Taskbar(3, 30, true, false),
        NoTaskbar(),
        AddToolbar(1, true, 2),
        OpenWindow(2, 10, 20),
        Write(Prop::widthOnDesktop, 500),
        CloseBar(),
        ScreenSize(800, 600),
        RestartShell(),
        Contrast(2),
    };
    for (const Action& action : actions) {
        Action decoded;
        ASSERT_TRUE(Decode(Encode(action), decoded)) << Encode(action);
        EXPECT_EQ(Print(decoded), Print(action));
        EXPECT_TRUE(decoded == action) << Print(action);
    }
    Action ignored;
    EXPECT_FALSE(Decode("99 0 0 0 0 -", ignored));  // no such verb
    EXPECT_FALSE(Decode("1 2", ignored));           // fields missing
}

TEST(Actions, PrintAsTheCallsThatMakeThem) {
    EXPECT_EQ(Print(Glide(1020, 300, 200)), "Glide(1020, 300, 200)");
    EXPECT_EQ(Print(Taskbar(2, 30, false, true)), "Taskbar(2, 30, false, true)");
    EXPECT_EQ(Print(Write(Prop::screenSide, 4)), "Write(Prop::screenSide, 4)");
    // Quotes and backslashes escaped, other bytes as hex escapes closed off from what follows.
    EXPECT_EQ(Print(Type("a\"\\\x01"
                         "9")),
              R"(Type("a\"\\\x01" "9"))");
    EXPECT_EQ(Print(Actions{Press(0), Settle()}), "    Press(0),\n    Settle(),\n");
}

}  // namespace
}  // namespace randomsession
