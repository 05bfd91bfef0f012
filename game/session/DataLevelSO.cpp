#include "game/session/DataLevelSO.h"

#include <charconv>

#include "engine/core/Log.h"

namespace ink {

void DataLevelSO::Generate() {
  levelIndex.clear();
  if (splitlevel.empty()) return;
  size_t start = 0;
  while (start <= splitlevel.size()) {
    size_t comma = splitlevel.find(',', start);
    size_t end = comma == std::string::npos ? splitlevel.size() : comma;
    int value = 0;
    auto [ptr, ec] = std::from_chars(splitlevel.data() + start, splitlevel.data() + end, value);
    if (ec != std::errc() || ptr != splitlevel.data() + end) {
      Log::Error("level order: '{}' is not a level number; levels play in their own order",
                 splitlevel.substr(start, end - start));
      levelIndex.clear();
      return;
    }
    levelIndex.push_back(value);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

}  // namespace ink
