// The key that reveals the bar from anywhere on the desktop: modifiers and a key as
// RegisterHotKey takes them, and its name as the user reads and writes it ("Win+Shift+B").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/winapi.h"

struct TRevealKey {
    UINT Modifiers = 0;  // MOD_WIN, MOD_CONTROL, MOD_ALT, MOD_SHIFT
    UINT Key = 0;        // a letter, a digit or F1 to F12; 0: no key
    bool None() const { return Key == 0; }
    friend bool operator==(const TRevealKey&, const TRevealKey&) = default;
};

// Windows key + Shift + B.
inline constexpr TRevealKey DefaultRevealKey{MOD_WIN | MOD_SHIFT, 'B'};

// "Win+Ctrl+Alt+Shift+B" in that order, as many of the modifiers as it has; "" for none.
std::string RevealKeyText(const TRevealKey& Key);
// The modifiers in any order and case, spaces around the signs allowed; "" is no key. A letter
// or digit needs Win, Ctrl or Alt, so that no program loses a character typed into it; a
// function key may stand alone. Nothing for a text that names no such key.
std::optional<TRevealKey> ParseRevealKey(std::string_view Text);
