// The session's driver: takes up the next action whenever the program is idle, plays a
// settling as a few idle turns (buttons up, the pointer away, the clock on until no slide
// runs), checks, and ends the program at the end or at the first violation.
#include "Session.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <memory>
#include <stdexcept>

#include "DragWatch.h"
#include "Generator.h"

namespace randomsession {

namespace {

// Long enough for the watch to notice the pointer gone (500 ms) and start a close; the bound
// leaves room for an opening and a closing slide of the bar's own thickness at its speeds.
constexpr uint64_t kSettleAtLeastMs = 700;
constexpr uint64_t kSettleAtMostMs = 10000;
constexpr uint64_t kSettleStepMs = 100;

uint64_t SettleAtMostMs(const TSlidock* bar) {
    if (bar == nullptr) return kSettleAtMostMs;
    const uint64_t travel = std::max(bar->Width(), bar->Height());
    const uint64_t ticks = travel / std::max(bar->OpenSpeed(), uint8_t{1}) +
                           travel / std::max(bar->CloseSpeed() / 2, 1) + 4;
    return std::max(kSettleAtMostMs, 2 * (kSettleAtLeastMs + ticks * 10));
}

// A point well clear of the bar: at the far edge of the screen from its edge (a bar may be
// thicker than half the screen), or a corner the floating bar does not cover.
POINT AwayFrom(const Scene& s) {
    if (!s.hasBar) return POINT{s.width / 2, s.height / 2};
    switch (s.side) {
        case ssLeft:
            return POINT{s.width - 2, s.height / 2};
        case ssRight:
            return POINT{1, s.height / 2};
        case ssTop:
            return POINT{s.width / 2, s.height - 2};
        case ssBottom:
            return POINT{s.width / 2, 1};
        default:
            break;
    }
    const POINT corners[] = {
        {40, 40}, {s.width - 40, s.height - 40}, {s.width - 40, 40}, {40, s.height - 40}};
    for (const POINT& p : corners) {
        if (p.x < s.bar.left - 10 || p.x >= s.bar.right + 10 || p.y < s.bar.top - 10 ||
            p.y >= s.bar.bottom + 10)
            return p;
    }
    return corners[0];
}

class Session : private simdesk::Driver {
  public:
    explicit Session(const Plan& plan) : plan_(plan), generator_(plan.seed.value_or(0)) {
        desktop_.setDriver(this);
        world_ = MakeWorld(plan.world, desktop_);
    }
    ~Session() override {
        world_.reset();
        desktop_.setDriver(nullptr);
    }

    Outcome Run() {
        try {
            Violations atEnd = world_->Run();
            if (!outcome_.failure && !atEnd.empty()) outcome_.failure = atEnd.front();
        } catch (const std::exception& error) {
            if (!outcome_.failure) outcome_.failure = Violation{"exception", error.what()};
        }
        return outcome_;
    }

  private:
    struct Step {
        std::function<void()> run;
        StepKind kind = StepKind::other;
    };

    bool feed(simdesk::Desktop&) override {
        Violations noticed = world_->TakeNoticed();
        if (!noticed.empty()) Fail(noticed.front());
        if (pending_.empty() && !ended_ && !outcome_.failure) TakeUpNext();
        Violations seen;
        watch_.Before(world_->Bar(), pending_.empty() ? StepKind::other : pending_.front().kind,
                      seen);
        if (!seen.empty()) Fail(seen.front());
        if (!pending_.empty()) {
            Step step = std::move(pending_.front());
            pending_.pop_front();
            step.run();
            return true;
        }
        if (!ended_) {
            ended_ = true;
            world_->End();
            return true;
        }
        if (++overdue_ == 1) {
            Fail({"program does not end", ""});
            PostQuitMessage(0);
            return true;
        }
        throw std::runtime_error("the program does not end");
    }

    void Fail(Violation violation) {
        if (!outcome_.failure) outcome_.failure = std::move(violation);
        pending_.clear();
    }

