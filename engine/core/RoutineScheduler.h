#pragma once

#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"

namespace ink {

class Behaviour;

// Runs the routines of one scene. Frame routines resume after Update, physics waits after each
// physics step, end-of-frame waits after drawing. Stopping a routine while it runs takes effect at
// its next wait.
class RoutineScheduler {
 public:
  enum class Phase { Frame, FixedUpdate, EndOfFrame };

  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine up to its first wait and keeps it if it has not ended.
  Coroutine Start(Behaviour& owner, Routine routine);
  void Stop(const Coroutine& coroutine);
  void StopAll(const Behaviour& owner);
  // Ends every routine at once; only when nothing runs (scene teardown).
  void Clear();
  // Resumes every routine whose wait belongs to the phase and is over.
  void Resume(Phase phase);
  // Routines that have not ended.
  int Count() const;
  bool IsRunning(const Coroutine& coroutine) const;

 private:
  struct Record {
    long long id;
    const Behaviour* owner;
    Routine::Handle root;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
  };

  // Resumes the innermost routine of the record while it is ready; drops the record once it ends.
  void Step(Record& record, Phase phase);
  void RequestStop(Record& record);
  void Drop(Record& record);
  void Compact();

  std::vector<std::unique_ptr<Record>> records_;
  long long nextId_ = 1;
  // Above 0 while the records are walked or a routine runs: dropped records are compacted after.
  int resumeDepth_ = 0;
};

}  // namespace ink
