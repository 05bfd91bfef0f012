#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "tools/levelrun/LevelRun.h"

namespace ink {

// Level pictures as the player first sees each level, rendered by the game itself: the small
// previews the chapter and level lists show, and the tiles of a chapter sheet.
class LevelPreview {
 public:
  // Each preview pixel is the mean of a block this many pixels wide of the rendered frame.
  static constexpr int kShrink = 3;
  // JPEG quality of the written previews: no loss to see at their size, for half the bytes of a
  // PNG (every level's preview ships in the web package).
  static constexpr int kQuality = 90;

  // The picture shrunk by `factor`, each pixel the mean of its block.
  static Image Shrink(const Image& frame, int factor);
  // The level's first frame at full size; empty, with the reason in `error`, when it cannot be
  // drawn. `beforeCapture` may add to the scene first (a kept line).
  static Image Frame(const LevelRun::Target& target, std::string& error,
                     const std::function<void()>& beforeCapture = {});
  // Renders into `folder` the preview of every level file of both modes that has none for its
  // current content, and removes the previews of older contents. `notes` gets a line for each
  // picture written or refused; false when any was refused.
  static bool WriteAll(const std::filesystem::path& folder, std::string& notes);
};

}  // namespace ink
