/*
 * Adds to the run report a list of the type names of the panels on the controller's stack.
 */
#include "game/scenes/GameReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/RunReport.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiPanelController.h"

namespace ink {

// The callback reads the stack when it runs, not at registration; without a controller it yields
// an empty array.
void GameReport::AddSections() {
  RunReport::AddSection("panels", [] {
    nlohmann::json panels = nlohmann::json::array();
    if (auto* stack = UiPanelController::Instance()) {
      for (UiPanel* panel : stack->stack()) panels.push_back(std::string(ComponentRegistry::NameOf(*panel)));
    }
    return panels;
  });
}

}  // namespace ink
