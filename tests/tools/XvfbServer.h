// A private X server for the live window's test: Xvfb started on a display number of its own
// choosing, ready once it has said which, and stopped when the object goes.
#pragma once

#include <sys/types.h>

#include <string>

namespace simdesk_run_test {

class XvfbServer {
  public:
    // The Xvfb binary on PATH, or "" when there is none.
    static std::string binary();

    // Starts `binary` with one screen of `width` by `height`; throws std::runtime_error when it
    // does not come up.
    XvfbServer(const std::string& binary, int width, int height);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& display() const { return display_; }  // ":N"

  private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace simdesk_run_test
