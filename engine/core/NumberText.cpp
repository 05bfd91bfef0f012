#include "engine/core/NumberText.h"

namespace ink {

std::optional<std::vector<int>> NumberText::ParseIntList(std::string_view text, std::string_view* badPiece) {
  std::vector<int> values;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string_view piece = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    std::optional<int> value = Parse<int>(piece);
    if (!value) {
      if (badPiece) *badPiece = piece;
      return std::nullopt;
    }
    values.push_back(*value);
    if (comma == std::string_view::npos) return values;
    start = comma + 1;
  }
}

}  // namespace ink
