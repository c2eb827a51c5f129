#pragma once
#include <cstdint>

namespace bench {

// Counts every operator new in this executable (any thread), so a benchmark can tell how many heap
// allocations one step of work makes. The replacement operators live in AllocationCounter.cpp.
class AllocationCounter {
  public:
    static uint64_t Count();
};

}  // namespace bench
