#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/InvokeHandle.h"
#include "engine/core/Ref.h"

namespace ink {

enum class TimeMode { Scaled, Unscaled };

// Delayed calls of one scene, run in the routine step once their delay has passed. A call whose
// owner has been destroyed is dropped without running.
class InvokeScheduler {
 public:
  InvokeHandle Schedule(const Object& owner, float delaySeconds, TimeMode mode, std::function<void()> call);
  void CancelAll(const Object& owner);
  // Runs the calls that are due; calls scheduled by them wait at least until the next frame.
  void Run();

 private:
  struct Entry {
    std::weak_ptr<detail::Lifetime> owner;
    const Object* ownerAddress;
    double due;
    TimeMode mode;
    std::function<void()> call;
    std::shared_ptr<detail::InvokeState> state;
  };
  std::vector<Entry> entries_;
};

}  // namespace ink
