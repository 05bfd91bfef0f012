#include "engine/core/WaitFor.h"

#include <unordered_map>

namespace ink {

namespace {

// Map nodes stay put when the table grows, so the references handed out stay valid.
template <class W>
const W& Cached(float seconds) {
  static std::unordered_map<float, W> cache;
  return cache.try_emplace(seconds, W{seconds}).first->second;
}

}  // namespace

const WaitForSeconds& WaitFor::Seconds(float seconds) { return Cached<WaitForSeconds>(seconds); }

const WaitForSecondsRealtime& WaitFor::SecondsRealtime(float seconds) {
  return Cached<WaitForSecondsRealtime>(seconds);
}

const WaitForEndOfFrame& WaitFor::EndOfFrame() {
  static const WaitForEndOfFrame wait;
  return wait;
}

const WaitForFixedUpdate& WaitFor::FixedUpdate() {
  static const WaitForFixedUpdate wait;
  return wait;
}

}  // namespace ink
