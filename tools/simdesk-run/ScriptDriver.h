// Plays an input script on the simulated desktop, one command each time the program's
// GetMessageA has nothing left to do, so that every command sees the effects of the last one
// settled. At the end of the script it closes the program as "Exit" would.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Script.h"
#include "simdesk/Desktop.h"

namespace simdesk_run {

class ScriptDriver : public simdesk::Driver {
  public:
    // `source` names the script in errors. `dumps` receives what `dump` and `shot` print;
    // shots with a relative name go into `shotsDir` when it is given, and there the last
    // screen is kept as last.png. A command that cannot be played on the screen as it is
    // (a control or text that is not there) is a ScriptError naming its line.
    ScriptDriver(std::vector<Command> commands, std::string source, std::string mainCaption,
                 std::ostream& dumps, std::string shotsDir);

    bool feed(simdesk::Desktop& desktop) override;

    // The first command not played yet, or nullptr when all were.
    const Command* unplayed() const;

  private:
    void play(const Command& command, simdesk::Desktop& desktop);
    // A `wait until`: true once what it waits for shows; until then it lets the clock move.
    bool waitedFor(const Command& command, simdesk::Desktop& desktop);
    void clickControl(const Command& command, simdesk::Desktop& desktop);
    void shot(const std::string& file, int line, simdesk::Desktop& desktop);
    void finish(simdesk::Desktop& desktop);

    std::vector<Command> commands_;
    std::string source_;
    size_t next_ = 0;
    std::optional<uint64_t> giveUpAt_;  // of the `wait until` being played
    bool closing_ = false;
    std::string mainCaption_;
    std::ostream& dumps_;
    std::string shotsDir_;
};

}  // namespace simdesk_run
