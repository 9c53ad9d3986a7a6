// Counts the program's allocations while a CountedAllocations lives, so that tests can show a
// path to be allocation-free. Linking this library replaces the global operator new.
#pragma once

namespace test_support {

class CountedAllocations {
  public:
    CountedAllocations();   // starts counting from zero
    ~CountedAllocations();  // stops counting
    CountedAllocations(const CountedAllocations&) = delete;
    CountedAllocations& operator=(const CountedAllocations&) = delete;

    long Count() const;
};

}  // namespace test_support
