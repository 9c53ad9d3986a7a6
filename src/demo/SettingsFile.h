// Where the bar's settings live between runs (Slidock\Slidock.ini in the user's application
// data folder), reading them, and writing them whole: to a file beside, then renamed over the
// old one, so that a write cut short leaves the last good file as it was.
#pragma once

#include <optional>
#include <string>

#include "demo/BarSettings.h"

class TSettingsFile {
  public:
    // The user's file; with no application data folder there is none, and nothing is read or
    // written.
    static TSettingsFile UserFile();
    explicit TSettingsFile(std::string Path) : FPath(std::move(Path)) {}

    const std::string& Path() const { return FPath; }
    // What the file holds; nothing when it is missing or cannot be read.
    std::optional<TBarSettings> Read() const;
    // Whether the whole text reached the file.
    bool Write(const TBarSettings& Settings) const;

  private:
    std::string FPath;
};
