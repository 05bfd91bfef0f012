/*
 * Turns the comma-separated level order into a lookup table: "3,1,2" makes level 1 play asset 3.
 */
#include "game/session/DataLevelSO.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace ink {

void DataLevelSO::Generate() {
  // Cleared first, so a failed parse cannot leave the old order.
  levelIndex.clear();
  if (splitlevel.empty()) return;
  std::string_view bad;
  if (auto list = NumberText::ParseIntList(splitlevel, &bad)) {
    levelIndex = std::move(*list);
    return;
  }
  Log::Error("level order: '{}' is not a level number; levels play in their own order", bad);
}

}  // namespace ink
