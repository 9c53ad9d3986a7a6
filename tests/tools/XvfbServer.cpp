// Xvfb with -displayfd: the server picks a free display and writes its number to a pipe once
// it accepts connections, so the test needs neither a guessed number nor a wait.
#include "XvfbServer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace simdesk_run_test {

std::string XvfbServer::binary() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / "Xvfb";
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return "";
}

XvfbServer::XvfbServer(const std::string& binary, int width, int height) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("Xvfb: no pipe");
    const std::string fd = std::to_string(ready[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_ = fork();
    if (pid_ == 0) {
        close(ready[0]);
        execl(binary.c_str(), binary.c_str(), "-displayfd", fd.c_str(), "-screen", "0",
              screen.c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    std::string number;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (pid_ < 0 || number.empty()) {
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
        throw std::runtime_error("Xvfb did not start: " + binary);
    }
    display_ = ":" + number;
}

XvfbServer::~XvfbServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace simdesk_run_test
