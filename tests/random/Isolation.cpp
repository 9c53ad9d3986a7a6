// A session in a forked child talks back over a pipe, one line each: "A <action>" as each
// action is taken up, then "F <kind>\t<detail>" or "P" (passed). A child that ends without
// its last line crashed.
#include "Isolation.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace randomsession {

namespace {

void WriteLine(int fd, std::string line) {
    line += '\n';
    for (size_t done = 0; done < line.size();) {
        const ssize_t n = write(fd, line.data() + done, line.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// A session that takes this long has hung; the alarm ends it as a failure. A session takes
// well under a second, also under the sanitizers, but the alarm counts wall time, and one
// with a window of the largest framebuffers on a machine busy with the rest of the suite took
// over 5 s: the limit leaves room for that and stays far below the test's timeout, so that a
// hang is still shrunk and printed like any other failure.
constexpr unsigned kSessionLimitSeconds = 20;

[[noreturn]] void RunChild(const Plan& plan, int fd, bool quiet) {
    alarm(kSessionLimitSeconds);
    if (quiet) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    Plan own = plan;
    own.onAction = [fd](const Action& action) { WriteLine(fd, "A " + Encode(action)); };
    const Outcome outcome = RunSession(own);
    if (outcome.failure) {
        WriteLine(fd, "F " + outcome.failure->kind + "\t" + outcome.failure->detail);
    } else {
        WriteLine(fd, "P");
    }
    _exit(0);
}

void ReadReport(int fd, Outcome& outcome, bool& finished) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        if (line.rfind("A ", 0) == 0) {
            Action action;
            if (Decode(line.substr(2), action)) outcome.actions.push_back(action);
        } else if (line.rfind("F ", 0) == 0) {
            const size_t tab = line.find('\t');
            outcome.failure = Violation{line.substr(2, tab - 2),
                                        tab == std::string::npos ? "" : line.substr(tab + 1)};
            finished = true;
        } else if (line == "P") {
            finished = true;
        }
    }
}

}  // namespace

Outcome RunIsolated(const Plan& plan, bool quiet) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        close(fds[0]);
        RunChild(plan, fds[1], quiet);
    }
    close(fds[1]);
    Outcome outcome;
    bool finished = false;
    ReadReport(fds[0], outcome, finished);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!finished && WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        outcome.failure =
            Violation{"hang", "no end within " + std::to_string(kSessionLimitSeconds) + " s"};
    } else if (!finished) {
        const std::string how = WIFSIGNALED(status)
                                    ? "signal " + std::to_string(WTERMSIG(status))
                                    : "exit status " + std::to_string(WEXITSTATUS(status));
        outcome.failure = Violation{"crash", how};
    }
    return outcome;
}

}  // namespace randomsession
