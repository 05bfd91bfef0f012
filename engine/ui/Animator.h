#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/AnimatorClip.h"

namespace ink::ui {

// Plays small property animations (AnimatorClip) on its object and the objects below it, one
// clip at a time: triggers play the clip of their name, booleans the clips that wait for their
// new value, and the default clip starts whenever the animator is enabled (a spinning wheel).
// Starting a clip cuts the one playing where it is; disabling the animator stops it there.
// Works on UI objects and world objects alike. Clips play on scaled time unless
// useUnscaledTime is set. Triggers and booleans sent while it is inactive are ignored; an
// unknown trigger is logged once.
class Animator final : public Behaviour {
 public:
  Animator() = default;

  // A clip's events as they pass: (event name, value).
  Event<const std::string&, int> onEvent;
  // A clip played to its end (not when cut off): its name.
  Event<const std::string&> onClipEnd;

  // Adds a clip (replacing one of the same name); the reference holds until the next AddClip.
  AnimatorClip& AddClip(AnimatorClip clip);
  const AnimatorClip* FindClip(const std::string& name) const;

  // Plays the clip of that name.
  void SetTrigger(const std::string& name);
  // Stores the boolean; when its value changes, plays the first clip waiting for that value.
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // Plays a clip by name now; false (with a warning) when there is none.
  bool Play(const std::string& clip);
  // Stops the clip playing, leaving every value where it is.
  void Stop();
  // The clip playing now, or empty.
  const std::string& currentClip() const { return current_; }
  bool isPlaying() const { return playing_.IsActive(); }

  // The clip started whenever the animator is enabled; empty: none.
  const std::string& defaultClip() const { return defaultClip_; }
  void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
  // Whether clips play on real time (through a pause), from the next clip on.
  bool useUnscaledTime() const { return useUnscaledTime_; }
  void SetUseUnscaledTime(bool value) { useUnscaledTime_ = value; }

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Begin(const AnimatorClip& clip);
  void AddTrack(Sequence& sequence, const AnimatorClip& clip, const AnimatorTrack& track);

  std::vector<AnimatorClip> clips_;
  std::string defaultClip_;
  bool useUnscaledTime_ = false;
  std::map<std::string, bool> bools_;
  std::set<std::string> warned_;
  Sequence playing_;
  std::string current_;
};

}  // namespace ink::ui
