#include <gtest/gtest.h>

#include <sched.h>

#include <cstdlib>

#include "engine/render/BandWorkers.h"

namespace ink {
namespace {

// The first two CPUs this process may use (one when it has only one).
cpu_set_t TwoCpus() {
  cpu_set_t all, two;
  CPU_ZERO(&all);
  CPU_ZERO(&two);
  sched_getaffinity(0, sizeof(all), &all);
  for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu) {
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &two);
      ++kept;
    }
  }
  return two;
}

// A machine with many CPUs and a process held to two of them (taskset, a container): the
// rasterizer's pool must not start a thread per CPU of the machine. The pool is made once per
// process, so it is made afresh in a child run of this test.
TEST(BandWorkersTest, TwoCpuMaskGivesAtMostTwoThreads) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        cpu_set_t two = TwoCpus();
        if (sched_setaffinity(0, sizeof(two), &two) != 0) std::exit(99);
        int threads = BandWorkers::Get().count();
        std::exit(threads <= 2 ? 0 : threads);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ink
