#include "game/ui/ChangeAnimSpinRuntime.h"

#include "engine/core/ComponentRegistry.h"
#include "game/progress/SLSystem.h"

namespace ink {

void ChangeAnimSpinRuntime::OnEnable() {
  SkeletonAnimation* preview = mainPreviewAnim.get();
  if (!preview) return;
  preview->initialSkinName = SLSystem::GetCurrentSkin();
  // Rebuilt so the skin shows from this frame on.
  preview->Initialize(true);
  preview->SetAnimation(0, mainAnim, true);
}

INK_REGISTER_COMPONENT(ChangeAnimSpinRuntime)

}  // namespace ink
