// version-info FILE: prints the version resource of a Windows executable, as its Properties
// page shows it: the fixed file version, then each string of the US English table as
// NAME=VALUE. Run under Wine by the end-to-end suite; exits 1 when FILE has no version.
#include <windows.h>

#include <cstdio>
#include <vector>

namespace {

const char* const kNames[] = {"ProductName", "ProductVersion", "FileVersion",     "FileDescription",
                              "CompanyName", "LegalCopyright", "OriginalFilename"};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: version-info FILE\n");
        return 2;
    }
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(argv[1], &ignored);
    if (size == 0) {
        std::fprintf(stderr, "version-info: %s has no version resource\n", argv[1]);
        return 1;
    }
    std::vector<char> data(size);
    if (!GetFileVersionInfoA(argv[1], 0, size, data.data())) return 1;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length) && fixed) {
        std::printf("Fixed=%u.%u.%u.%u\n", unsigned{HIWORD(fixed->dwFileVersionMS)},
                    unsigned{LOWORD(fixed->dwFileVersionMS)},
                    unsigned{HIWORD(fixed->dwFileVersionLS)},
                    unsigned{LOWORD(fixed->dwFileVersionLS)});
    }
    for (const char* name : kNames) {
        char path[64];
        std::snprintf(path, sizeof path, "\\StringFileInfo\\040904B0\\%s", name);
        char* value = nullptr;
        if (VerQueryValueA(data.data(), path, reinterpret_cast<void**>(&value), &length) && value)
            std::printf("%s=%s\n", name, value);
    }
    return 0;
}
