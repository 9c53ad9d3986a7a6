// Naming the reveal key: the modifiers by the names Windows' own menus give them, the key by
// its character or its function key's name.
#include "demo/RevealKey.h"

#include <cctype>
#include <charconv>

#include "forms/SysUtils.h"

namespace {

struct TModifierName {
    UINT Modifier;
    std::string_view Name;
};

constexpr TModifierName ModifierNames[] = {
    {MOD_WIN, "Win"}, {MOD_CONTROL, "Ctrl"}, {MOD_ALT, "Alt"}, {MOD_SHIFT, "Shift"}};

std::string_view Trimmed(std::string_view Text) {
    while (!Text.empty() && Text.front() == ' ') Text.remove_prefix(1);
    while (!Text.empty() && Text.back() == ' ') Text.remove_suffix(1);
    return Text;
}

// A letter, a digit, or F1 to F12; 0 for anything else.
UINT KeyNamed(std::string_view Name) {
    if (Name.size() == 1) {
        const auto c =
            static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(Name[0])));
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : 0;
    }
    if (Name.size() < 2 || (Name[0] != 'F' && Name[0] != 'f')) return 0;
    int number = 0;
    const char* end = Name.data() + Name.size();
    const auto [stop, error] = std::from_chars(Name.data() + 1, end, number);
    if (error != std::errc() || stop != end || number < 1 || number > 12) return 0;
    return VK_F1 + static_cast<UINT>(number - 1);
}

bool FunctionKey(UINT Key) {
    return Key >= VK_F1 && Key <= VK_F12;
}

}  // namespace

std::string RevealKeyText(const TRevealKey& Key) {
    if (Key.None()) return {};
    std::string text;
    for (const TModifierName& modifier : ModifierNames) {
        if ((Key.Modifiers & modifier.Modifier) == 0) continue;
        text += modifier.Name;
        text += '+';
    }
    if (FunctionKey(Key.Key)) return text + "F" + std::to_string(Key.Key - VK_F1 + 1);
    return text + static_cast<char>(Key.Key);
}

std::optional<TRevealKey> ParseRevealKey(std::string_view Text) {
    Text = Trimmed(Text);
    if (Text.empty()) return TRevealKey{};
    TRevealKey key;
    while (true) {
        const size_t plus = Text.find('+');
        const std::string_view part = Trimmed(Text.substr(0, plus));
        if (plus == std::string_view::npos) {
            key.Key = KeyNamed(part);
            break;
        }
        UINT modifier = 0;
        for (const TModifierName& name : ModifierNames) {
            if (SameText(part, name.Name)) modifier = name.Modifier;
        }
        if (modifier == 0 || (key.Modifiers & modifier) != 0) return std::nullopt;
        key.Modifiers |= modifier;
        Text.remove_prefix(plus + 1);
    }
    if (key.Key == 0) return std::nullopt;
    const bool guarded = (key.Modifiers & (MOD_WIN | MOD_CONTROL | MOD_ALT)) != 0;
    if (!guarded && !FunctionKey(key.Key)) return std::nullopt;
    return key;
}
