/*
 * Passes paid ad records between threads under one mutex, with a single slot for each kind, so a
 * newer record replaces one not yet taken.
 */
#include "game/services/AdHandOver.h"

#include <utility>

namespace ink {

void AdHandOver::PaidMediation(const AdInfo& record, bool rewarded) {
  {
    std::lock_guard lock(mutex_);
    adValue_ = record;
  }
  (rewarded ? check2 : check1).store(true);
}

void AdHandOver::PaidOpen(const AdValue& value) {
  {
    std::lock_guard lock(mutex_);
    openAdValue_ = value;
  }
  // Raised after the record is stored, so a reader that sees the flag finds it.
  check3.store(true);
}

std::optional<AdInfo> AdHandOver::TakeMediation() {
  std::lock_guard lock(mutex_);
  return std::exchange(adValue_, std::nullopt);
}

std::optional<AdValue> AdHandOver::TakeOpen() {
  std::lock_guard lock(mutex_);
  return std::exchange(openAdValue_, std::nullopt);
}

}  // namespace ink
