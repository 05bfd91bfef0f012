#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldRef.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenBase.h"

namespace ink::ui {

// What a track of an animator clip changes on its object. Values are Vector3s: Scale and
// LocalPosition use all three, AnchoredPosition x and y (canvas pixels), Rotation x (degrees),
// Alpha x (a canvas group's alpha if the object has one, else its graphic's or sprite's), Tint
// x, y, z (red, green, blue of its graphic or sprite), FillAmount x (an image), Active x (shown
// while it is 0.5 or more).
enum class AnimatorProperty {
  Scale = 0, Rotation = 1, LocalPosition = 2, AnchoredPosition = 3, Alpha = 4, Tint = 5, FillAmount = 6, Active = 7,
};

inline constexpr EnumEntry kAnimatorPropertyNames[] = {
    {0, "Scale"}, {1, "Rotation"}, {2, "LocalPosition"}, {3, "AnchoredPosition"},
    {4, "Alpha"}, {5, "Tint"},     {6, "FillAmount"},    {7, "Active"}};
constexpr std::span<const EnumEntry> EnumNames(AnimatorProperty) { return kAnimatorPropertyNames; }

// A value at a moment of the clip (seconds from its start), reached with `ease` from the key
// before it.
struct AnimatorKey {
  float time = 0.0f;
  Vector3 value;
  Ease ease = kDefaultEase;
  void Reflect(FieldVisitor& v);
};

// One property of one object over the clip: set to the first key's value at its time, then
// tweened from key to key.
struct AnimatorTrack {
  // The object, as a path of child names from the animator's object ("Icon/Glow"); empty: itself.
  std::string path;
  AnimatorProperty property = AnimatorProperty::Scale;
  std::vector<AnimatorKey> keys;

  AnimatorTrack& Key(float time, Vector3 value, Ease ease = kDefaultEase);
  void Reflect(FieldVisitor& v);
};

// A named moment of the clip: the animator's onEvent gets the name and the value.
struct AnimatorEvent {
  float time = 0.0f;
  std::string name;
  int value = 0;
  void Reflect(FieldVisitor& v);
};

// A small property animation an animator plays: by its name as a trigger, or when the boolean
// `parameter` becomes `whenTrue`. Built in code in a line or two:
//   clip.Track(AnimatorProperty::Scale).Key(0, {1, 1, 1}).Key(0.1f, {1.2f, 1.2f, 1}).Key(0.3f, {1, 1, 1});
struct AnimatorClip {
  AnimatorClip() = default;
  explicit AnimatorClip(std::string clipName) : name(std::move(clipName)) {}

  std::string name;
  std::string parameter;
  bool whenTrue = true;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  // Deactivate the animator's object when the clip has played to its end (a closing panel).
  bool deactivateAtEnd = false;
  std::vector<AnimatorTrack> tracks;
  std::vector<AnimatorEvent> events;

  // Adds a track; the reference holds until the next track is added.
  AnimatorTrack& Track(AnimatorProperty property, std::string path = {});
  AnimatorClip& Event(float time, std::string eventName, int value = 0);
  // Seconds from the start to the last key or event.
  float length() const;
  void Reflect(FieldVisitor& v);
};

}  // namespace ink::ui
