#include <cmath>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/NumberText.h"

namespace ink {
namespace {

// The web build reads real numbers with ParseReal; it must take and refuse what from_chars does.
TEST(NumberTextTest, RealNumbersReadTheSameWithEitherReader) {
  struct Case {
    std::string_view text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"1.5", 1.5},   {"-2", -2.0},        {"1e3", 1000.0},     {".25", 0.25},     {"3.", 3.0},
      {"", std::nullopt},  {" 1", std::nullopt},  {"1 ", std::nullopt},  {"+1", std::nullopt},
      {"1x", std::nullopt}, {"0x10", std::nullopt}, {"1e999", std::nullopt}, {"-", std::nullopt},
      {"1,5", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberText::Parse<double>(c.text), c.value);
    EXPECT_EQ(NumberText::ParseReal(c.text), c.value);
  }
  EXPECT_TRUE(std::isinf(*NumberText::ParseReal("inf")));
  EXPECT_TRUE(std::isinf(*NumberText::Parse<double>("inf")));
  // A float too large for a float but not for a double is refused, not read as infinity.
  EXPECT_EQ(NumberText::Parse<float>("1e39"), std::nullopt);
  EXPECT_EQ(NumberText::Parse<float>("0.5"), 0.5f);
}

}  // namespace
}  // namespace ink
