/*
 * Runs the level tool's previews command three times over a private data folder holding a single
 * level: first to make the picture, then with nothing changed, then after an edit to the level.
 * The folder is built from links to the shipped assets plus one real copy, and the tool finds it
 * through INK_ASSETS_DIR. The runs share one output folder, so each depends on what the one before
 * it left there.
 */
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace ink {
namespace {

std::vector<std::string> Pictures(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

// The previews are a cache of the level files: one picture per file, named by its content, made
// again only when the content changes.
TEST(LevelPreviewTest, EachLevelFileKeepsOnePictureForItsContentAndAChangedFileGetsANewOne) {
  test::TempDir dir;
  auto shipped = test::SourceDir() / "assets";
  auto assets = dir.path() / "assets";
  std::filesystem::create_directories(assets / "resources" / "Level");
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    // The resources folder is made for real rather than linked, so that its Level folder can
    // differ from the shipped one.
    if (entry.path().filename() != "resources") std::filesystem::create_directory_symlink(entry.path(), assets / entry.path().filename());
  }
  for (const auto& entry : std::filesystem::directory_iterator(shipped / "resources")) {
    auto name = entry.path().filename();
    if (name != "Level" && name != "LevelMode") std::filesystem::create_directory_symlink(entry.path(), assets / "resources" / name);
  }
  auto level = assets / "resources" / "Level" / "Level 1.json";
  // A copy and not a link, because the test appends to this file later and a link would carry that
  // into the source tree.
  std::filesystem::copy_file(shipped / "resources" / "Level" / "Level 1.json", level);
  // Child processes inherit the environment, so this reaches each RunProcess below.
  setenv("INK_ASSETS_DIR", assets.c_str(), 1);
  auto out = dir.path() / "previews";

  auto first = test::RunProcess(LEVELTOOL_EXE, {"previews", out.string()});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  auto names = Pictures(out);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].rfind("Level 1-", 0), 0u) << names[0];
  std::string error;
  Image picture = Image::Load(out / names[0], error);
  EXPECT_EQ(picture.width(), 180) << error;
  EXPECT_EQ(picture.height(), 320);

  auto again = test::RunProcess(LEVELTOOL_EXE, {"previews", out.string()});
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(again.output.find("wrote"), std::string::npos) << "nothing changed: " << again.output;

  // A trailing newline leaves the JSON's meaning alone but changes the file's bytes, and that
  // alone must give the picture a new name.
  std::ofstream(level, std::ios::app) << "\n";
  auto changed = test::RunProcess(LEVELTOOL_EXE, {"previews", out.string()});
  EXPECT_EQ(changed.exitCode, 0) << changed.output;
  auto now = Pictures(out);
  ASSERT_EQ(now.size(), 1u) << "the old content's picture goes";
  EXPECT_NE(now[0], names[0]);
  unsetenv("INK_ASSETS_DIR");
}

}  // namespace
}  // namespace ink
