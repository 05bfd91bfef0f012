#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/levelrun/Candidate.h"
#include "tools/levelrun/Verdict.h"
#include "tools/levelrun/LineTrial.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {

// Plays lines on every core. The game keeps its state per process (one scene, one clock, one
// random source), so each worker is a process forked from this one with the assets already
// loaded; it plays one job at a time from a fresh LevelRun and answers over a pipe. Verdicts come
// back in the jobs' order, and a job's verdict depends only on the job: the same work gives the
// same verdicts whatever the number of workers.
class TrialPool {
 public:
  struct Job {
    LevelRun::Target target;
    std::vector<Vector2> line;
    std::vector<uint64_t> seeds;
    float unitsPerSecond = LineTrial::kDrawSpeed;
  };
  using Progress = std::function<void(size_t done, size_t total)>;

  // Forks `workers` processes (at least one). Start the pool before this process starts threads
  // of its own: a forked child has only the thread that forked.
  explicit TrialPool(int workers);
  ~TrialPool();
  TrialPool(const TrialPool&) = delete;
  TrialPool& operator=(const TrialPool&) = delete;

  int workers() const { return static_cast<int>(workers_.size()); }
  // Plays every job. A worker that dies leaves its job lost (with a message) and the rest go on.
  std::vector<Verdict> Run(const std::vector<Job>& jobs, const Progress& progress = {});

 private:
  struct Worker {
    pid_t pid = -1;
    int jobs = -1;     // written by us
    int results = -1;  // read by us
    long playing = -1; // the job it has, or -1
  };
  [[noreturn]] static void Serve(int jobs, int results);
  void Stop(Worker& w);

  std::vector<Worker> workers_;
};

}  // namespace ink
