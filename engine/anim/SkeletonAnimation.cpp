/*
 * Keeps a Skeleton and an AnimationState built from the same SkeletonData and steps them in two
 * halves: Update moves the tracks' time on, LateUpdate turns them into a pose. Initialize makes or
 * drops the two together, so a skeleton always has its state. Advance runs both halves in one
 * call.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace ink {

INK_REGISTER_COMPONENT(SkeletonAnimation)

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  // Taking over the data's name first keeps Initialize from looking up another set in the library.
  // Null data leaves the name alone, so Initialize looks that name up again.
  if (data_) skeletonData = data_->name();
  Initialize(true);
}

void SkeletonAnimation::Initialize(bool overwrite) {
  if (skeleton_ && !overwrite) return;
  // The library is asked only when the name differs from the data held, so changing skeletonData
  // and calling Initialize(true) switches skeletons.
  if (!skeletonData.empty() && (!data_ || data_->name() != skeletonData)) {
    data_ = SkeletonLibrary::Shared().Get(skeletonData);
  }
  if (!data_) {
    skeleton_.reset();
    state_.reset();
    return;
  }
  skeleton_ = std::make_unique<Skeleton>(data_);
  state_ = std::make_shared<AnimationState>(data_);
  if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
  if (!animationName.empty()) state_->SetAnimation(0, animationName, loop);
  Pose();
}

bool SkeletonAnimation::Ready(const char* call) const {
  if (skeleton_) return true;
  Log::Warning("\"{}\": {} on a skeleton animation without skeleton data", gameObject().name(), call);
  return false;
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loopIt) {
  return Ready("SetAnimation") ? state_->SetAnimation(track, name, loopIt) : nullptr;
}

bool SkeletonAnimation::SetSkin(std::string_view name) { return Ready("SetSkin") && skeleton_->SetSkin(name); }

void SkeletonAnimation::Advance(float seconds) {
  if (!state_) return;
  std::shared_ptr<AnimationState> keep = state_;
  keep->Update(seconds * timeScale);
  // A completion callback may have dropped the skeleton during the update, so it is checked again.
  if (skeleton_) Pose();
}

void SkeletonAnimation::Pose() {
  // Starting from the setup pose clears what the last frame's tracks wrote; bones are placed last
  // because tracks change local values.
  skeleton_->SetToSetupPose();
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::Update() {
  if (!state_) return;
  // A completion callback may re-initialise this skeleton; the old state lives until it returns.
  std::shared_ptr<AnimationState> keep = state_;
  keep->Update((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale);
}

void SkeletonAnimation::LateUpdate() {
  if (skeleton_) Pose();
}

void SkeletonAnimation::Reflect(FieldVisitor& v) {
  v.Field("skeletonData", skeletonData);
  v.Field("initialSkinName", initialSkinName);
  v.Field("animationName", animationName);
  v.Field("loop", loop);
  v.Field("timeScale", timeScale);
  v.Field("unscaledTime", unscaledTime);
}

}  // namespace ink
