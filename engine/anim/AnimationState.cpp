/*
 * Runs a clock for the entry playing on each track and poses a skeleton from those clocks. A track
 * slot owns its current entry, which owns the one queued behind it through next_, so dropping an
 * entry from its slot also lets go of its queue. Update moves the clocks, hands over to queued
 * entries and reports completions; Apply only reads the clocks, so it follows Update in a frame.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Check.h"
#include "engine/core/Log.h"

namespace ink {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, std::string_view name, bool loop, const char* call) const {
  if (track < 0 || track >= MAX_TRACKS) {
    Log::Warning("skeleton \"{}\": {} on track {}, which is outside 0 to {}", data_->name(), call, track, MAX_TRACKS - 1);
    return nullptr;
  }
  const Animation* animation = data_->FindAnimation(name);
  if (!animation) {
    Log::Warning("skeleton \"{}\": no animation named \"{}\" ({} on track {})", data_->name(), name, call, track);
    return nullptr;
  }
  return std::make_shared<TrackEntry>(*animation, track, loop);
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  auto entry = Make(track, name, loop, "SetAnimation");
  if (!entry) return nullptr;
  if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
  tracks_[static_cast<size_t>(track)] = entry;
  // The tracks keep ownership: the raw pointer is good only while the entry is still playing or
  // queued.
  return entry.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  auto entry = Make(track, name, loop, "AddAnimation");
  if (!entry) return nullptr;
  if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
  auto& current = tracks_[static_cast<size_t>(track)];
  if (!current) {
    // A delay becomes negative track time: 0.5 s starts the clock at -0.5, and Apply skips the
    // entry until it reaches 0.
    entry->trackTime_ = -std::max(delay, 0.0f);
    current = entry;
    return entry.get();
  }
  TrackEntry* last = current.get();
  while (last->next_) last = last->next_.get();
  float start = delay;
  if (delay <= 0.0f) {
    // A 2 s loop at 5 s is in its third round: (floor(2.5) + 1) * 2 = 6, so a delay of -0.5 hands
    // over at 5.5 s.
    float duration = last->animation().duration();
    float end = duration;
    // A loop hands over at the end of the loop it is in.
    if (last->loop() && duration > 0.0f) end = (std::floor(std::max(0.0f, last->trackTime_) / duration) + 1.0f) * duration;
    start = std::max(0.0f, end + delay);
  }
  last->next_ = entry;
  // Measured on the previous entry's own clock, so that entry's timeScale also stretches or
  // shortens the wait.
  last->nextStart_ = start;
  return entry.get();
}

void AnimationState::ClearTrack(int track) {
  if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[static_cast<size_t>(track)].reset();
}

void AnimationState::ClearTracks() { tracks_.clear(); }

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)].get();
}

void AnimationState::Advance(std::shared_ptr<TrackEntry>& slot, float delta,
                             std::vector<std::shared_ptr<TrackEntry>>& completed) {
  TrackEntry& e = *slot;
  e.trackTime_ += delta * e.timeScale;
  if (e.trackTime_ >= 0.0f) {
    float duration = e.animation().duration();
    int plays = 1;
    if (duration > 0.0f) {
      plays = e.loop() ? static_cast<int>(std::floor(e.trackTime_ / duration)) : (e.trackTime_ >= duration ? 1 : 0);
    }
    // A step that crosses several loop ends reports one completion, not one per loop. The push
    // comes before the handover below, while `slot` still holds the finished entry.
    if (plays > e.completions_) {
      e.completions_ = plays;
      completed.push_back(slot);
    }
  }
  if (e.next_ && e.trackTime_ >= e.nextStart_) {
    std::shared_ptr<TrackEntry> next = e.next_;
    // Carries the overshoot over: with a start of 2 s and a clock at 2.1 s, the next entry begins
    // at 0.1 s. At most one handover happens per call.
    next->trackTime_ = e.trackTime_ - e.nextStart_;
    // This may destroy the entry `e` refers to, so `e` must not be used after it.
    slot = std::move(next);
  }
}

void AnimationState::Update(float deltaSeconds) {
  std::vector<std::shared_ptr<TrackEntry>> completed;
  for (auto& slot : tracks_) {
    if (slot) Advance(slot, deltaSeconds * timeScale, completed);
  }
  for (const auto& entry : completed) {
    // Copies, so a callback may replace itself or clear the state while it runs.
    if (auto own = entry->onComplete) own(*entry);
    if (auto all = onComplete) all(*entry);
  }
}

void AnimationState::Apply(Skeleton& skeleton) const {
  // Timelines address bones and slots by index, so the skeleton must share this very data object.
  INK_CHECK(&skeleton.data() == data_.get());
  for (const auto& slot : tracks_) {
    if (slot && slot->trackTime() >= 0.0f) slot->animation().Apply(skeleton, slot->animationTime());
  }
}

}  // namespace ink
