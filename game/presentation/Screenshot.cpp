/*
 * Captures the current renderer's frame and writes it as a PNG to a path built from the game's
 * mode and level. The failures it detects end in a warning and an empty path, so a caller can test
 * the result alone.
 */
#include "game/presentation/Screenshot.h"

#include <fmt/format.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "game/session/GameManager.h"

namespace ink {

void Screenshot::Reflect(FieldVisitor& v) {
  v.Field("folder", folder);
}

std::filesystem::path Screenshot::PreviewPath() const {
  // Without a game manager this is level 1 in the PreviewLevel folder.
  GameManager* game = GameManager::Instance();
  bool halloween = game && game->gameMode == GameMode::HALLOWEEN;
  int level = game ? game->pLevelCurrent : 1;
  return std::filesystem::path(folder) / (halloween ? "PreviewHalloween" : "PreviewLevel") / fmt::format("Level {}.png", level);
}

std::filesystem::path Screenshot::ScreenshotArea() {
  Renderer* renderer = Renderer::current();
  if (!renderer) {
    Log::Warning("no preview saved: nothing is being drawn");
    return {};
  }
  Image frame = renderer->Capture();
  std::filesystem::path path = PreviewPath();
  std::error_code ec;
  // The error code keeps this from throwing on a file system error; a folder that is still missing
  // then makes SavePng fail.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::string error;
  if (frame.empty() || !frame.SavePng(path, error)) {
    Log::Warning("no preview saved to {}: {}", path.string(), frame.empty() ? "the frame is empty" : error);
    return {};
  }
  Log::Info("Saved file to: {}", path.string());
  return path;
}

INK_REGISTER_COMPONENT(Screenshot)

}  // namespace ink
