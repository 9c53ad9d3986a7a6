// The reveal key's name: written in one order, read in any order and case; a key that would
// take a character from every program is refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "demo/RevealKey.h"

namespace {

struct NameCase {
    const char* text;
    std::optional<TRevealKey> key;
    const char* written;  // as the program writes it back
};

TEST(RevealKeyName, ReadsAndWritesTheKeysItTakes) {
    const NameCase cases[] = {
        {"Win+Shift+B", TRevealKey{MOD_WIN | MOD_SHIFT, 'B'}, "Win+Shift+B"},
        {" shift + WIN + b ", TRevealKey{MOD_WIN | MOD_SHIFT, 'B'}, "Win+Shift+B"},
        {"Alt+Ctrl+7", TRevealKey{MOD_CONTROL | MOD_ALT, '7'}, "Ctrl+Alt+7"},
        {"F12", TRevealKey{0, VK_F12}, "F12"},
        {"Shift+f1", TRevealKey{MOD_SHIFT, VK_F1}, "Shift+F1"},
        {"", TRevealKey{}, ""},
        {"B", std::nullopt, ""},
        {"Shift+B", std::nullopt, ""},
        {"Win+Win+B", std::nullopt, ""},
        {"Win+", std::nullopt, ""},
        {"Win+Shift", std::nullopt, ""},
        {"Win+F13", std::nullopt, ""},
        {"Win+F0", std::nullopt, ""},
        {"Ctrl+Tab", std::nullopt, ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<TRevealKey> read = ParseRevealKey(c.text);
        ASSERT_EQ(read.has_value(), c.key.has_value());
        if (!read) continue;
        EXPECT_EQ(read->Modifiers, c.key->Modifiers);
        EXPECT_EQ(read->Key, c.key->Key);
        EXPECT_EQ(RevealKeyText(*read), c.written);
    }
}

}  // namespace
