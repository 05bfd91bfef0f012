/*
 * Checks how command-line text becomes typed values and how bad input is reported. The first test
 * calls the number parsers directly with their range limits. The second builds a list of flags
 * bound to local variables, parses arguments through it and reads the variables back, then reuses
 * the same flags for arguments that must fail with an exact message. The help text is checked
 * last.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/CommandLine.h"

namespace ink {
namespace {

TEST(CommandLineTest, NumbersMustReadWholeAndLieInTheirRange) {
  struct Case {
    const char* text;
    bool integer;  // also a whole number from -3 to 10000
    bool number;   // also a finite number from -3 to 6
  };
  // The two ranges differ, so a text can pass one parser only: 7 is within 10000 but above 6, and
  // 0.5 and 2e0 are numbers but not written as whole ones. The entire text must be used, which
  // rules out a leading space, a plus sign or trailing letters.
  const Case cases[] = {
      {"7", true, false},
      {"6", true, true},
      {"-3", true, true},
      {"0.5", false, true},
      {"10000", true, false},
      {"10001", false, false},
      {"-4", false, false},
      {"99999999999", false, false},
      {"9223372036854775808", false, false},
      {"abc", false, false},
      {"3x", false, false},
      {" 3", false, false},
      {"", false, false},
      {"+3", false, false},
      {"nan", false, false},
      {"inf", false, false},
      {"-inf", false, false},
      {"1e9", false, false},
      {"1e400", false, false},
      {"2e0", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommandLine::ParseInteger(c.text, -3, 10000).has_value(), c.integer) << c.text;
    EXPECT_EQ(CommandLine::ParseNumber(c.text, -3.0f, 6.0f).has_value(), c.number) << c.text;
  }
  EXPECT_EQ(CommandLine::ParseNumber("0.5", 0.0f, 1.0f), 0.5f);
}

TEST(CommandLineTest, FlagsTakeTheirValuesAndOperandsKeepTheirOrder) {
  int seeds = 1;
  float at = 2.0f;
  std::filesystem::path folder;
  bool quiet = false;
  // The flags write into the locals above, so those must outlive this list. The --quiet handler
  // sets its variable and returns true in one expression, and that result tells Parse the flag was
  // accepted.
  std::vector<CommandLine::Flag> flags = {
      CommandLine::Integer("--seeds", "N", "seeds", seeds, 1, 10000),
      CommandLine::Number("--at", "SECONDS", "time", at, 0.0f, 6.0f),
      CommandLine::Path("--sounds", "FOLDER", "recipes", folder),
      {"--quiet", "", "say less", [&quiet](const std::string&) { return quiet = true; }},
  };
  std::vector<std::string> operands;
  std::string error;
  ASSERT_TRUE(CommandLine::Parse({"1", "--seeds", "20", "-1.5,2 3,4", "--at", "0.25", "--quiet", "--sounds", "--x"},
                                 flags, &operands, error))
      << error;
  // The second operand starts with a minus sign and still counts as an operand, while an unlisted
  // name such as --bogus is an error below.
  EXPECT_EQ(operands, (std::vector<std::string>{"1", "-1.5,2 3,4"}));
  EXPECT_EQ(seeds, 20);
  EXPECT_EQ(at, 0.25f);
  EXPECT_EQ(folder, "--x") << "a value is the next argument, whatever it looks like";
  EXPECT_TRUE(quiet);

  struct Case {
    std::vector<std::string> args;
    bool operandsAllowed;
    std::string error;
  };
  const Case cases[] = {
      {{"--seeds", "0"}, true, "option --seeds has a bad value '0': expected a whole number from 1 to 10000"},
      {{"--at", "1e9"}, true, "option --at has a bad value '1e9': expected a number from 0 to 6"},
      {{"--sounds", ""}, true, "option --sounds has a bad value '': expected FOLDER"},
      {{"--at"}, true, "option --at needs a value: --at SECONDS"},
      {{"--bogus"}, true, "unknown option '--bogus' (see --help)"},
      {{"stray"}, false, "unexpected argument 'stray' (see --help)"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> kept;
    std::string message;
    // A null operand list means that no operands are allowed, which is how "stray" comes to be
    // refused.
    EXPECT_FALSE(CommandLine::Parse(c.args, flags, c.operandsAllowed ? &kept : nullptr, message)) << c.error;
    EXPECT_EQ(message, c.error);
  }
  // --at comes first although --seeds leads the flag list, so the help order isn't the order of
  // declaration. The 34 characters cover its whole line, the line break and the next line's
  // indent.
  EXPECT_EQ(CommandLine::Help(flags).substr(0, 34), "  --at SECONDS             time\n  ");
}

}  // namespace
}  // namespace ink
