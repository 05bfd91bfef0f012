/*
 * Runs the built command line tools as child processes and checks their exit codes and messages: 2
 * for a refused command line, 0 for help and 1 for output that cannot be written. Each test is a
 * table of argument lists with the text expected in the captured output, run in a loop. Where
 * files could be written, the tools start in a temporary folder, and the test ends by looking at
 * what is left in it.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

// The message is searched for anywhere in the output, so a case may give just the part that
// matters to it.
struct Refused {
  std::vector<std::string> args;
  std::string message;
};

// Every case exits with code 2 and one line saying what is wrong, before any work is done.
void ExpectRefused(const char* tool, const std::vector<Refused>& cases) {
  // The folder starts empty and is the working directory of each run, so a relative name such as
  // out.png would land here and be noticed by the check after the loop.
  test::TempDir dir;
  for (const Refused& c : cases) {
    auto run = test::RunProcess(tool, c.args, dir.path());
    EXPECT_EQ(run.exitCode, 2) << c.message << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "a refused command writes nothing";
}

// A well-formed line of five x,y points separated by spaces. The cases that use it can then be
// refused only for their other arguments.
const char* kLine = "-1.5,-5.5 -1.1,-3.9 0,-3.6 1.1,-3.9 1.5,-5.5";

// The values sit at the edges of what is accepted: 0 and 10001 lie just outside 1 to 10000, and 3x
// begins as a number but does not end as one. 9223372036854775808 is one more than a signed 64-bit
// integer holds, and must still be quoted back unchanged. Values such as -5 must be read as a bad
// number or level, not as an unknown option. An option known to one command is still refused by
// another: preview takes --at, simulate and solve do not.
TEST(ToolsCommandLineTest, LeveltoolRefusesBadNumbersLevelsAndLines) {
  const std::string seeds = "option --seeds has a bad value";
  const std::string at = "option --at has a bad value";
  ExpectRefused(
      LEVELTOOL_EXE,
      {
          {{"simulate", "1", kLine, "--seeds", "abc"}, seeds + " 'abc': expected a whole number from 1 to 10000"},
          {{"simulate", "1", kLine, "--seeds", "0"}, seeds + " '0'"},
          {{"simulate", "1", kLine, "--seeds", "-5"}, seeds + " '-5'"},
          {{"simulate", "1", kLine, "--seeds", "10001"}, seeds + " '10001'"},
          {{"simulate", "1", kLine, "--seeds", "99999999999"}, seeds + " '99999999999'"},
          {{"simulate", "1", kLine, "--seeds", "3x"}, seeds + " '3x'"},
          {{"simulate", "1", kLine, "--seeds"}, "option --seeds needs a value"},
          {{"simulate", "1", kLine, "--at", "1"}, "unknown option '--at'"},
          {{"preview", "1", "out.png", kLine, "--at", "1e9"}, at + " '1e9': expected a number from 0 to 6"},
          {{"preview", "1", "out.png", kLine, "--at", "nan"}, at + " 'nan'"},
          {{"preview", "1", "out.png", kLine, "--at", "inf"}, at + " 'inf'"},
          {{"preview", "1", "out.png", kLine, "--at", "-1"}, at + " '-1'"},
          {{"verify", "9223372036854775808"}, "there is no level 9223372036854775808: NORMAL levels run from 1 to 300"},
          {{"verify", "0"}, "there is no level 0"},
          {{"verify", "-5"}, "there is no level -5"},
          {{"verify", "h51"}, "there is no level h51: HALLOWEEN levels run from h1 to h50"},
          {{"verify", "missing.json"}, "the level file missing.json is missing"},
          {{"verify", "1", "--bogus"}, "unknown option '--bogus'"},
          {{"simulate", "1", "1,2 3"}, "the line's point '3' is not x,y"},
          {{"simulate", "1", "1,2 3,1e9"}, "the line's point '3,1e9' is not x,y"},
          {{"simulate", "1", "1,2 nan,3"}, "the line's point 'nan,3'"},
          {{"simulate", "1", "1,2"}, "needs at least two points"},
          {{"simulate", "1"}, "simulate takes LEVEL"},
          {{"preview", "1", "a.png", kLine, "extra"}, "preview takes LEVEL OUT.png"},
          {{"solve"}, "solve takes one LEVEL"},
          {{"solve", "1", "2"}, "solve takes one LEVEL"},
          {{"solve", "1", "--budget", "0"}, "option --budget has a bad value '0': expected a whole number from 1 to 100000"},
          {{"solve", "1", "--at", "1"}, "unknown option '--at'"},
          {{"verify", "--all", "1"}, "verify takes --all or levels, not both"},
          {{"sheet", "normal", "1"}, "sheet takes MODE CHAPTER OUT.png"},
          {{"sheet", "easy", "1", "a.png"}, "there is no mode 'easy': normal or halloween"},
          {{"sheet", "halloween", "6", "a.png"}, "there is no chapter 6 of halloween: chapters run from 1 to 5"},
          {{"bogus", "1"}, "unknown command 'bogus'"},
      });
}

// The option --sound checks that a shortened name is not taken for --sounds. For skeletonsheet, no
// operand and two operands get the same usage line, since it takes exactly one.
TEST(ToolsCommandLineTest, CliptoolAndSkeletonsheetRefuseUnknownOptionsAndMissingValues) {
  ExpectRefused(CLIPTOOL_EXE, {
                                  {{"export"}, "export takes one folder"},
                                  {{"export", "a", "b"}, "export takes one folder"},
                                  {{"list", "a"}, "list takes no folder"},
                                  {{"list", "--sounds"}, "option --sounds needs a value: --sounds FOLDER"},
                                  {{"list", "--sound", "x"}, "unknown option '--sound'"},
                                  {{"play"}, "unknown command 'play'"},
                              });
  ExpectRefused(SKELETONSHEET_EXE, {
                                       {{"--skeletons"}, "option --skeletons needs a value"},
                                       {{"a.png", "--size", "2"}, "unknown option '--size'"},
                                       {{"a.png", "b.png"}, "usage: skeletonsheet OUT.png"},
                                       {{}, "usage: skeletonsheet OUT.png"},
                                   });
}

// The ranges looked for here are the ones the refusals above quote, such as 1 to 10000 for --seeds
// and 0 to 6 for --at, so a limit changed in one place has to be changed in the other.
TEST(ToolsCommandLineTest, HelpDocumentsEachRangeAndExitsWithCodeZero) {
  struct Case {
    const char* tool;
    std::vector<std::string> args;
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {LEVELTOOL_EXE, {"--help"}, {"--seeds N", "1 to 10000", "--at SECONDS", "0 to 6", "1 to 300", "h1 to h50", "--budget N", "--seed S",
                        "--workers N", "leveltool solve LEVEL", "leveltool sheet MODE CHAPTER OUT.png"}},
      {CLIPTOOL_EXE, {"--help"}, {"--sounds FOLDER", "export DIR"}},
      {SKELETONSHEET_EXE, {"--help"}, {"--skeletons FOLDER", "OUT.png"}},
  };
  for (const Case& c : cases) {
    auto run = test::RunProcess(c.tool, c.args);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& m : c.mentions) EXPECT_NE(run.output.find(m), std::string::npos) << m << "\n" << run.output;
  }
}

// A file that cannot be written (a full disk, a folder that cannot exist) fails the tool with code
// 1 and one line naming it, and never passes for written.
TEST(ToolsCommandLineTest, OutputsThatCannotBeWrittenExitWithCodeOne) {
  test::TempDir dir;
  // A regular file in the place of a folder makes plain/a.png impossible to open and keeps export
  // from creating its folder, whatever rights the test runs with.
  std::ofstream(dir.path() / "plain") << "a file, not a folder";
  struct Case {
    const char* tool;
    std::vector<std::string> args;
    std::string message;
  };
  // On Linux /dev/full opens normally and fails on writing with "No space left on device", so
  // these cases need the tool to notice an error that comes after a successful open.
  const Case cases[] = {
      {LEVELTOOL_EXE, {"preview", "1", "/dev/full"}, "leveltool: cannot write /dev/full: No space left on device"},
      {LEVELTOOL_EXE, {"preview", "1", "plain/a.png"}, "leveltool: cannot write plain/a.png: Not a directory"},
      {SKELETONSHEET_EXE, {"/dev/full"}, "skeletonsheet: cannot write /dev/full: No space left on device"},
      {CLIPTOOL_EXE, {"export", "plain"}, "cliptool: cannot make the folder plain"},
  };
  for (const Case& c : cases) {
    // Run inside the temporary folder so that the relative name plain in the cases means the file
    // made above.
    auto run = test::RunProcess(c.tool, c.args, dir.path());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("wrote"), std::string::npos) << run.output;
  }
  // The one entry allowed is the file plain itself, so a half-written picture or a temporary file
  // left behind would raise the count and fail the test.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "nothing left behind";
}

}  // namespace
}  // namespace ink
