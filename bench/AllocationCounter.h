#pragma once

namespace ink::bench {

// Heap allocations made by the process so far (operator new is replaced in this suite).
long AllocationCount();

}  // namespace ink::bench
