// Plays an input script on the simulated desktop, one command each time the program's
// GetMessageA has nothing left to do, so that every command sees the effects of the last one
// settled. At the end of the script it closes the program as "Exit" would.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Script.h"
#include "simdesk/Desktop.h"

namespace simdesk_run {

class ScriptDriver : public simdesk::Driver {
  public:
    // `dumps` receives what `dump` and `shot` print; shots with a relative name go into
    // `shotsDir` when it is given, and there the last screen is kept as last.png.
    ScriptDriver(std::vector<Command> commands, std::string mainCaption, std::ostream& dumps,
                 std::string shotsDir);

    bool feed(simdesk::Desktop& desktop) override;

    // The first command not played yet, or nullptr when all were.
    const Command* unplayed() const;

  private:
    void play(const Command& command, simdesk::Desktop& desktop);
    void shot(const std::string& file, simdesk::Desktop& desktop);
    void finish(simdesk::Desktop& desktop);

    std::vector<Command> commands_;
    size_t next_ = 0;
    bool closing_ = false;
    std::string mainCaption_;
    std::ostream& dumps_;
    std::string shotsDir_;
};

}  // namespace simdesk_run
