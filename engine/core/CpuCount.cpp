/*
 * Finds how many threads are worth running, from the affinity mask, else the hardware count, else
 * one.
 */
#include "engine/core/CpuCount.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace ink {

bool CpuCount::CanStartThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return false;
#else
  return true;
#endif
}

int CpuCount::Usable() {
  if (!CanStartThreads()) return 1;
#if defined(__linux__)
  cpu_set_t mask;
  CPU_ZERO(&mask);
  if (sched_getaffinity(0, sizeof(mask), &mask) == 0) {
    if (int n = CPU_COUNT(&mask); n > 0) return n;
  }
#endif
  // Unknown (0) counts as one.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// The inner max keeps the upper bound at 1 or more, as std::clamp needs: with 8 usable CPUs a cap
// of 4 gives 4, and a cap of 0 gives 1.
int CpuCount::ForPool(int cap) { return std::clamp(Usable(), 1, std::max(1, cap)); }

}  // namespace ink
