#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldRef.h"

namespace ink {

// Which backdrop template each chapter shows, by mode: entry i is chapter i + 1; chapters past
// the list keep its last entry. A level may name its own instead (LevelManager::backdrop).
struct ChapterBackdropSO {
  static constexpr const char* kPath = "Backdrops/Chapters";

  std::vector<std::string> NORMAL;
  std::vector<std::string> HALLOWEEN;

  void Reflect(FieldVisitor& v) {
    v.Field("NORMAL", NORMAL);
    v.Field("HALLOWEEN", HALLOWEEN);
  }
};

}  // namespace ink
