// Reading recordings and exceptions, applying the exceptions, and showing differences.
#include "Recording.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace probe {
namespace {

// Turns a recorded log and a file of exceptions into the log a probe is expected to produce, and
// reports where an actual log departs from it. Both files are read whole into lines; the
// exceptions are parsed into entries, and expectedLog splices those of one probe into a copy of
// the recording. Bad input and exceptions that no longer match end in std::runtime_error, while
// differences returns its findings as text.
std::runtime_error malformed(const std::string& path, int line, const std::string& what) {
    return std::runtime_error(path + ":" + std::to_string(line) + ": " + what);
}

// Runs once an entry has ended, at the next header or at the end of the file. Windows lines may be
// absent: such an exception just removes its Wine lines.
void checkComplete(const std::string& path, const Exception& exception) {
    if (exception.reason.empty())
        throw malformed(path, exception.line, "an exception without its reason");
    if (exception.wine.empty())
        throw malformed(path, exception.line, "an exception without the Wine lines it replaces");
}

}  // namespace

Lines readLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    Lines lines;
    for (std::string line; std::getline(in, line);) {
        // Binary mode keeps carriage returns, so they are dropped here and files with either line
        // ending give equal lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<Exception> readExceptions(const std::string& path) {
    std::vector<Exception> exceptions;
    int number = 0;
    for (const std::string& line : readLines(path)) {
        // Counted before blank lines and comments are skipped, so that errors name the real line
        // of the file.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            if (line.back() != ']') throw malformed(path, number, "a probe's name without ']'");
            if (!exceptions.empty()) checkComplete(path, exceptions.back());
            exceptions.push_back({line.substr(1, line.size() - 2), {}, {}, {}, number});
            continue;
        }
        if (exceptions.empty()) throw malformed(path, number, "text before the first [probe]");
        Exception& current = exceptions.back();
        // The space after the sign is required: "-x" is reason text, while "- " alone stands for
        // an empty log line.
        const bool diffLine =
            line.size() >= 2 && (line[0] == '-' || line[0] == '+') && line[1] == ' ';
        if (!diffLine) {
            // An entry must run in the order reason, Wine lines, Windows lines; this check and the
            // one below enforce it.
            if (!current.wine.empty() || !current.windows.empty())
                throw malformed(path, number, "reason text after the replaced lines");
            current.reason += (current.reason.empty() ? "" : " ") + line;
        } else if (line[0] == '-') {
            if (!current.windows.empty())
                throw malformed(path, number, "a Wine line after the Windows lines");
            current.wine.push_back(line.substr(2));
        } else {
            current.windows.push_back(line.substr(2));
        }
    }
    if (!exceptions.empty()) checkComplete(path, exceptions.back());
    return exceptions;
}

Lines expectedLog(const Lines& recording, const std::vector<Exception>& exceptions,
                  const std::string& probe) {
    Lines expected = recording;
    size_t from = 0;
    for (const Exception& exception : exceptions) {
        if (exception.probe != probe) continue;
        // The search starts after the previous replacement, so exceptions must be written in the
        // order of the recording, and inserted lines are never matched again. With A B C D,
        // replacing B C by X gives A X D and sets from to 2, the index of D.
        const auto found =
            std::search(expected.begin() + static_cast<std::ptrdiff_t>(from), expected.end(),
                        exception.wine.begin(), exception.wine.end());
        if (found == expected.end())
            throw std::runtime_error("the exception written at line " +
                                     std::to_string(exception.line) + " for " + probe +
                                     " no longer matches its recording: \"" +
                                     exception.wine.front() + "\" is not there");
        // Kept as an index because erasing and inserting invalidate the iterators.
        const size_t at = static_cast<size_t>(found - expected.begin());
        expected.erase(found, found + static_cast<std::ptrdiff_t>(exception.wine.size()));
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at),
                        exception.windows.begin(), exception.windows.end());
        from = at + exception.windows.size();
    }
    return expected;
}

std::string differences(const Lines& expected, const Lines& actual) {
    // The longest common subsequence, so that one extra or missing line shows as one.
    const size_t n = expected.size(), m = actual.size();
    // Each cell holds the length of the longest common subsequence of the two tails starting at i
    // and j. The extra row and column of zeros stand for empty tails, which is why filling runs
    // backwards.
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                                    : std::max(common[i + 1][j], common[i][j + 1]);
    std::string text;
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            // A line common to both is passed over without output. Otherwise the side whose
            // removal keeps the longer match is reported, the expected one on a tie: A B C against
            // A C gives only "- 2: B", and a changed line shows its "-" before its "+".
            ++i, ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            text += "- " + std::to_string(i + 1) + ": " + expected[i] + "\n";
            ++i;
        } else {
            text += "+ " + std::to_string(j + 1) + ": " + actual[j] + "\n";
            ++j;
        }
    }
    return text;
}

}  // namespace probe
