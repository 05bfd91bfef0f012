#include "game/scenes/GameReport.h"

#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/RunReport.h"
#include "engine/platform/sdk/Sdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ui/UiPanel.h"
#include "game/ui/UiPanelController.h"

namespace ink {

void GameReport::AddSections(Sdk& sdk) {
  RunReport::AddSection("prefs", [] {
    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& [key, value] : PlayerPrefs::All()) std::visit([&](const auto& v) { prefs[key] = v; }, value);
    return prefs;
  });
  RunReport::AddSection("panels", [] {
    nlohmann::json panels = nlohmann::json::array();
    if (auto* stack = UiPanelController::Instance()) {
      for (UiPanel* panel : stack->stack()) panels.push_back(std::string(ComponentRegistry::NameOf(*panel)));
    }
    return panels;
  });
  RunReport::AddSection("events", [&sdk] { return sdk.analytics().events(); });
}

}  // namespace ink
