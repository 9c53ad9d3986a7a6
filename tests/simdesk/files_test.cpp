// The user's application data folder and the file calls kept for settings: a folder of each
// desktop's own unless the host gives one, Windows' separators taken, a rename that replaces
// only when asked to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/winapi.h"
#include "simdesk/Desktop.h"

namespace {

namespace fs = std::filesystem;

std::string AppData() {
    char path[MAX_PATH] = {};
    EXPECT_EQ(SHGetFolderPathA(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr,
                               SHGFP_TYPE_CURRENT, path),
              S_OK);
    return path;
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(AppDataFolder, EachDesktopHasAnEmptyOneOfItsOwnThatGoesWithIt) {
    std::string first;
    {
        simdesk::Desktop desktop;
        first = AppData();
        EXPECT_EQ(first, desktop.appDataFolder());
        EXPECT_TRUE(fs::is_directory(first));
        EXPECT_TRUE(fs::is_empty(first));
        Write(fs::path(first) / "kept.ini", "x");
        simdesk::Desktop second;
        EXPECT_NE(AppData(), first);
    }
    EXPECT_FALSE(fs::exists(first));
}

TEST(AppDataFolder, AFolderGivenByTheHostIsAnsweredAndKept) {
    const fs::path given = fs::temp_directory_path() / "simdesk-given-appdata-test";
    fs::remove_all(given);
    {
        simdesk::DesktopConfig config;
        config.appDataFolder = given.string();
        simdesk::Desktop desktop(config);
        EXPECT_EQ(AppData(), given.string());  // CSIDL_FLAG_CREATE made it
    }
    EXPECT_TRUE(fs::is_directory(given));
    fs::remove_all(given);
}

TEST(Files, FoldersRenamesAndDeletionsAnswerAsWindowsDoes) {
    simdesk::Desktop desktop;
    const std::string root = AppData();
    const std::string folder = root + "\\Program";
    EXPECT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    EXPECT_FALSE(CreateDirectoryA(folder.c_str(), nullptr));  // there already
    EXPECT_FALSE(CreateDirectoryA((root + "\\no\\such").c_str(), nullptr));
    EXPECT_TRUE(fs::is_directory(fs::path(root) / "Program"));

    const std::string from = folder + "\\new.tmp";
    const std::string to = folder + "\\settings.ini";
    Write(fs::path(root) / "Program" / "new.tmp", "new");
    Write(fs::path(root) / "Program" / "settings.ini", "old");
    EXPECT_FALSE(MoveFileExA(from.c_str(), to.c_str(), 0));  // would replace
    EXPECT_EQ(Read(fs::path(root) / "Program" / "settings.ini"), "old");
    EXPECT_TRUE(MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(Read(fs::path(root) / "Program" / "settings.ini"), "new");
    EXPECT_FALSE(fs::exists(fs::path(root) / "Program" / "new.tmp"));
    EXPECT_FALSE(MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING));  // gone

    EXPECT_TRUE(DeleteFileA(to.c_str()));
    EXPECT_FALSE(DeleteFileA(to.c_str()));
    EXPECT_FALSE(DeleteFileA(folder.c_str()));  // a folder is no file
}

}  // namespace
