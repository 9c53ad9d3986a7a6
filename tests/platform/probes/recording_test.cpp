// The comparison of a probe's log with its recording: the written exceptions are applied in
// order and exactly, a stale one fails, and every other difference is shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "Recording.h"

namespace {

using probe::Exception;
using probe::Lines;

// Binary mode keeps each \n as a single byte on Windows too. The unnamed stream closes at the end
// of its statement, so the text is on disk before the path is returned.
std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

const Lines kWine{"A WM_CREATE", "returned null", "A WM_DESTROY", "returned null", "end"};

TEST(ProbeRecording, ExceptionsReplaceTheirWineLinesInOrder) {
    const std::vector<Exception> exceptions = probe::readExceptions(writeFile(
        "ordered.txt",
        "# comment\n[p]\nWine forgets; the documentation says otherwise.\n- returned null\n"
        "+ returned B\n\n[other]\nNot this probe's.\n- A WM_CREATE\n\n[p]\nThe second one.\n"
        "- returned null\n+ returned C\n+ added\n"));
    ASSERT_EQ(exceptions.size(), 3u);
    EXPECT_EQ(exceptions[0].reason, "Wine forgets; the documentation says otherwise.");
    EXPECT_EQ(probe::expectedLog(kWine, exceptions, "p"),
              (Lines{"A WM_CREATE", "returned B", "A WM_DESTROY", "returned C", "added", "end"}));
}

TEST(ProbeRecording, AnExceptionThatNoLongerMatchesFails) {
    const std::vector<Exception> exceptions = probe::readExceptions(
        writeFile("stale.txt", "[p]\nGone since.\n- returned A\n+ returned B\n"));
    EXPECT_THROW(probe::expectedLog(kWine, exceptions, "p"), std::runtime_error);
    // Twice the same lines where the recording has them once: the second finds nothing.
    const std::vector<Exception> twice = probe::readExceptions(
        writeFile("twice.txt", "[p]\nOne.\n- end\n+ end\n[p]\nTwo.\n- end\n+ end\n"));
    // The first exception puts back the very text it removes, so this also checks that replacement
    // lines are not searched again.
    EXPECT_THROW(probe::expectedLog(kWine, twice, "p"), std::runtime_error);
}

TEST(ProbeRecording, MalformedExceptionsNameTheirLine) {
    // In turn: no reason, no lines to replace, text outside a section, a plus line before its
    // minus line, and an unclosed header.
    const char* const malformed[] = {
        "[p]\n- a line without a reason\n",
        "[p]\nA reason without lines.\n",
        "text before any probe\n",
        "[p]\nReason.\n+ windows first\n- then wine\n",
        "[p\n",
    };
    for (const char* text : malformed) {
        const std::string path = writeFile("malformed.txt", text);
        try {
            probe::readExceptions(path);
            // Does not end the test, so the remaining texts are still tried after one is wrongly
            // accepted.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path + ":"), std::string::npos) << text;
        }
    }
}

TEST(ProbeRecording, DifferencesShowEachLineOnce) {
    EXPECT_EQ(probe::differences(kWine, kWine), "");
    const Lines actual{"A WM_CREATE",   "returned B", "A WM_DESTROY",
                       "returned null", "extra",      "end"};
    EXPECT_EQ(probe::differences(kWine, actual),
              "- 2: returned null\n+ 2: returned B\n+ 5: extra\n");
}

}  // namespace
