#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace ink {

namespace detail {
class SequenceTween;
}

// A timeline of tweens, pauses and calls, played as one tween:
//   Tweens::MakeSequence().Append(a).Join(b).AppendInterval(0.5f).AppendCallback(done);
// A tween added to a sequence is played by it from then on.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::SequenceTween> core);

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> call);
  Sequence& InsertCallback(float atSeconds, std::function<void()> call);

 private:
  detail::SequenceTween* Timeline() const;
};

}  // namespace ink
