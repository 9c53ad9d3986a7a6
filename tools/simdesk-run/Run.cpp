// Running the hosted program on a fresh simulated desktop.
#include "Run.h"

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

void writeTrace(const simdesk::Desktop& desktop, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path);
    for (const simdesk::TraceEntry& entry : desktop.trace()) file << entry.text() << "\n";
    if (!file) throw std::runtime_error("cannot write " + path.string());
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
    simdesk::Desktop desktop(desktopConfig(options));
    if (options.trace)
        desktop.onTrace([&out](const simdesk::TraceEntry& entry) {
            out << entry.text() << std::endl;  // flushed: a trace is read as it happens
        });
    const auto keepTrace = [&] {
        if (options.shotsDir.empty()) return;
        writeTrace(desktop, std::filesystem::path(options.shotsDir) / "trace.txt");
        out << "# screenshots and trace.txt are in " << options.shotsDir << "\n";
    };
    int code = 0;
    try {
        code = commands ? runScript(options, program, std::move(*commands), desktop, out, err)
                        : runLive(program, desktop);
    } catch (const NoDisplay&) {
        throw;  // nothing ran
    } catch (...) {
        keepTrace();
        throw;
    }
    keepTrace();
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
        if (!options.scriptPath.empty())
            commands = loadScript(options.scriptPath, options.screenWidth, options.screenHeight);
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
