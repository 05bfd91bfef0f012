/*
 * Gives SequenceTween a chainable handle: each building call forwards to the shared timeline and
 * returns the same handle. On an empty handle nothing is added.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceTween.h"

namespace ink {

Sequence::Sequence(std::shared_ptr<detail::SequenceTween> core) : Tween(std::move(core)) {}

// The cast holds because a Sequence is constructed either empty or from a SequenceTween.
detail::SequenceTween* Sequence::Timeline() const { return static_cast<detail::SequenceTween*>(core().get()); }

namespace {
// Setting nested makes TweenManager treat the tween as ended and drop it from its list, so it is
// not advanced twice, once there and once by the sequence.
std::shared_ptr<detail::TweenBase> Adopt(const Tween& tween) {
  auto core = tween.core();
  if (core) core->nested = true;
  return core;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  if (auto core = Adopt(tween); core && Timeline()) Timeline()->Append(core);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto core = Adopt(tween); core && Timeline()) Timeline()->Join(core);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (auto core = Adopt(tween); core && Timeline()) Timeline()->Insert(atSeconds, core);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (Timeline()) Timeline()->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
  if (Timeline()) Timeline()->AppendCallback(std::move(call));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> call) {
  if (Timeline()) Timeline()->InsertCallback(atSeconds, std::move(call));
  return *this;
}

}  // namespace ink
