// The settings' text: reading each value on its own, within the range that the Options window
// and the bar both allow, and writing them back in the same form.
#include "demo/BarSettings.h"

#include <algorithm>
#include <charconv>
#include <type_traits>

namespace {

constexpr std::string_view Section = "[Bar]";
// Indexed by TScreenSide in both directions: Side turns a position back into the enum and
// WriteLine looks the name up by value. The order must therefore stay that of the enum, with
// ssOnDesktop last, and renaming an entry makes files that hold the old name lose their side.
constexpr const char* SideNames[] = {"Left", "Top", "Right", "Bottom", "Desktop"};

// The result is a view into Text, not a copy. Stripping '\r' lets lines that end in CR LF be split
// at '\n' alone.
std::string_view Trimmed(std::string_view Text) {
    const size_t first = Text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = Text.find_last_not_of(" \t\r");
    return Text.substr(first, last - first + 1);
}

// Digits only, within [Low, High].
template <class T>
std::optional<T> Number(std::string_view Text, int Low, int High) {
    int value = 0;
    const char* end = Text.data() + Text.size();
    // from_chars would take a minus sign, so "-0" would pass as 0 where Low is 0; the test of the
    // first character keeps it out. The empty test comes first because front() needs a character.
    if (Text.empty() || Text.front() < '0' || Text.front() > '9') return std::nullopt;
    const auto [stop, error] = std::from_chars(Text.data(), end, value);
    // Trailing text fails as stop != end ("40px" stops at 'p'), and a number too large for int
    // fails through error.
    if (error != std::errc() || stop != end || value < Low || value > High) return std::nullopt;
    // Each caller's High fits its T (50 in uint8_t, 2000 in uint16_t), so the cast loses nothing.
    return static_cast<T>(value);
}

std::optional<bool> Flag(std::string_view Text) {
    if (Text == "1") return true;
    if (Text == "0") return false;
    return std::nullopt;
}

// An exact, case-sensitive match: "top" gives nothing.
std::optional<TScreenSide> Side(std::string_view Text) {
    for (int i = 0; i <= ssOnDesktop; ++i) {
        if (Text == SideNames[i]) return static_cast<TScreenSide>(i);
    }
    return std::nullopt;
}

// A readable value replaces what an earlier line gave; an unreadable one leaves it.
// "left,top,right,bottom", each a whole number that may be negative.
std::optional<std::array<int32_t, 4>> Place(std::string_view Text) {
    std::array<int32_t, 4> place{};
    for (size_t i = 0; i < place.size(); ++i) {
        // The last part takes all that remains, so a fifth number is refused: in "0,0,800,600,5"
        // the last part is "600,5", and parsing stops at its comma.
        const size_t comma = i + 1 < place.size() ? Text.find(',') : Text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const std::string_view part = Text.substr(0, comma);
        const char* end = part.data() + part.size();
        const auto [stop, error] = std::from_chars(part.data(), end, place[i]);
        if (part.empty() || error != std::errc{} || stop != end) return std::nullopt;
        // After the last part comma + 1 is one more than the size, and remove_prefix must not go
        // past the end.
        Text.remove_prefix(std::min(Text.size(), comma + 1));
    }
    // The right and bottom must lie beyond the left and top, so an empty or inverted rectangle is
    // refused.
    if (place[0] >= place[2] || place[1] >= place[3]) return std::nullopt;
    return place;
}

template <class T>
void Take(std::optional<T>& Into, std::optional<T> Read) {
    if (Read) Into = Read;
}

// The ranges: what the bar's writers accept and the Options window can show.
void ReadValue(TBarSettings& Settings, std::string_view Name, std::string_view Value) {
    if (Name == "AutoHide") Take(Settings.AutoHide, Flag(Value));
    if (Name == "CloseSpeed") Take(Settings.CloseSpeed, Number<uint8_t>(Value, 2, 50));
    if (Name == "Delta") Take(Settings.Delta, Number<uint8_t>(Value, 2, 20));
    if (Name == "Height") Take(Settings.Height, Number<uint16_t>(Value, 20, 400));
    if (Name == "HeightOnDesktop") Take(Settings.HeightOnDesktop, Number<uint16_t>(Value, 20, 500));
    if (Name == "Moveable") Take(Settings.Moveable, Flag(Value));
    if (Name == "OpenDelay") Take(Settings.OpenDelay, Number<uint16_t>(Value, 0, 2000));
    if (Name == "OpenSpeed") Take(Settings.OpenSpeed, Number<uint8_t>(Value, 2, 50));
    if (Name == "ScreenSide") Take(Settings.ScreenSide, Side(Value));
    if (Name == "Width") Take(Settings.Width, Number<uint16_t>(Value, 20, 400));
    if (Name == "WidthOnDesktop") Take(Settings.WidthOnDesktop, Number<uint16_t>(Value, 20, 500));
    // A name is any text of 1 to 31 characters; anything else leaves an earlier one in place, as
    // Take does for the parsed values.
    if (Name == "Monitor" && !Value.empty() && Value.size() < 32) Settings.Monitor = Value;
    if (Name == "MonitorPlace") Take(Settings.MonitorPlace, Place(Value));
    if (Name == "RevealKey") Take(Settings.RevealKey, ParseRevealKey(Value));
}

// Value goes in as it stands, so it must hold no line break: ParseBarSettings would end the value
// there.
void WriteText(std::string& Text, const char* Name, const std::string& Value) {
    Text += Name;
    Text += '=';
    Text += Value;
    Text += "\r\n";
}

template <class T>
void WriteLine(std::string& Text, const char* Name, const std::optional<T>& Value) {
    // No line for an absent value, so that it is absent again when read back.
    if (!Value) return;
    Text += Name;
    Text += '=';
    if constexpr (std::is_same_v<T, TScreenSide>) {
        Text += SideNames[*Value];
    } else {
        // A bool becomes 1 or 0, the two texts that Flag accepts.
        Text += std::to_string(static_cast<int>(*Value));
    }
    Text += "\r\n";
}

}  // namespace

