// The user's folders and the few file calls that programs keep their settings with:
// SHGetFolderPathA (the application data folder only), CreateDirectoryA, MoveFileExA and
// DeleteFileA, on the host's own files. Paths may use either slash.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "simdesk/DesktopState.h"

namespace simdesk {

namespace fs = std::filesystem;

namespace {

// Windows takes both separators; the host only its own.
fs::path hostPath(LPCSTR path) {
    std::string text(path);
    for (char& c : text) {
        if (c == '\\') c = '/';
    }
    return fs::path(text);
}

}  // namespace

AppDataFolder::~AppDataFolder() {
    if (!own_) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

const std::string& AppDataFolder::path() {
    if (!path_.empty()) return path_;
    std::string pattern = (fs::temp_directory_path() / "simdesk-appdata-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("simdesk: cannot make an application data folder in " +
                                 fs::temp_directory_path().string());
    path_ = pattern;
    own_ = true;
    return path_;
}

std::string Desktop::appDataFolder() const {
    return state_->appData.path();
}

}  // namespace simdesk

using simdesk::currentState;

HRESULT WINAPI SHGetFolderPathA(HWND, int csidl, HANDLE, DWORD, LPSTR pszPath) {
    if ((csidl & ~CSIDL_FLAG_CREATE) != CSIDL_APPDATA)
        simdesk::notImplemented("SHGetFolderPathA", "folder " + std::to_string(csidl));
    if (pszPath == nullptr) return static_cast<HRESULT>(0x80070057);  // E_INVALIDARG
    const std::string& folder = currentState().appData.path();
    if (folder.size() >= MAX_PATH) return static_cast<HRESULT>(0x8007006F);  // name too long
    std::error_code error;
    if ((csidl & CSIDL_FLAG_CREATE) != 0) simdesk::fs::create_directories(folder, error);
    std::memcpy(pszPath, folder.c_str(), folder.size() + 1);
    return S_OK;
}

// Fails when the folder (or a file of that name) exists already, or its parent does not.
BOOL WINAPI CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES) {
    if (lpPathName == nullptr) return FALSE;
    std::error_code error;
    return simdesk::fs::create_directory(simdesk::hostPath(lpPathName), error) ? TRUE : FALSE;
}

// Without MOVEFILE_REPLACE_EXISTING an existing target makes it fail, as on Windows; with it
// the target is replaced in one step (the host's rename is atomic).
BOOL WINAPI MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags) {
    if (lpExistingFileName == nullptr || lpNewFileName == nullptr) return FALSE;
    const simdesk::fs::path from = simdesk::hostPath(lpExistingFileName);
    const simdesk::fs::path to = simdesk::hostPath(lpNewFileName);
    std::error_code error;
    if ((dwFlags & MOVEFILE_REPLACE_EXISTING) == 0 && simdesk::fs::exists(to, error)) return FALSE;
    if (simdesk::fs::is_directory(to, error)) return FALSE;
    simdesk::fs::rename(from, to, error);
    return error ? FALSE : TRUE;
}

BOOL WINAPI DeleteFileA(LPCSTR lpFileName) {
    if (lpFileName == nullptr) return FALSE;
    const simdesk::fs::path path = simdesk::hostPath(lpFileName);
    std::error_code error;
    if (!simdesk::fs::is_regular_file(path, error)) return FALSE;
    return simdesk::fs::remove(path, error) ? TRUE : FALSE;
}
