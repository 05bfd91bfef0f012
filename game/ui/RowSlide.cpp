/*
 * Runs a staggered entrance in two passes: one resets and hides every row, the other releases them
 * in order.
 */
#include "game/ui/RowSlide.h"

#include "engine/core/GameObject.h"
#include "engine/core/WaitFor.h"
#include "engine/ui/UiTweens.h"

namespace ink {

// Taken by value, because the routine still needs the list after its waits.
Routine RowSlide::In(std::vector<Ref<ui::RectTransform>> rows) {
  for (auto& row : rows) {
    if (ui::RectTransform* r = row.get()) {
      // A slide left from an earlier entrance would pull the row away from its start.
      ui::UiTweens::KillPlacement(*r);
      r->SetAnchoredPosition({kRowStartX, 0.0f});
      r->gameObject().SetActive(false);
    }
  }
  for (auto& row : rows) {
    ui::RectTransform* r = row.get();
    if (!r) continue;
    r->gameObject().SetActive(true);
    ui::UiTweens::AnchorPosX(*r, 0.0f, kRowSlideSeconds).SetUpdate(true);
    // Shorter than a slide, so rows overlap: the second starts at 0.1 s, while the first lands at
    // 0.3 s.
    co_await WaitFor::SecondsRealtime(kRowInterval);
  }
}

}  // namespace ink
