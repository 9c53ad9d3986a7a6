// Recorded logs and the written exceptions: what a probe printed under Wine, turned into what
// Windows does by Microsoft's documentation wherever Wine falls short of it.
#pragma once

#include <string>
#include <vector>

namespace probe {

using Lines = std::vector<std::string>;

// One written exception: lines of a probe's Wine log, and the lines Windows prints instead.
struct Exception {
    std::string probe;
    std::string reason;  // what Wine does, and the documentation followed instead
    Lines wine;
    Lines windows;
    int line = 0;  // where it is written
};

Lines readLines(const std::string& path);  // throws std::runtime_error when unreadable
// Reads the exceptions file; throws std::runtime_error naming the line of a malformed entry.
std::vector<Exception> readExceptions(const std::string& path);

// The recording with each of the probe's exceptions applied: its Wine lines, found in order
// after the previous exception's, are replaced by its Windows lines. Throws
// std::runtime_error for an exception whose Wine lines are not there, so that a stale one
// fails as surely as a new difference.
Lines expectedLog(const Lines& recording, const std::vector<Exception>& exceptions,
                  const std::string& probe);

// An empty string when both agree, else the lines that differ, with their numbers.
std::string differences(const Lines& expected, const Lines& actual);

}  // namespace probe
