/*
 * Renders levels to pictures and keeps a folder of reduced JPEG previews in step with the level
 * files. WriteAll goes through both modes, derives each preview's file name from the level's text,
 * and draws only those whose name is not in the folder yet. Each drawing is a fresh LevelRun made
 * by Frame, whose picture is then averaged down by Shrink.
 */
#include "tools/levelrun/LevelPreview.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextFile.h"
#include "game/progress/ShareResources.h"
#include "game/session/GameConfig.h"
#include "game/session/LevelPaths.h"

namespace ink {

// Pixels left over when the size is not a multiple of `factor` are cut off: a width of 100 with
// factor 3 gives 33 columns and ignores the last one.
Image LevelPreview::Shrink(const Image& frame, int factor) {
  Image out(frame.width() / factor, frame.height() / factor);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int by = 0; by < factor; ++by) {
        for (int bx = 0; bx < factor; ++bx) {
          const uint8_t* p =
              frame.bytes().data() + (static_cast<size_t>(y * factor + by) * frame.width() + x * factor + bx) * 4;
          for (int k = 0; k < 4; ++k) sum[k] += p[k];
        }
      }
      uint8_t* q = out.bytes().data() + (static_cast<size_t>(y) * out.width() + x) * 4;
      // Integer division rounds the mean down, and each of the four channels is averaged
      // separately.
      for (int k = 0; k < 4; ++k) q[k] = static_cast<uint8_t>(sum[k] / (factor * factor));
    }
  }
  out.MarkChanged();
  return out;
}

Image LevelPreview::Frame(const LevelRun::Target& target, std::string& error, const std::function<void()>& beforeCapture) {
  // Drawing must be on, since Capture refuses a run without a renderer. The fixed seed gives every
  // preview the same one.
  LevelRun run(target, 1, true);
  if (!run.loaded()) {
    error = "it does not load";
    return {};
  }
  // The level alone, without the play screen over it.
  if (Scene* scene = SceneManager::activeScene()) {
    if (GameObject* canvas = scene->Find("Canvas")) canvas->SetActive(false);
  }
  // Called while the run is alive and loaded, so the callback can reach the active scene.
  if (beforeCapture) beforeCapture();
  return run.Capture(0.1f, error);
}

bool LevelPreview::WriteAll(const std::filesystem::path& folder, std::string& notes) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  bool ok = true;
  for (GameMode mode : {GameMode::NORMAL, GameMode::HALLOWEEN}) {
    for (int asset = 1; asset <= GameConfig::GetTotalLevel(mode); ++asset) {
      std::string resource = LevelPaths::Level(asset, mode);
      // Numbers without a level file are passed over and do not count as failures.
      if (!Resources::Exists(resource)) continue;
      std::string error;
      auto content = TextFile::Read(Resources::FileOf(resource), error);
      if (!content) {
        notes += fmt::format("{}: {}\n", resource, error);
        ok = false;
        continue;
      }
      std::string stem = ShareResources::Stem(asset, mode);
      std::string name = ShareResources::PreviewFileName(stem, *content);
      // The name depends on the content, so an existing file means this content has its picture
      // already.
      if (std::filesystem::exists(folder / name)) continue;
      // Older contents of the same level go (and pictures written in an older format).
      for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string old = entry.path().filename().string();
        // The dash after the stem keeps out levels whose stem merely begins with this one.
        if (old.rfind(stem + "-", 0) == 0 && old.size() == name.size()) std::filesystem::remove(entry.path(), ec);
      }
      Image frame = Frame({asset, mode, {}, true}, error);
      Image preview = frame.empty() ? Image() : Shrink(frame, kShrink);
      // An empty preview skips the save, so `error` still holds the reason given by Frame.
      if (preview.empty() || !preview.SaveJpeg(folder / name, kQuality, error)) {
        notes += fmt::format("{}: no preview: {}\n", resource, error);
        ok = false;
        continue;
      }
      notes += fmt::format("wrote {}\n", name);
    }
  }
  return ok;
}

}  // namespace ink
