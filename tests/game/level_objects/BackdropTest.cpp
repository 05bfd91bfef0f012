/*
 * Loads the real chapter table and checks it from two sides: that the prefabs it names can be
 * instantiated, and that a level picks the right one. The helper builds a fresh level, calls its
 * ShowBackdrop directly and reads back the name of the child it made. Expected names are derived
 * from the same table, so swapping one chapter's art does not break the second test.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/DataAsset.h"
#include "engine/assets/PrefabLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level_objects/LevelBackdrop.h"
#include "game/session/ChapterBackdropSO.h"
#include "game/session/LevelManager.h"
#include "tests/game/GameFixture.h"

namespace ink {
namespace {

class BackdropTest : public test::GameFixture {
 protected:
  // The name of the backdrop a fresh level in `mode` shows for level `pLevel`.
  std::string Shown(GameMode mode, int pLevel, std::string own = "") {
    // Each call makes another level object, so a backdrop from an earlier call cannot be found by
    // the search below.
    auto& level = scene().CreateGameObject("Level").AddComponent<LevelManager>();
    level.gameMode = mode;
    level.backdrop = std::move(own);
    level.ShowBackdrop(pLevel);
    for (Transform* child : level.transform().children()) {
      if (child->gameObject().GetComponent<LevelBackdrop>()) return child->gameObject().name();
    }
    // An empty name means no child carried a LevelBackdrop, which fails the comparisons in the
    // tests.
    return "";
  }
};

TEST_F(BackdropTest, EveryChapterOfBothModesHasABackdropThatLoads) {
  LoadError error;
  auto table = DataAsset::Load<ChapterBackdropSO>(ChapterBackdropSO::kPath, error);
  ASSERT_TRUE(table) << error.ToString();
  EXPECT_EQ(table->NORMAL.size(), 30u);
  EXPECT_EQ(table->HALLOWEEN.size(), 5u);
  // The set drops repeated paths, so a backdrop shared by several chapters is instantiated once.
  std::set<std::string> families(table->NORMAL.begin(), table->NORMAL.end());
  EXPECT_GE(families.size(), 5u) << "the chapters look different";
  for (const std::string& path : families) {
    GameObject* o = PrefabLoader::Instantiate(path, scene(), {}, error);
    ASSERT_NE(o, nullptr) << error.ToString();
    EXPECT_FALSE(o->GetComponent<LevelBackdrop>()->layers.empty()) << path;
  }
  for (const std::string& path : table->HALLOWEEN) EXPECT_EQ(path, "Backdrops/Night");
}

TEST_F(BackdropTest, ALevelShowsItsChaptersBackdropUnlessItNamesItsOwn) {
  LoadError error;
  auto table = DataAsset::Load<ChapterBackdropSO>(ChapterBackdropSO::kPath, error);
  ASSERT_TRUE(table);
  // Turns a table path into the expected object name: "Backdrops/Snow" is cut after the slash and
  // becomes "Backdrop Snow".
  auto name = [](const std::string& path) { return "Backdrop " + path.substr(path.find('/') + 1); };
  // Levels 10 and 11 sit on either side of a chapter boundary: ten levels share an entry, so 10
  // reads index 0, 11 reads index 1 and 300 reads index 29.
  EXPECT_EQ(Shown(GameMode::NORMAL, 10), name(table->NORMAL[0]));
  EXPECT_EQ(Shown(GameMode::NORMAL, 11), name(table->NORMAL[1]));
  EXPECT_EQ(Shown(GameMode::NORMAL, 300), name(table->NORMAL[29]));
  EXPECT_EQ(Shown(GameMode::NORMAL, 9999), name(table->NORMAL.back())) << "past the table: its last entry";
  EXPECT_EQ(Shown(GameMode::HALLOWEEN, 1), "Backdrop Night");
  EXPECT_EQ(Shown(GameMode::NORMAL, 1, "Backdrops/Snow"), "Backdrop Snow");
}

}  // namespace
}  // namespace ink
