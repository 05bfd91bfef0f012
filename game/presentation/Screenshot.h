#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Singleton.h"

namespace ink {

// A level author's aid: saves the frame the renderer has drawn (the previews' renderer) as the
// current level's preview picture, in the preview folder of the current mode. The game never
// calls it.
class Screenshot final : public Singleton<Screenshot> {
 public:
  // Where the mode folders go.
  std::string folder = "previews";

  // Writes "Level N.png" for the current level; the path written, or empty (with the reason in
  // the log) when there is no frame or the file cannot be written.
  std::filesystem::path ScreenshotArea();
  // The file the current level's preview goes to.
  std::filesystem::path PreviewPath() const;

  void Reflect(FieldVisitor& v) override;
};

}  // namespace ink
