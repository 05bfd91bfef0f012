#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace ink {

// Numbers read from text the player or a file wrote: the whole text must be the number.
class NumberText {
 public:
  // The number all of `text` spells; nullopt for empty text, other characters or overflow.
  template <class T>
  static std::optional<T> Parse(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
  }

  // Whole numbers separated by commas. On a piece that is not one: nullopt, and that piece in
  // `badPiece` when given.
  static std::optional<std::vector<int>> ParseIntList(std::string_view text, std::string_view* badPiece = nullptr);
};

}  // namespace ink
