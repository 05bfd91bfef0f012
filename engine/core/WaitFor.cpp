#include "engine/core/WaitFor.h"

namespace ink {

namespace {

template <class W>
WaitFor::Cache<W>& CacheOf() {
  static WaitFor::Cache<W> cache = [] {
    WaitFor::Cache<W> c;
    c.reserve(100);
    return c;
  }();
  return cache;
}

template <class W>
const W& Cached(float seconds) {
  auto& cache = CacheOf<W>();
  auto it = cache.find(seconds);
  if (it == cache.end()) it = cache.emplace(seconds, std::make_unique<W>(W{seconds})).first;
  return *it->second;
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
