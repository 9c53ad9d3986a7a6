// The settings file on disk. The folder comes from the shell (CSIDL_APPDATA); the replacing
// rename is MoveFileExA's, which puts the new file in the old one's place in one step.
#include "demo/SettingsFile.h"

#include <filesystem>
#include <fstream>

#include "platform/winapi.h"

namespace {

// The platform's own separator, as the standard library knows it.
constexpr char Separator = static_cast<char>(std::filesystem::path::preferred_separator);
// A file larger than this is no settings file of ours.
constexpr std::streamsize MaxFileSize = 64 * 1024;

}  // namespace

TSettingsFile TSettingsFile::UserFile() {
    char folder[MAX_PATH] = {};
    if (SHGetFolderPathA(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                         folder) != S_OK)
        return TSettingsFile(std::string());
    return TSettingsFile(std::string(folder) + Separator + "Slidock" + Separator + "Slidock.ini");
}

std::optional<TBarSettings> TSettingsFile::Read() const {
    if (FPath.empty()) return std::nullopt;
    std::ifstream in(FPath, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(static_cast<size_t>(MaxFileSize) + 1, '\0');
    in.read(text.data(), MaxFileSize + 1);
    if (in.bad() || in.gcount() > MaxFileSize) return std::nullopt;
    text.resize(static_cast<size_t>(in.gcount()));
    return ParseBarSettings(text);
}

bool TSettingsFile::Write(const TBarSettings& Settings) const {
    if (FPath.empty()) return false;
    const std::string folder = FPath.substr(0, FPath.find_last_of(Separator));
    CreateDirectoryA(folder.c_str(), nullptr);  // fails harmlessly when it is there
    const std::string temporary = FPath + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << FormatBarSettings(Settings);
        out.flush();
        if (!out) {
            out.close();
            DeleteFileA(temporary.c_str());
            return false;
        }
    }
    if (!MoveFileExA(temporary.c_str(), FPath.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(temporary.c_str());
        return false;
    }
    return true;
}
