// The user's application data folder on the simulated desktop: a folder given by the host, or
// one of the desktop's own, made in the system's temporary folder on first use and removed
// with the desktop. Internal to src/simdesk.
#pragma once

#include <string>

namespace simdesk {

class AppDataFolder {
  public:
    explicit AppDataFolder(std::string given) : path_(std::move(given)) {}
    ~AppDataFolder();
    AppDataFolder(const AppDataFolder&) = delete;
    AppDataFolder& operator=(const AppDataFolder&) = delete;

    // The folder, made now if it is the desktop's own and not there yet.
    const std::string& path();

  private:
    std::string path_;
    bool own_ = false;
};

}  // namespace simdesk
