#pragma once

namespace ink {

// How many threads the machine really gives this process. std::thread::hardware_concurrency()
// counts every CPU of the machine, even those a taskset or a container's CPU set keeps the
// process off, so pools sized from it crowd a 2-CPU run with threads that only take turns.
class CpuCount {
 public:
  // The CPUs of the calling thread's affinity mask, else the machine's count; at least 1.
  static int Usable();
  // Threads for a pool that shares out work, the caller included: one per usable CPU, from 1 to
  // `cap`.
  static int ForPool(int cap);
  // False on a build that cannot start threads (the web build, served without the headers that
  // shared memory needs): everything runs on the calling thread, and Usable() is 1.
  static bool CanStartThreads();
};

}  // namespace ink
