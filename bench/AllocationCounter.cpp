#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Kept apart from the code it measures, so the compiler never sees these inlined into callers.
namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace ink::bench {

long AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }

}  // namespace ink::bench
