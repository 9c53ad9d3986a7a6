// The seeded source of a random session's actions. Each call looks at the scene (where the
// bar and the controls are now) and returns one gesture: a few actions with concrete
// arguments, such as a click (move, press, release) or a field retyped. The same seed and the
// same scenes give the same gestures on every machine.
#pragma once

#include <cstdint>
#include <string>

#include "Action.h"
#include "World.h"

namespace randomsession {

class Generator {
  public:
    explicit Generator(uint64_t seed) : state_(seed) {}
    Actions Next(const Scene& scene);

  private:
    uint64_t Bits();
    int Below(int n);                // 0 .. n - 1
    int Between(int low, int high);  // low .. high
    bool Chance(int percent);
    template <class T, size_t N>
    T Pick(const T (&values)[N]) {
        return values[Below(static_cast<int>(N))];
    }

    POINT Anywhere(const Scene& scene);
    POINT OnBar(const Scene& scene);
    POINT NearEdge(const Scene& scene);
    POINT OnADropLine(const Scene& scene);
    POINT Aim(const Scene& scene);  // one of the above, or a control
    Actions Pointer(const Scene& scene);
    Actions Keys(const Scene& scene);
    Actions WorldChange(const Scene& scene);
    Actions Writes(const Scene& scene);
    int Word();               // 0 .. 65535, its edges and the bar's thresholds more often
    int WordUpTo(int other);  // a Word whose window with `other` stays drawable
    int Byte();               // 0 .. 255, likewise
    std::string Text();

    uint64_t state_;
    bool leftDown_ = false;
    bool rightDown_ = false;
};

}  // namespace randomsession
