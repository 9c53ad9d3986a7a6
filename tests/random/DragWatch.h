// Judges each drag of a session against the drop rule as it goes: after every pointer move
// of a drag the form must show the target under the pointer, and a release that ends a drag
// must put the bar on the side the rule picks there.
#pragma once

#include <optional>

#include "Invariants.h"
#include "slidock/Slidock.h"

namespace randomsession {

// The free area a drag of the bar reads: the whole screen as the shell narrows it.
RECT DropRoom(const Subject& subject);

// What a step of the session does, as far as a drag is concerned.
enum class StepKind { other, pointer, leftPress, leftRelease };

class DragWatch {
  public:
    // Called before each step, and once more when none is left: judges what the previous
    // step did, then notes what the next one will need (a release is judged against the
    // shell's room before it, since the drop itself changes the registration).
    void Before(const Subject& subject, StepKind next, Violations& out);

  private:
    struct Press {
        POINT pointer;
        RECT form;
        TScreenSide side;
        int width;
    };
    std::optional<Press> press_;
    std::optional<TScreenSide> dropSide_;
    StepKind last_ = StepKind::other;
    bool wasInDrag_ = false;
    POINT pointerBefore_{};
};

}  // namespace randomsession
