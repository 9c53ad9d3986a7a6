// Running the hosted program on a fresh simulated desktop.
#include "Run.h"

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "ScriptDriver.h"
#if SIMDESK_RUN_LIVE_WINDOW
#include "LiveWindow.h"
#endif

namespace simdesk_run {

namespace {

// The whole trace of the run, written as it happens.
std::unique_ptr<std::ofstream> streamTrace(simdesk::Desktop& desktop,
                                           const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    auto file = std::make_unique<std::ofstream>(path);
    if (!*file) throw std::runtime_error("simdesk-run: cannot write " + path.string());
    desktop.onTrace(
        [out = file.get()](const simdesk::TraceEntry& entry) { *out << entry.text() << "\n"; });
    return file;
}

int runScript(const Options& options, const Program& program, std::vector<Command> commands,
              simdesk::Desktop& desktop, std::ostream& out, std::ostream& err) {
    ScriptDriver driver(std::move(commands), options.scriptPath, program.mainCaption, out,
                        options.shotsDir);
    desktop.setDriver(&driver);
    const int code = program.main();
    desktop.setDriver(nullptr);
    if (const Command* left = driver.unplayed())
        err << program.name << ": the program ended before line " << left->line << " of "
            << options.scriptPath << " was played\n";
    return code;
}

#if SIMDESK_RUN_LIVE_WINDOW
int runLive(const Program& program, simdesk::Desktop& desktop) {
    LiveWindow window(desktop);
    LiveDriver driver(window, program.mainCaption);
    desktop.setDriver(&driver);
    const int code = program.main();
    desktop.setDriver(nullptr);
    return code;
}
#else
int runLive(const Program&, simdesk::Desktop&) {
    throw std::logic_error("this build has no live window");  // refused in run
}
#endif

// The trace is kept also when the run fails: it shows how it came to the failure.
int runOnDesktop(const Options& options, const Program& program,
                 std::optional<std::vector<Command>> commands, std::ostream& out,
                 std::ostream& err) {
    // Declared first so that it outlives the desktop, whose listener writes to it.
    std::unique_ptr<std::ofstream> traceFile;
    simdesk::Desktop desktop(desktopConfig(options));
    if (options.trace)
        desktop.onTrace([&out](const simdesk::TraceEntry& entry) {
            out << entry.text() << std::endl;  // flushed: a trace is read as it happens
        });
    // Streamed as it happens, so the trace of a run that fails shows how it came to the
    // failure without being held in memory.
    if (!options.shotsDir.empty())
        traceFile = streamTrace(desktop, std::filesystem::path(options.shotsDir) / "trace.txt");
    const auto flushTrace = [&] {
        if (!traceFile) return false;
        traceFile->flush();
        out << "# screenshots and trace.txt are in " << options.shotsDir << "\n";
        return !*traceFile;
    };
    int code = 0;
    try {
        code = commands ? runScript(options, program, std::move(*commands), desktop, out, err)
                        : runLive(program, desktop);
    } catch (const NoDisplay&) {
        throw;  // nothing ran
    } catch (...) {
        flushTrace();  // the run's own failure is the one to report
        throw;
    }
    if (flushTrace()) throw std::runtime_error("simdesk-run: cannot write trace.txt");
    return code;
}

// The folder for screenshots and the trace, made before the run so that a path that cannot
// be one stops it before the program starts. Empty when it can be used, else why not.
std::string prepareShotsFolder(const std::string& folder) {
    if (folder.empty()) return {};
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && std::filesystem::is_directory(folder, error)) return {};
    return "--shots " + folder + ": cannot be made a folder" +
           (error ? " (" + error.message() + ")" : "");
}

}  // namespace

int run(const Options& options, const Program& program, std::ostream& out, std::ostream& err) {
    if (options.help) {
        std::vector<std::pair<std::string, std::string>> own;
        for (const ProgramOption& option : program.options)
            own.emplace_back(option.name, option.help);
        out << usage(program.name, own);
        return 0;
    }
    std::optional<std::vector<Command>> commands;
    try {
        // A script's points are those of the monitors' bounds from (0, 0) on.
        int width = options.screenWidth;
        int height = options.screenHeight;
        for (const simdesk::Monitor& monitor : options.moreMonitors) {
            width = std::max<int>(width, monitor.rect.right);
            height = std::max<int>(height, monitor.rect.bottom);
        }
        if (!options.scriptPath.empty()) commands = loadScript(options.scriptPath, width, height);
    } catch (const ScriptError& error) {
        err << program.name << ": " << error.what() << "\n";
        return 2;
    }
    if (options.live && !liveWindowBuilt()) {
        err << program.name
            << ": this build has no live window (it was built without SDL2): give "
               "--script FILE\n";
        return 2;
    }
    if (!commands && !options.live) {
        err << program.name
            << ": nothing would drive the program: give --script FILE, or --live "
               "with a display (DISPLAY is not set)\n";
        return 2;
    }
    if (const std::string why = prepareShotsFolder(options.shotsDir); !why.empty()) {
        err << program.name << ": " << why << "\n";
        return 2;
    }
    for (const std::string& name : options.programOptions) {
        for (const ProgramOption& option : program.options) {
            if (option.name == name && option.given) option.given();
        }
    }
    try {
        return runOnDesktop(options, program, std::move(commands), out, err);
    } catch (const NoDisplay& error) {
        err << program.name << ": " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        err << program.name << ": " << error.what() << "\n";
        return 1;
    }
}

bool liveWindowBuilt() {
    return SIMDESK_RUN_LIVE_WINDOW != 0;
}

}  // namespace simdesk_run
