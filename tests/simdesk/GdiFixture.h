// The fixture of the GDI tests: a device context on a fresh surface, with the objects a test
// makes deleted after it closes.
#pragma once

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/winapi.h"
#include "simdesk/DeviceContext.h"

namespace simdesk_test {

constexpr simdesk::Pixel kBlack = 0x000000;
constexpr simdesk::Pixel kWhite = 0xFFFFFF;
constexpr simdesk::Pixel kGrey = 0x808080;

inline LOGFONTA logFont(const char* face, LONG height, LONG weight = FW_NORMAL) {
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    std::memcpy(font.lfFaceName, face, std::min(std::strlen(face), size_t{LF_FACESIZE - 1}));
    return font;
}

class GdiTest : public testing::Test {
  protected:
    void open(int width, int height, simdesk::Pixel paper = kBlack, POINT origin = {0, 0},
              std::optional<RECT> clip = std::nullopt) {
        surface.resize(width, height, paper);
        dc = simdesk::openDeviceContext(surface, origin, clip.value_or(RECT{0, 0, width, height}),
                                        &texts);
    }

    void TearDown() override {
        if (dc != nullptr) simdesk::closeDeviceContext(dc);
        for (HGDIOBJ object : made) EXPECT_TRUE(DeleteObject(object));
    }

    template <class Handle>
    Handle keep(Handle object) {
        made.push_back(object);
        return object;
    }

    HPEN pen(COLORREF color, int width = 1) { return keep(CreatePen(PS_SOLID, width, color)); }

    SIZE extent(const char* text) {
        SIZE size{};
        EXPECT_TRUE(GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size));
        return size;
    }

    TEXTMETRICA metrics() {
        TEXTMETRICA tm{};
        EXPECT_TRUE(GetTextMetricsA(dc, &tm));
        return tm;
    }

    simdesk::Surface surface;
    HDC dc = nullptr;
    std::vector<std::string> texts;
    std::vector<HGDIOBJ> made;
};

}  // namespace simdesk_test
