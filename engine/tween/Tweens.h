#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace ink {

class Object;
class Transform;

// Makes tweens. Each starts at once (after its delay) and plays on scaled time unless told
// otherwise; a tween made on an object ends silently when that object is destroyed, and can be
// stopped with Kill(object). Durations are seconds, angles degrees.
class Tweens {
 public:
  // Any value through a getter and a setter; `target` (optional) ties the tween to an object.
  static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                  const Object* target = nullptr);
  static Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration,
                  const Object* target = nullptr);
  static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration,
                  const Object* target = nullptr);
  static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
                  const Object* target = nullptr);

  // World position; MoveX and MoveY change one coordinate.
  static Tween Move(Transform& t, Vector3 to, float duration);
  static Tween MoveX(Transform& t, float to, float duration);
  static Tween MoveY(Transform& t, float to, float duration);
  static Tween MoveLocal(Transform& t, Vector3 to, float duration);
  static Tween Scale(Transform& t, Vector3 to, float duration);
  // Uniform scale on all three axes.
  static Tween Scale(Transform& t, float to, float duration);
  // World rotation about z; ends may lie beyond 360 degrees and the turn goes all the way.
  static Tween Rotate(Transform& t, float degrees, float duration);

  // Calls `call` after `delay` seconds (of real time if `ignoreTimeScale`).
  static Tween DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale = false);
  static Sequence MakeSequence();

  // Stops the object's tweens without completing them (or completing them first); returns how many.
  static int Kill(const Object& target, bool complete = false);
  static bool IsTweening(const Object& target);
};

}  // namespace ink