// AutoHide is the bar's present state, which may differ from the user's choice;
// TForm1::SettingsToRemember puts the choice in its place and adds the reveal key.
TBarSettings SettingsOf(const TSlidock& Bar) {
    TBarSettings settings;
    settings.AutoHide = Bar.AutoHide();
    settings.CloseSpeed = Bar.CloseSpeed();
    settings.Delta = Bar.Delta();
    settings.Height = Bar.Height();
    settings.HeightOnDesktop = Bar.HeightOnDesktop();
    settings.Moveable = Bar.Moveable();
    settings.OpenDelay = Bar.OpenDelay();
    settings.OpenSpeed = Bar.OpenSpeed();
    settings.ScreenSide = Bar.ScreenSide();
    settings.Width = Bar.Width();
    settings.WidthOnDesktop = Bar.WidthOnDesktop();
    // On the desktop or the primary monitor both fields stay empty, and FormatBarSettings then
    // writes neither line.
    if (Bar.ScreenSide() != ssOnDesktop && !Bar.OnPrimaryMonitor()) {
        settings.Monitor = Bar.Monitor();
        const RECT place = Bar.MonitorPlace();
        settings.MonitorPlace =
            std::array<int32_t, 4>{place.left, place.top, place.right, place.bottom};
    }
    return settings;
}

void ApplySettings(const TBarSettings& Settings, TSlidock& Bar) {
    if (Settings.AutoHide) Bar.SetAutoHide(*Settings.AutoHide);
    if (Settings.CloseSpeed) Bar.SetCloseSpeed(*Settings.CloseSpeed);
    if (Settings.Delta) Bar.SetDelta(*Settings.Delta);
    if (Settings.Height) Bar.SetHeight(*Settings.Height);
    if (Settings.HeightOnDesktop) Bar.SetHeightOnDesktop(*Settings.HeightOnDesktop);
    if (Settings.Moveable) Bar.SetMoveable(*Settings.Moveable);
    if (Settings.OpenDelay) Bar.SetOpenDelay(*Settings.OpenDelay);
    if (Settings.OpenSpeed) Bar.SetOpenSpeed(*Settings.OpenSpeed);
    if (Settings.ScreenSide) Bar.SetScreenSide(*Settings.ScreenSide);
    if (Settings.Width) Bar.SetWidth(*Settings.Width);
    if (Settings.WidthOnDesktop) Bar.SetWidthOnDesktop(*Settings.WidthOnDesktop);
    // The name and the rectangle count only as a pair; a file that gives just one of them leaves
    // the bar's monitor alone. The pair is applied after the side and the sizes.
    if (Settings.Monitor && Settings.MonitorPlace) {
        const std::array<int32_t, 4>& place = *Settings.MonitorPlace;
        Bar.SetMonitor(*Settings.Monitor, RECT{place[0], place[1], place[2], place[3]});
    }
}

TBarSettings ParseBarSettings(std::string_view Text) {
    // A byte-order mark, as some editors write one.
    if (Text.substr(0, 3) == "\xEF\xBB\xBF") Text.remove_prefix(3);
    TBarSettings settings;
    bool inSection = false;
    while (!Text.empty()) {
        const size_t end = Text.find('\n');
        // Without a final '\n' end is npos, and substr then takes the rest, so an unterminated
        // last line is read too.
        const std::string_view line = Trimmed(Text.substr(0, end));
        Text.remove_prefix(end == std::string_view::npos ? Text.size() : end + 1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // Every header decides anew: another section switches reading off, and a second
            // "[Bar]" switches it on again.
            inSection = line == Section;
            continue;
        }
        const size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos) continue;
        // Split at the first '=', so a value may itself contain one. "Height = 40" gives "Height"
        // and "40".
        ReadValue(settings, Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
    }
    return settings;
}

// Nothing is checked against the ranges here: a value outside them is written, but passed over by
// ParseBarSettings. Empty settings give the "[Bar]" line alone.
std::string FormatBarSettings(const TBarSettings& Settings) {
    std::string text = std::string(Section) + "\r\n";
    WriteLine(text, "ScreenSide", Settings.ScreenSide);
    WriteLine(text, "AutoHide", Settings.AutoHide);
    WriteLine(text, "Moveable", Settings.Moveable);
    WriteLine(text, "Delta", Settings.Delta);
    WriteLine(text, "Width", Settings.Width);
    WriteLine(text, "Height", Settings.Height);
    WriteLine(text, "WidthOnDesktop", Settings.WidthOnDesktop);
    WriteLine(text, "HeightOnDesktop", Settings.HeightOnDesktop);
    WriteLine(text, "OpenSpeed", Settings.OpenSpeed);
    WriteLine(text, "CloseSpeed", Settings.CloseSpeed);
    WriteLine(text, "OpenDelay", Settings.OpenDelay);
    if (Settings.Monitor && Settings.MonitorPlace) {
        const std::array<int32_t, 4>& place = *Settings.MonitorPlace;
        WriteText(text, "Monitor", *Settings.Monitor);
        // The order is the one Place reads. A monitor to the left of the primary may give
        // "-1920,0,0,1080".
        WriteText(text, "MonitorPlace",
                  std::to_string(place[0]) + "," + std::to_string(place[1]) + "," +
                      std::to_string(place[2]) + "," + std::to_string(place[3]));
    }
    if (Settings.RevealKey) WriteText(text, "RevealKey", RevealKeyText(*Settings.RevealKey));
    return text;
}
