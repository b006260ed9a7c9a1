#pragma once

#include <cstdint>

namespace qv {

/// The allocations of this thread so far. The program's operator new counts them.
inline thread_local uint64_t allocationCount = 0;

/// Measures a real battle that is held at that many fighting units, half a side, and prints one JSON line.
void RunBench(int units);

} // namespace qv
