// The settings file's text and the file itself: every value read on its own, so that what is
// missing, cut short, nonsensical or out of range leaves only that value to the bar's own; the
// file written whole through a file beside it, and a failed write leaving the last one alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SettingsPrinting.h"
#include "demo/BarSettings.h"
#include "demo/Program.h"
#include "demo/SettingsFile.h"
#include "simdesk/Desktop.h"

namespace {

namespace fs = std::filesystem;

// The values lie inside the ranges that the cases below probe, so a file written from them reads
// back equal: Delta 4 is neither 1 nor 21, Width 80 neither 19 nor 401. OpenDelay, RevealKey,
// Monitor and MonitorPlace are left as the default constructor makes them.
TBarSettings Full() {
    TBarSettings s;
    s.AutoHide = false;
    s.CloseSpeed = 20;
    s.Delta = 4;
    s.Height = 60;
    s.HeightOnDesktop = 200;
    s.Moveable = false;
    s.OpenSpeed = 30;
    s.ScreenSide = ssTop;
    s.Width = 80;
    s.WidthOnDesktop = 120;
    return s;
}

// Starts from default settings and lets a captureless lambda change them. Comparing the whole
// result then also catches a value that the parser took but should have refused.
TBarSettings Only(void (*set)(TBarSettings&)) {
    TBarSettings s;
    set(s);
    return s;
}

// An empty `read` means that nothing in the text may be taken. The text is a std::string because
// the "binary" case holds zero bytes and must pass its length, 13, to keep them.
struct TextCase {
    const char* name;
    std::string text;
    TBarSettings read;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsText : public ::testing::TestWithParam<TextCase> {};

}  // namespace

TEST_P(SettingsText, ReadsEachValueOnItsOwn) {
    EXPECT_EQ(ParseBarSettings(GetParam().text), GetParam().read);
}

// A last line without a line end still counts, as Height=70 shows in the last case. So Width=8 in
// "cut_in_a_value" is dropped for its size: even 19 is too small. Section names and sides must
// match exactly, but blanks around names and values do no harm.
INSTANTIATE_TEST_SUITE_P(
    GoodAndBadFiles, SettingsText,
    ::testing::Values(
        TextCase{"empty", "", {}}, TextCase{"as_written", FormatBarSettings(Full()), Full()},
        TextCase{"unix_lines_spaces_comments_and_a_byte_order_mark",
                 "\xEF\xBB\xBF; the bar\n\n [Bar] \nWidth = 80 \n;Height=60\n",
                 Only([](TBarSettings& s) { s.Width = 80; })},
        TextCase{"no_section", "ScreenSide=Top\r\nWidth=80\r\n", {}},
        TextCase{"another_section",
                 "[Other]\r\nWidth=80\r\n[Bar]\r\nHeight=60\r\n[More]\r\nDelta=4",
                 Only([](TBarSettings& s) { s.Height = 60; })},
        TextCase{"cut_in_the_section_name", "[Ba", {}},
        TextCase{"cut_in_a_name", "[Bar]\r\nScreenSide=Top\r\nWid",
                 Only([](TBarSettings& s) { s.ScreenSide = ssTop; })},
        TextCase{"cut_in_a_value", "[Bar]\r\nScreenSide=Top\r\nWidth=8",
                 Only([](TBarSettings& s) { s.ScreenSide = ssTop; })},
        TextCase{"cut_in_a_side", "[Bar]\r\nScreenSide=Bott\r\nWidth=80",
                 Only([](TBarSettings& s) { s.Width = 80; })},
        TextCase{"binary", std::string("\0\xFF\xFE[Bar\x01=\x80\n\0\0", 13), {}},
        TextCase{"not_numbers",
                 "[Bar]\nWidth=abc\nHeight=50px\nDelta=-2\nOpenSpeed=+14\nCloseSpeed=1e1\n"
                 "WidthOnDesktop=99999999999999\nHeightOnDesktop=\n",
                 {}},
        TextCase{"not_flags_or_sides", "[Bar]\nAutoHide=yes\nMoveable=2\nScreenSide=top\n", {}},
        TextCase{"below_range",
                 "[Bar]\nDelta=1\nWidth=19\nHeight=19\nWidthOnDesktop=19\nHeightOnDesktop=19\n"
                 "OpenSpeed=1\nCloseSpeed=1\n",
                 {}},
        TextCase{"above_range",
                 "[Bar]\nDelta=21\nWidth=401\nHeight=401\nWidthOnDesktop=501\n"
                 "HeightOnDesktop=501\nOpenSpeed=51\nCloseSpeed=51\n",
                 {}},
        TextCase{"at_the_ends_of_the_ranges",
                 "[Bar]\nDelta=20\nWidth=400\nHeight=20\nWidthOnDesktop=500\nHeightOnDesktop=20\n"
                 "OpenSpeed=50\nCloseSpeed=2\nScreenSide=Desktop\n",
                 Only([](TBarSettings& s) {
                     // Each number is one step inside a limit that the two cases above overstep:
                     // 20 against 21 for Delta, 20 against 19 for Height, 2 against 1 for
                     // CloseSpeed.
                     s.Delta = 20;
                     s.Width = 400;
                     s.Height = 20;
                     s.WidthOnDesktop = 500;
                     s.HeightOnDesktop = 20;
                     s.OpenSpeed = 50;
                     s.CloseSpeed = 2;
                     s.ScreenSide = ssOnDesktop;
                 })},
        TextCase{"a_bad_value_after_a_good_one", "[Bar]\nWidth=80\nWidth=abc\nHeight=60\nHeight=70",
                 Only([](TBarSettings& s) {
                     // The later Width=abc does not wipe out the 80 before it, while a later good
                     // value wins: Height goes from 60 to 70.
                     s.Width = 80;
                     s.Height = 70;
                 })}),
    [](const ::testing::TestParamInfo<TextCase>& p) { return std::string(p.param.name); });

namespace {

class SettingsFileTest : public ::testing::Test {
  protected:
    // Must stay declared before `folder`, whose initializer asks it for the application data
    // folder; `path` in turn builds on `folder`.
    simdesk::Desktop desktop;
    TSettingsFile file = TSettingsFile::UserFile();
    fs::path folder = fs::path(desktop.appDataFolder()) / "Slidock";
    fs::path path = folder / "Slidock.ini";

