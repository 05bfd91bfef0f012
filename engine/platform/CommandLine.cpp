/*
 * Matches program arguments against a table of flags and stores the values they carry. The factory
 * methods build flags whose `apply` function checks the text and writes to the caller's variable;
 * Parse finds the flag for an argument, fetches its value and calls that function. Arguments take
 * effect from left to right and reading stops at the first error, so values stored before it stay
 * changed.
 */
#include "engine/platform/CommandLine.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/core/NumberText.h"

namespace ink {

std::optional<int> CommandLine::ParseInteger(std::string_view text, int min, int max) {
  auto value = NumberText::Parse<int>(text);
  if (!value || *value < min || *value > max) return std::nullopt;
  return value;
}

std::optional<float> CommandLine::ParseNumber(std::string_view text, float min, float max) {
  auto value = NumberText::Parse<float>(text);
  // Written as a negation so that NaN, which compares false both ways, is refused too.
  if (!value || !(std::isfinite(*value) && *value >= min && *value <= max)) return std::nullopt;
  return value;
}

// The flag keeps a reference to `out`, which must live as long as the flag is used; the limits are
// copied. A refused value leaves `out` as it was.
CommandLine::Flag CommandLine::Integer(std::string name, std::string value, std::string help, int& out, int min,
                                       int max) {
  return {std::move(name), std::move(value), std::move(help),
          [&out, min, max](const std::string& text) {
            auto n = ParseInteger(text, min, max);
            if (n) out = *n;
            return n.has_value();
          },
          fmt::format("a whole number from {} to {}", min, max)};
}

CommandLine::Flag CommandLine::Number(std::string name, std::string value, std::string help, float& out, float min,
                                      float max) {
  return {std::move(name), std::move(value), std::move(help),
          [&out, min, max](const std::string& text) {
            auto n = ParseNumber(text, min, max);
            if (n) out = *n;
            return n.has_value();
          },
          fmt::format("a number from {} to {}", min, max)};
}

CommandLine::Flag CommandLine::Path(std::string name, std::string value, std::string help, std::filesystem::path& out) {
  // No `expected` text is given, so the message in Parse falls back to the value's name.
  return {std::move(name), std::move(value), std::move(help),
          [&out](const std::string& text) {
            out = text;
            return !text.empty();
          }};
}

bool CommandLine::Parse(const std::vector<std::string>& args, const std::vector<Flag>& flags,
                        std::vector<std::string>* operands, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const Flag* flag = nullptr;
    for (const Flag& f : flags) {
      // The search goes on after a match, so of two flags with the same name the last one wins.
      if (f.name == arg) flag = &f;
    }
    if (!flag) {
      // Only a double dash marks an unknown option here: "-x" goes to the operands when the caller
      // takes them.
      if (operands && !arg.starts_with("--")) {
        operands->push_back(arg);
        continue;
      }
      error = arg.starts_with("--") ? fmt::format("unknown option '{}' (see --help)", arg)
                                    : fmt::format("unexpected argument '{}' (see --help)", arg);
      return false;
    }
    std::string value;
    if (!flag->value.empty()) {
      if (i + 1 >= args.size()) {
        error = fmt::format("option {} needs a value: {} {}", arg, arg, flag->value);
        return false;
      }
      // The next argument is taken whatever it looks like, so "-5" can be a value. Moving the
      // index on keeps it from being read again as an argument of its own.
      value = args[++i];
    }
    // A switch has no value name and gets the empty text.
    if (!flag->apply(value)) {
      std::string expected = flag->expected.empty() ? flag->value : flag->expected;
      error = fmt::format("option {} has a bad value '{}': expected {}", arg, value,
                          expected.empty() ? "nothing" : expected);
      return false;
    }
  }
  return true;
}

std::string CommandLine::Help(const std::vector<Flag>& flags) {
  std::map<std::string, std::string> lines;
  // The map sorts by the left column; flags with the same left text share one line, which shows
  // the last one's help.
  for (const Flag& flag : flags) lines[flag.value.empty() ? flag.name : flag.name + " " + flag.value] = flag.help;
  std::string out;
  for (const auto& [left, help] : lines) out += fmt::format("  {:<24} {}\n", left, help);
  return out;
}

}  // namespace ink
