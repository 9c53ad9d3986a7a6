// A probe as a Windows program: its log goes line by line to the file named on the command
// line (the recording script's), or to the standard output; the input it asks for comes from
// the injector that watches the files beside that log.
#include <cstdio>

#include "ProbeLog.h"

namespace {

FILE* out = stdout;

void write(const std::string& line) {
    std::fputs(line.c_str(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        out = std::fopen(argv[1], "wb");
        probe::useInjector(argv[1]);
    }
    if (out == nullptr) return 2;
    probe::setSink(write);
    runProbe();
    probe::log("end");
    if (out != stdout) std::fclose(out);
    return 0;
}