    // Binary mode keeps "\r\n" as it stands in the file, so the bytes can be compared with the
    // formatted text. A file that cannot be opened gives an empty string.
    static std::string Contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // caller reads it. The parent folder must already exist.
    static void Put(const fs::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
};

}  // namespace

TEST_F(SettingsFileTest, LivesInTheApplicationDataFolderAndIsWrittenWhole) {
    EXPECT_EQ(fs::path(file.Path()), path);
    EXPECT_EQ(file.Read(), std::nullopt);  // missing
    ASSERT_TRUE(file.Write(Full()));       // the folder made on the way
    EXPECT_EQ(Contents(path), FormatBarSettings(Full()));
    EXPECT_EQ(file.Read(), std::optional<TBarSettings>(Full()));
    EXPECT_FALSE(fs::exists(path.string() + ".new"));

    // A write cut short earlier left its file beside: it is read by no one and replaced.
    Put(path.string() + ".new", "[Bar]\r\nWid");
    // Differs from the stored settings in Width alone, so the reads below can tell the old file
    // from the new one.
    TBarSettings changed = Full();
    changed.Width = 90;
    EXPECT_EQ(file.Read(), std::optional<TBarSettings>(Full()));
    ASSERT_TRUE(file.Write(changed));
    EXPECT_EQ(file.Read(), std::optional<TBarSettings>(changed));
    EXPECT_FALSE(fs::exists(path.string() + ".new"));
}

TEST_F(SettingsFileTest, AWriteThatCannotFinishLeavesTheLastFileAsItWas) {
    ASSERT_TRUE(file.Write(Full()));
    // A directory holding the name keeps a file from being opened under it.
    fs::create_directory(path.string() + ".new");  // the file beside cannot be made
    TBarSettings changed = Full();
    changed.Width = 90;
    EXPECT_FALSE(file.Write(changed));
    EXPECT_EQ(Contents(path), FormatBarSettings(Full()));
}

TEST_F(SettingsFileTest, WhatCannotBeReadAsAFileReadsAsNone) {
    // Makes the parent folders too, so only the last name is in the way.
    fs::create_directories(path);  // a folder where the file should be
    EXPECT_EQ(file.Read(), std::nullopt);
    EXPECT_FALSE(file.Write(Full()));
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_FALSE(fs::exists(path.string() + ".new"));

    // Works because the directory is still empty; its parent stays for Put.
    fs::remove(path);
    // The 71,680 semicolons form one comment line, so Width=80 would be read if size did not
    // matter.
    Put(path, "[Bar]\r\nWidth=80\r\n" + std::string(70 * 1024, ';'));  // far too large
    EXPECT_EQ(file.Read(), std::nullopt);
}

// The Windows command line's one option, as WinMain receives it (without the program's name).
TEST(RememberOption, IsAWordOfItsOwnInAnyCaseQuotedOrNot) {
    for (const char* line :
         {"/remember", "/REMEMBER", "\"/Remember\"", "-x /remember", " /remember "})
        EXPECT_TRUE(RememberAsked(line)) << line;
    // "/remembered" and "/remember:no" begin with the option, so matching a prefix or searching
    // for the text would wrongly accept them.
    for (const char* line : {"", "remember", "/remembered", "/remember:no", "--remember"})
        EXPECT_FALSE(RememberAsked(line)) << line;
}
