#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Behaviour.h"

namespace ink {

// An animated skeleton on a game object: the skeleton, its animation state, and the frame step.
// Each Update advances the state by scaled time (or real time when `unscaledTime` is set, for
// screens that animate over a paused game); each LateUpdate poses the skeleton (setup pose, then
// the tracks) and places its bones, so renderers draw the frame's final pose.
//
// Its skeleton is made on Awake from `skeletonData` (a name in SkeletonLibrary::Shared()) or from
// SetSkeletonData, dressed in `initialSkinName` and playing `animationName` on track 0.
// Without data every call is a harmless no-op.
class SkeletonAnimation final : public Behaviour {
 public:
  SkeletonAnimation();
  ~SkeletonAnimation() override;

  // Editor values.
  std::string skeletonData;     // name of the skeleton data
  std::string initialSkinName;  // skin worn after Initialize; empty for the default look
  std::string animationName;    // played on track 0 after Initialize; empty for none
  bool loop = true;             // whether animationName loops
  float timeScale = 1.0f;       // multiplies the frame time
  bool unscaledTime = false;    // advance on real time, ignoring Time::timeScale

  // Uses this data from now on and re-initialises.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  // (Re)builds the skeleton and a fresh state from the data: initial skin, setup pose, starting
  // animation. Without `overwrite` it does nothing once built.
  void Initialize(bool overwrite);
  bool isValid() const { return skeleton_ != nullptr; }

  // Null until initialised with data; for the length of a call.
  Skeleton* skeleton() { return skeleton_.get(); }
  const Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() { return state_.get(); }

  // Shorthands for state()->SetAnimation and skeleton()->SetSkin; without data they warn.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loopIt);
  bool SetSkin(std::string_view name);

  // Advances by `seconds` and poses at once (tools and previews that step skeletons by hand).
  void Advance(float seconds);

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Pose();
  bool Ready(const char* call) const;

  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::shared_ptr<AnimationState> state_;  // shared so a callback may rebuild it mid-update
};

}  // namespace ink
