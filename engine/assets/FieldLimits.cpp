/*
 * Holds the registered checks in one process-wide list and runs them in order of registration
 * until one reports a fault. Also builds the shared wording for values beyond a limit.
 */
#include "engine/assets/FieldLimits.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

namespace ink {

namespace {

std::vector<FieldLimits::Check>& Checks() {
  static std::vector<FieldLimits::Check> checks;
  return checks;
}

// Whole numbers in full ("2147483647 bees"), others short ("1e+15").
std::string Text(double value) {
  // The size bound keeps the cast within long long. Infinity and NaN fail the test too and take
  // the short form.
  if (value == std::floor(value) && std::fabs(value) < 1e10) return fmt::format("{}", static_cast<long long>(value));
  return fmt::format("{:g}", value);
}

}  // namespace

void FieldLimits::Add(Check check) { Checks().push_back(std::move(check)); }

std::string FieldLimits::Find(const Component& component, std::string& field) {
  for (const Check& check : Checks()) {
    std::string message = check(component, field);
    // Later checks are skipped, so `field` still names the place of this fault.
    if (!message.empty()) return message;
  }
  return {};
}

std::string FieldLimits::Beyond(std::string_view what, double value, double limit, std::string_view unit) {
  std::string space = unit.empty() ? "" : " ";
  return fmt::format("{} is {}{}{}, beyond the limit of {}", what, Text(value), space, unit, Text(limit));
}

}  // namespace ink
