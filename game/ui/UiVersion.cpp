/*
 * Writes the version each time the object is enabled, finding the text on its own object if none
 * is set.
 */
#include "game/ui/UiVersion.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Application.h"

namespace ink {

void UiVersion::OnEnable() {
  if (!versionText) versionText = Ref<ui::Text>(GetComponent<ui::Text>());
  if (ui::Text* text = versionText.get()) text->SetText("Version " + Application::version());
}

INK_REGISTER_COMPONENT(UiVersion)

}  // namespace ink
