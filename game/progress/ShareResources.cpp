/*
 * Turns a level number into a picture in steps: AssetNumber picks the asset, Stem names it, and
 * that stem is the key shared by the cache entry, the recency list and the loader's request.
 * GetPreview never waits for a read; it queues one and returns what the entry holds so far. Update
 * later moves finished reads into their entries, so a picture appears on a later GetPreview call.
 * Touch keeps the cache bounded by forgetting the stems asked for longest ago.
 */
#include "game/progress/ShareResources.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/session/DataLevelSO.h"
#include "game/session/GameManager.h"
#include "game/session/LevelPaths.h"

namespace ink {

void ShareResources::Awake() {
  Singleton::Awake();
  // A folder set before waking is kept; only an empty one gets the default.
  if (previewFolder.empty()) previewFolder = AssetPaths::Resolve("previews");
}

void ShareResources::OnDestroy() {
  loader_.Stop();
  Singleton::OnDestroy();
}

int ShareResources::AssetNumber(const DataLevelSO* order, int pLevel, GameMode gameMode) {
  if (gameMode != GameMode::NORMAL || !order || order->levelIndex.empty()) return pLevel;
  // Level numbers start at 1 and the table at 0: with levelIndex {5, 9, 2}, level 2 reads index 1
  // and gives asset 9, while level 4 is past the end and stays 4. For level 0 the cast wraps to a
  // huge index, but the test for pLevel < 1 returns first.
  auto index = static_cast<size_t>(pLevel - 1);
  if (pLevel < 1 || index >= order->levelIndex.size()) return pLevel;
  return order->levelIndex[index];
}

std::string ShareResources::Stem(int assetNumber, GameMode gameMode) {
  std::string path = LevelPaths::Level(assetNumber, gameMode);
  // With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
  return path.substr(path.rfind('/') + 1);
}

std::string ShareResources::PreviewFileName(std::string_view stem, std::string_view content) {
  // FNV-1a: stable across runs and builds, which the names on disk need.
  uint64_t hash = 14695981039346656037ull;
  // The bytes must be read as unsigned: a negative char would be sign-extended and flip the upper
  // bits of the hash too. Empty content leaves the starting value, so "Level 7" becomes "Level
  // 7-cbf29ce484222325.jpg".
  for (unsigned char c : content) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return fmt::format("{}-{:016x}.jpg", stem, hash);
}

std::shared_ptr<const Image> ShareResources::GetPreview(int pLevel, GameMode gameMode) {
  GameManager* game = GameManager::Instance();
  int asset = AssetNumber(game ? &game->dataLevel : nullptr, pLevel, gameMode);
  std::string stem = Stem(asset, gameMode);
  auto it = entries_.find(stem);
  if (it == entries_.end()) {
    std::string resource = LevelPaths::Level(asset, gameMode);
    // The entry is added before the read is queued, so asking again while it runs finds the entry
    // and queues nothing more.
    it = entries_.emplace(stem, Entry{}).first;
    if (!Resources::Exists(resource)) {
      // Chapters whose levels are still being made show their placeholder.
      Log::Info("no preview for level {}: {} has no file yet", pLevel, resource);
      // Ready without an image means there is nothing to wait for, which also lets Touch evict the
      // entry.
      it->second.ready = true;
    } else {
      loader_.Load({stem, Resources::FileOf(resource), previewFolder, stem});
    }
  }
  // The stem just asked for goes to the front and trimming works from the back, so this entry
  // survives and `it` stays valid for the return.
  Touch(stem);
  return it->second.image;
}

void ShareResources::Touch(const std::string& key) {
  // Removing the old position first keeps each key in the list once; a duplicate would use up a
  // place and could evict an entry still in use.
  auto at = std::find(recent_.begin(), recent_.end(), key);
  if (at != recent_.end()) recent_.erase(at);
  recent_.push_front(key);
  while (recent_.size() > kKeptPreviews) {
    auto old = entries_.find(recent_.back());
    // One still being read stays, so its answer has somewhere to land.
    if (old != entries_.end() && old->second.ready) entries_.erase(old);
    recent_.pop_back();
  }
}

void ShareResources::Update() {
  for (PreviewLoader::Done& done : loader_.TakeDone()) {
    if (!done.problem.empty()) Log::Warning("{}", done.problem);
    auto it = entries_.find(done.key);
    if (it == entries_.end()) continue;
    it->second.image = std::move(done.image);
    // A failed read counts as ready too: the entry stays without being queued again, and Touch may
    // evict it.
    it->second.ready = true;
  }
}

INK_REGISTER_COMPONENT(ShareResources)

}  // namespace ink
