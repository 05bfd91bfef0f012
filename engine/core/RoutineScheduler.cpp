#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace ink {

using detail::RoutineWait;
using detail::WaitKind;

namespace {

bool IsReady(RoutineWait& wait, RoutineScheduler::Phase phase) {
  using Phase = RoutineScheduler::Phase;
  switch (wait.kind) {
    case WaitKind::None: return phase == Phase::Frame;
    case WaitKind::NextFrame: return phase == Phase::Frame && Time::frameCount() > wait.frame;
    case WaitKind::ScaledTime: return phase == Phase::Frame && Time::timeAsDouble() >= wait.until;
    case WaitKind::RealTime: return phase == Phase::Frame && Time::unscaledTimeAsDouble() >= wait.until;
    case WaitKind::EndOfFrame: return phase == Phase::EndOfFrame;
    case WaitKind::FixedUpdate: return phase == Phase::FixedUpdate;
    case WaitKind::Until: return phase == Phase::Frame && (!wait.predicate || wait.predicate());
    case WaitKind::Nested: return false;
  }
  return false;
}

// The routine that actually waits: the deepest nested one.
Routine::Handle Innermost(Routine::Handle h, Routine::Handle* parent) {
  *parent = {};
  while (h.promise().nested) {
    *parent = h;
    h = h.promise().nested;
  }
  return h;
}

}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  for (auto& r : records_) {
    if (r && r->root) r->root.destroy();
  }
  records_.clear();
}

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  records_.push_back(std::make_unique<Record>(Record{nextId_++, &owner, h}));
  // The vector may grow while the routine runs; keep the record itself, which does not move.
  Record* record = records_.back().get();
  long long id = record->id;
  record->running = true;
  ++resumeDepth_;
  h.resume();
  --resumeDepth_;
  record->running = false;
  if (h.done() || record->stopRequested) {
    Drop(*record);
    return {};
  }
  return Coroutine(id);
}

void RoutineScheduler::Stop(const Coroutine& coroutine) {
  for (auto& r : records_) {
    if (r && r->root && r->id == coroutine.id()) {
      RequestStop(*r);
      return;
    }
  }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  // Dropping a record compacts the list, which must wait until the walk over it is done.
  ++resumeDepth_;
  for (auto& r : records_) {
    if (r && r->root && r->owner == &owner) RequestStop(*r);
  }
  --resumeDepth_;
  if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::RequestStop(Record& record) {
  // A routine stopped from inside itself ends when it next yields.
  if (record.running) {
    record.stopRequested = true;
  } else {
    Drop(record);
  }
}

void RoutineScheduler::Resume(Phase phase) {
  ++resumeDepth_;
  // Routines started during this pass already ran to their first wait; they resume next pass.
  size_t count = records_.size();
  for (size_t i = 0; i < count; ++i) {
    Record* r = records_[i].get();
    if (r && r->root) Step(*r, phase);
  }
  --resumeDepth_;
  if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::Step(Record& record, Phase phase) {
  Routine::Handle parent;
  Routine::Handle h = Innermost(record.root, &parent);
  if (!IsReady(h.promise().wait, phase)) return;
  record.running = true;
  while (true) {
    h.promise().wait = {};
    h.resume();
    if (!h.done()) break;
    if (!parent) {
      record.finished = true;
      break;
    }
    // A nested routine ended: its caller goes on in the same step.
    parent.promise().nested.destroy();
    parent.promise().nested = {};
    h = Innermost(record.root, &parent);
  }
  record.running = false;
  if (record.finished || record.stopRequested) Drop(record);
}

void RoutineScheduler::Drop(Record& record) {
  if (record.root) record.root.destroy();
  record.root = {};
  if (resumeDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(records_, [](const std::unique_ptr<Record>& r) { return !r || !r->root; });
}

int RoutineScheduler::Count() const {
  return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                        [](const std::unique_ptr<Record>& r) { return r && r->root; }));
}

bool RoutineScheduler::IsRunning(const Coroutine& coroutine) const {
  return std::any_of(records_.begin(), records_.end(), [&](const std::unique_ptr<Record>& r) {
    return r && r->root && r->id == coroutine.id();
  });
}

}  // namespace ink
