/*
 * Loads the skin list once on waking and answers questions about it from memory. LoadCatalogue
 * filters the file's entries so that the rest of the code can rely on a name and a condition being
 * there. CheckSkinLevelUnlock combines that list with ownership from SkinData and with marks in
 * PlayerPrefs, so its answer changes the saved data and a repeated call can give a different
 * result.
 */
#include "game/progress/SkinController.h"

#include <fmt/format.h>

#include "engine/assets/DataAsset.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace ink {

namespace {

// Mirrors the top level of the data file, whose single field holds the list.
struct Catalogue {
  std::vector<SkinData> listAllSkinData;
  void Reflect(FieldVisitor& v) { v.Field("listAllSkinData", listAllSkinData); }
};

}  // namespace

void SkinController::Awake() {
  Singleton::Awake();
  if (listAllSkinData.empty()) listAllSkinData = LoadCatalogue(catalogue);
}

std::vector<SkinData> SkinController::LoadCatalogue(const std::string& resourcePath) {
  LoadError error;
  std::optional<Catalogue> file = DataAsset::Load<Catalogue>(resourcePath, error);
  if (!file) {
    Log::Error("skin catalogue: {}; the shop has no skins", error.ToString());
    return {};
  }
  std::vector<SkinData> skins;
  for (SkinData& skin : file->listAllSkinData) {
    // The name is the key for ownership and announcement marks, and SkinData::ActiveCondition
    // calls front() on the conditions, which is undefined for an empty list.
    if (skin.nameAnimSkin.empty() || skin.listUnlockCondition.empty()) {
      Log::Error("skin catalogue {}: skin {} (\"{}\") needs a skin name and at least one condition; left out",
                 resourcePath, skin.ID, skin.nameSkin);
      continue;
    }
    skins.emplace_back(std::move(skin));
  }
  return skins;
}

std::optional<std::string> SkinController::CheckSkinLevelUnlock(int pLevel) {
  for (const SkinData& skin : listAllSkinData) {
    if (!skin.showPopupWhenUnlock || skin.IsOwned()) continue;
    for (size_t i = 0; i < skin.listUnlockCondition.size(); ++i) {
      const TypeSkinShopUnlockCondition& condition = skin.listUnlockCondition[i];
      if (condition.typeSkin != SkinShopType::LEVEL || pLevel < condition.unlockLevel) continue;
      // The key holds the condition's position: the first condition of "skin_3" gives
      // "Condition_skin_3_0". Reordering or inserting conditions in the catalogue therefore
      // changes which ones count as announced.
      std::string key = fmt::format("{}{}_{}", CONDITION_KEY, skin.nameAnimSkin, i);
      // Only the key's presence is tested; the stored 1.0 carries no meaning.
      if (PlayerPrefs::HasKey(key)) continue;
      PlayerPrefs::SetFloat(key, 1.0f);
      // One announcement per call: if a win meets conditions of two skins, the second waits for
      // the next call.
      return skin.nameAnimSkin;
    }
  }
  return std::nullopt;
}

const SkinData* SkinController::Find(const std::string& nameAnimSkin) const {
  for (const SkinData& skin : listAllSkinData) {
    // The pointer leads into listAllSkinData, so it is valid only until that vector changes.
    if (skin.nameAnimSkin == nameAnimSkin) return &skin;
  }
  return nullptr;
}

INK_REGISTER_COMPONENT(SkinController)

}  // namespace ink
