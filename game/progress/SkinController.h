#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/progress/SkinData.h"

namespace ink {

// The skin catalogue and the rule that announces a skin reached by level after a win. The
// catalogue is read from the data file `catalogue` when the controller wakes, unless the scene
// set `listAllSkinData` itself.
class SkinController final : public Singleton<SkinController> {
 public:
  static constexpr const char* kCatalogue = "Skins/SkinCatalogue";
  static constexpr const char* CONDITION_KEY = "Condition_";

  std::string catalogue = kCatalogue;
  std::vector<SkinData> listAllSkinData;

  // The first skin, in catalogue order, that is not owned, may be announced and has a level
  // condition met by `pLevel` that was never announced: that condition is marked as announced
  // (once per installation) and the skin's animation name returned. Announcing owns nothing.
  std::optional<std::string> CheckSkinLevelUnlock(int pLevel);
  // The catalogue entry of that skeleton skin, or null.
  const SkinData* Find(const std::string& nameAnimSkin) const;

  // Reads a catalogue file; entries without a skin name or without a condition are left out
  // with an error, and an unreadable file gives an empty catalogue.
  static std::vector<SkinData> LoadCatalogue(const std::string& resourcePath);

 protected:
  void Awake() override;
};

}  // namespace ink
