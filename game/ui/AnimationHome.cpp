/*
 * Restarts a two-part animation from a coroutine that begins anew at each enable. The first part's
 * completion starts the looping part on track 1, above the first part's track 0.
 */
#include "game/ui/AnimationHome.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/WaitFor.h"

namespace ink {

void AnimationHome::OnEnable() {
  StopAllCoroutines();
  StartCoroutine(Loop());
}

Routine AnimationHome::Loop() {
  for (;;) {
    SkeletonAnimation* spine = uiSpine.get();
    AnimationState* state = spine ? spine->state() : nullptr;
    if (state) {
      // Clears the loop left on track 1 by the last round, which would otherwise play over anim1.
      state->ClearTracks();
      Ref<SkeletonAnimation> ref(spine);
      std::string next = anim2;
      if (TrackEntry* first = state->SetAnimation(0, anim1, false)) {
        first->onComplete = [ref, next](TrackEntry&) {
          if (SkeletonAnimation* s = ref.get()) s->SetAnimation(1, next, true);
        };
      }
    }
    co_await WaitFor::Seconds(kRestartSeconds);
  }
}

INK_REGISTER_COMPONENT(AnimationHome)

}  // namespace ink
