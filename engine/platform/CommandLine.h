#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ink {

// The checked reading of a program's arguments, shared by the game and the tools. A flag takes its
// value from the next argument; a value that does not read whole (a number with more after it),
// lies outside its range or is not finite is refused with a message naming the flag and what it
// expects, so a typo never runs with a value nobody asked for. Other arguments are the program's
// operands, in order.
class CommandLine {
 public:
  struct Flag {
    Flag(std::string name, std::string value, std::string help, std::function<bool(const std::string&)> apply,
         std::string expected = {})
        : name(std::move(name)), value(std::move(value)), help(std::move(help)), apply(std::move(apply)),
          expected(std::move(expected)) {}

    std::string name;   // "--seeds"
    std::string value;  // the value's name in help ("N"); empty for a switch
    std::string help;   // one line, with the range the value may take
    std::function<bool(const std::string&)> apply;  // false: a bad value
    std::string expected;  // what a good value is, for the message; the value's name when empty
  };

  // A flag whose value is a whole number from `min` to `max`, stored in `out`.
  static Flag Integer(std::string name, std::string value, std::string help, int& out, int min, int max);
  // A flag whose value is a finite number from `min` to `max`, stored in `out`.
  static Flag Number(std::string name, std::string value, std::string help, float& out, float min, float max);
  // A flag whose value is a path (any text but the empty one), stored in `out`.
  static Flag Path(std::string name, std::string value, std::string help, std::filesystem::path& out);

  // Reads `args` against `flags`: operands go to `operands`, or are refused when it is null.
  // False, with one line in `error`, on an unknown flag, a missing value or a bad one.
  static bool Parse(const std::vector<std::string>& args, const std::vector<Flag>& flags,
                    std::vector<std::string>* operands, std::string& error);
  // One help line per flag, sorted by name.
  static std::string Help(const std::vector<Flag>& flags);

  // All of `text` as a whole number from `min` to `max`; empty otherwise.
  static std::optional<int> ParseInteger(std::string_view text, int min, int max);
  // All of `text` as a finite number from `min` to `max`; empty otherwise (NaN and infinities too).
  static std::optional<float> ParseNumber(std::string_view text, float min, float max);
};

}  // namespace ink