    // Queues the steps of the next action; after the last one, a final settling.
    void TakeUpNext() {
        Actions next;
        if (!plan_.seed) {
            if (replayed_ < plan_.replay.size()) next = {plan_.replay[replayed_++]};
        } else if (generated_ < plan_.gestures) {
            ++generated_;
            next = generator_.Next(world_->Look());
        }
        if (next.empty()) {  // the last settling, which a replay gets without asking
            if (finalSettled_) return;
            finalSettled_ = true;
            QueueSettle();
            return;
        }
        for (const Action& action : next) {
            outcome_.actions.push_back(action);
            if (plan_.onAction) plan_.onAction(action);
            if (action.verb == Verb::settle) {
                QueueSettle();
            } else {
                pending_.push_back(Step{[this, action] { Perform(action); }, KindOf(action)});
            }
        }
    }

    void Perform(const Action& x) {
        switch (x.verb) {
            case Verb::move:
                desktop_.movePointer(x.a, x.b);
                break;
            case Verb::glide:
                if (x.c <= 0) {
                    desktop_.movePointer(x.a, x.b);
                } else {
                    desktop_.movePointer(x.a, x.b, static_cast<uint64_t>(x.c));
                }
                break;
            // A button cannot go down twice, nor up when it is up: so a shortened list still
            // plays as a mouse can.
            case Verb::press:
                if (down_[x.a != 0]) break;
                desktop_.press(Button(x.a));
                down_[x.a != 0] = true;
                break;
            case Verb::release:
                if (!down_[x.a != 0]) break;
                desktop_.release(Button(x.a));
                down_[x.a != 0] = false;
                break;
            case Verb::wait:
                desktop_.advance(static_cast<uint64_t>(std::max(0, x.a)));
                break;
            case Verb::key:
                for (int i = 0; i < x.b; ++i) desktop_.key(static_cast<UINT>(x.a));
                break;
            case Verb::type:
                desktop_.type(x.text);
                break;
            default:
                world_->Perform(x);
                break;
        }
    }

    static StepKind KindOf(const Action& x) {
        switch (x.verb) {
            case Verb::move:
            case Verb::glide:
                return StepKind::pointer;
            case Verb::press:
                return x.a == 0 ? StepKind::leftPress : StepKind::other;
            case Verb::release:
                return x.a == 0 ? StepKind::leftRelease : StepKind::other;
            default:
                return StepKind::other;
        }
    }

    static simdesk::MouseButton Button(int code) {
        return code == 0 ? simdesk::MouseButton::left : simdesk::MouseButton::right;
    }

    void QueueSettle() {
        for (int button = 0; button < 2; ++button) {
            pending_.push_back(Step{[this, button] {
                                        if (!down_[button]) return;
                                        desktop_.release(Button(button));
                                        down_[button] = false;
                                    },
                                    button == 0 ? StepKind::leftRelease : StepKind::other});
        }
        pending_.push_back(Step{[this] {
                                    const POINT away = AwayFrom(world_->Look());
                                    desktop_.movePointer(away.x, away.y);
                                },
                                StepKind::pointer});
        pending_.push_back(Step{[this] { AdvanceUntilStill(0); }});
    }

    // One idle turn per step of the clock, so that each step's timers run before the next.
    void AdvanceUntilStill(uint64_t elapsed) {
        const TSlidock* bar = world_->Bar().bar;
        const bool sliding = bar != nullptr && Sliding(*bar);
        if (elapsed >= SettleAtMostMs(bar) || (elapsed >= kSettleAtLeastMs && !sliding)) {
            Violations seen = world_->CheckSettled();
            if (!seen.empty()) Fail(seen.front());
            return;
        }
        desktop_.advance(kSettleStepMs);
        pending_.push_front(Step{[this, elapsed] { AdvanceUntilStill(elapsed + kSettleStepMs); }});
    }

    // Made first and gone last; the world's windows live on it.
    simdesk::Desktop desktop_;
    const Plan& plan_;
    Generator generator_;
    std::unique_ptr<World> world_;
    std::deque<Step> pending_;
    DragWatch watch_;
    Outcome outcome_;
    size_t replayed_ = 0;
    size_t generated_ = 0;
    bool down_[2] = {false, false};
    bool finalSettled_ = false;
    bool ended_ = false;
    int overdue_ = 0;
};

}  // namespace

Outcome RunSession(const Plan& plan) {
    Session session(plan);
    return session.Run();
}

std::string Describe(const Outcome& outcome) {
    if (!outcome.failure) return "";
    return outcome.failure->kind + ": " + outcome.failure->detail + ", after\n" +
           Print(outcome.actions);
}

}  // namespace randomsession
