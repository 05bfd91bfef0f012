#pragma once

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

namespace ink {

// Numbers read from text the player or a file wrote: the whole text must be the number.
class NumberText {
 public:
  // The number all of `text` spells; nullopt for empty text, other characters or overflow.
  template <class T>
  static std::optional<T> Parse(std::string_view text) {
    if constexpr (std::is_floating_point_v<T> && !kFromCharsReadsReals) {
      std::optional<double> real = ParseReal(text);
      if (!real || (std::isfinite(*real) && std::fabs(*real) > std::numeric_limits<T>::max())) return std::nullopt;
      return static_cast<T>(*real);
    } else {
      T value{};
      const char* end = text.data() + text.size();
      auto [ptr, ec] = std::from_chars(text.data(), end, value);
      if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
      return value;
    }
  }

  // A real number read as from_chars reads one, for the standard libraries whose from_chars
  // reads only whole numbers (libc++ 13, the web toolchain's).
  static std::optional<double> ParseReal(std::string_view text);

  // Whole numbers separated by commas. On a piece that is not one: nullopt, and that piece in
  // `badPiece` when given.
  static std::optional<std::vector<int>> ParseIntList(std::string_view text, std::string_view* badPiece = nullptr);

 private:
#if defined(__cpp_lib_to_chars)
  static constexpr bool kFromCharsReadsReals = true;
#else
  static constexpr bool kFromCharsReadsReals = false;
#endif
};

}  // namespace ink
