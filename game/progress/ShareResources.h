#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/render/Image.h"
#include "game/progress/PreviewLoader.h"
#include "game/session/GameMode.h"

namespace ink {

struct DataLevelSO;

// The level previews of the chapter and level lists. Each is the level as the player first sees
// it, rendered ahead of time by `leveltool previews` into a folder of small pictures named after
// the level file and a hash of its content, so a changed level file asks for a new picture. They
// are read lazily on a worker thread and kept in memory, the most recently asked ones only.
class ShareResources final : public Singleton<ShareResources> {
 public:
  // How many previews stay in memory; a full chapter list and one level list fit.
  static constexpr size_t kKeptPreviews = 48;

  // The folder of rendered previews; assets/previews unless set.
  std::filesystem::path previewFolder;

  // The picture of level `pLevel` of `gameMode`, NORMAL levels through the level-order table;
  // null while it is being read and when there is none (the caller shows its placeholder and
  // asks again later). A missing level file or picture is logged once.
  std::shared_ptr<const Image> GetPreview(int pLevel, GameMode gameMode);

  // The asset a level number of the mode shows: NORMAL levels through `order` when it is filled.
  static int AssetNumber(const DataLevelSO* order, int pLevel, GameMode gameMode);
  // The file a preview of level file `stem` ("Level 7") with this content is kept under.
  static std::string PreviewFileName(std::string_view stem, std::string_view content);
  // The name of a level's file without its folder and extension: "Level 7", "LevelHLW 3".
  static std::string Stem(int assetNumber, GameMode gameMode);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Entry {
    std::shared_ptr<const Image> image;
    bool ready = false;
  };
  void Touch(const std::string& key);

  PreviewLoader loader_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::list<std::string> recent_;  // most recently asked first
};

}  // namespace ink
