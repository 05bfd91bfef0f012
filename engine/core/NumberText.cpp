/*
 * Splits comma lists and reads reals strictly: a piece or text that is not wholly a number gives
 * nullopt.
 */
#include "engine/core/NumberText.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace ink {

std::optional<std::vector<int>> NumberText::ParseIntList(std::string_view text, std::string_view* badPiece) {
  std::vector<int> values;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    // For "4,-7" the pieces are "4" and "-7". A trailing comma or empty text leaves an empty
    // piece, which fails.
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

std::optional<double> NumberText::ParseReal(std::string_view text) {
  // strtod also takes leading blanks, a plus sign and hexadecimal, which from_chars refuses.
  if (text.empty() || text.front() == '+' || text.find_first_of(" \t\n\v\f\rxX") != std::string_view::npos) {
    return std::nullopt;
  }
  std::string copy(text);
  char* end = nullptr;
  // strtod sets errno on overflow but does not clear it, so an old ERANGE would reject a good
  // number.
  errno = 0;
  double value = std::strtod(copy.c_str(), &end);
  if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

}  // namespace ink
