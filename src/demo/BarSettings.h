// The bar's settings kept between runs: its side and monitor, sizes, speeds, open delay,
// auto-hide and moveability, and the key that reveals it, as the text of a small settings file
// ("[Bar]" and one "Name=value" line each). What cannot be read, or lies out of range, is left out,
// so the bar keeps its own value for it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "demo/RevealKey.h"
#include "slidock/Slidock.h"

struct TBarSettings {
    std::optional<bool> AutoHide;
    std::optional<uint8_t> CloseSpeed;
    std::optional<uint8_t> Delta;
    std::optional<uint16_t> Height;
    std::optional<uint16_t> HeightOnDesktop;
    std::optional<bool> Moveable;
    std::optional<uint16_t> OpenDelay;
    std::optional<uint8_t> OpenSpeed;
    std::optional<TScreenSide> ScreenSide;
    std::optional<uint16_t> Width;
    std::optional<uint16_t> WidthOnDesktop;
    // An edge bar off the primary monitor: that monitor's device name and rectangle (left, top,
    // right, bottom); without them, the primary.
    std::optional<std::string> Monitor;
    std::optional<std::array<int32_t, 4>> MonitorPlace;
    // The program's, not the bar's: the key registered to reveal it (None: no key).
    std::optional<TRevealKey> RevealKey;

    friend bool operator==(const TBarSettings&, const TBarSettings&) = default;
};

// Every value the bar holds (no reveal key: the program holds that).
TBarSettings SettingsOf(const TSlidock& Bar);
// Writes what the settings hold through the bar's own writers, in their stored order, so
// that each is judged as a stored design's value would be; the reveal key is left to the
// program.
void ApplySettings(const TBarSettings& Settings, TSlidock& Bar);

// Unknown names, other sections, blank lines and ';' comments are passed over; a name given
// twice takes its last readable value.
TBarSettings ParseBarSettings(std::string_view Text);
std::string FormatBarSettings(const TBarSettings& Settings);  // what it holds, one a line
