/*
 * Follows a skin from catalogue to unlock. LoadCatalogue turns JSON into SkinData, a skin's
 * ActiveCondition picks the step the player must meet next, and CheckSkinLevelUnlock names a skin
 * to announce after a level. Both of the latter depend on progress held by SLSystem, so the tests
 * set level, watched ads or ownership there first. Hand-made skins cover the rules, and the
 * shipped catalogue is then held to its own limits.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/progress/SLSystem.h"
#include "game/progress/SkinController.h"
#include "tests/game/GameFixture.h"
#include "tests/support/AssetsSandbox.h"

namespace ink {
namespace {

// These three helpers fill only the number their type uses, in the order coins, ads, level, and
// leave the others at 0.
TypeSkinShopUnlockCondition Cost(int coins) { return {SkinShopType::COST, coins, 0, 0}; }
TypeSkinShopUnlockCondition Ads(int ads) { return {SkinShopType::WATCHADS, 0, ads, 0}; }
TypeSkinShopUnlockCondition Level(int level) { return {SkinShopType::LEVEL, 0, 0, level}; }

// One name serves as both nameSkin and nameAnimSkin, so the tests can use it for the saved
// progress whichever of the two is the key.
SkinData SkinEntry(const char* name, std::vector<TypeSkinShopUnlockCondition> conditions, bool announce = true) {
  SkinData skin;
  skin.nameSkin = skin.nameAnimSkin = name;
  skin.showPopupWhenUnlock = announce;
  skin.listUnlockCondition = std::move(conditions);
  return skin;
}

class SkinControllerTest : public test::GameFixture {
 protected:
  void SetUp() override {
    // Overriding SetUp hides the fixture's own, so it must be called here or its preparation is
    // lost.
    GameFixture::SetUp();
    SLSystem::LoadData();
  }
  SkinController& Controller(std::vector<SkinData> skins) {
    auto& controller = scene().CreateGameObject("SkinController").AddComponent<SkinController>();
    controller.listAllSkinData = std::move(skins);
    return controller;
  }
};

TEST_F(SkinControllerTest, TheActiveConditionIsTheFirstUnmetInListOrder) {
  SkinData skin = SkinEntry("knight", {Level(10), Ads(3), Cost(500)});
  struct Case {
    int level, watched;
    SkinShopType active;
  };
  // At level 5 the level step stays active although all 3 ads are watched. Level 10 meets
  // Level(10) exactly, which moves on to the ads; 2 of 3 is still short, and with 3 only the price
  // is left.
  for (Case c : {Case{5, 3, SkinShopType::LEVEL}, Case{10, 0, SkinShopType::WATCHADS},
                 Case{12, 2, SkinShopType::WATCHADS}, Case{12, 3, SkinShopType::COST}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", ads " << c.watched);
    SLSystem::SetPLevel(c.level);
    SLSystem::SetWatchedAdsSkinCount("knight", c.watched);
    EXPECT_EQ(skin.ActiveCondition().typeSkin, c.active);
  }
  SkinData ads = SkinEntry("cat", {Ads(2)});
  SLSystem::SetWatchedAdsSkinCount("cat", 2);
  // Comparing addresses shows that the result refers to the entry in the skin's own list and is
  // not a copy.
  EXPECT_EQ(&ads.ActiveCondition(), &ads.listUnlockCondition.front()) << "all met: the first one";
}

TEST_F(SkinControllerTest, ALevelSkinIsAnnouncedOnceAndTheFirstOfTwoFirst) {
  // "quiet" and "owned" would qualify from level 5, so the empty answer at 9 shows that they are
  // skipped. "chef" and "cowboy" both qualify at 10, but a call returns one skin, and the saved
  // mark lets the next call move on to the second.
  SkinController& controller = Controller({SkinEntry("quiet", {Level(5)}, false), SkinEntry("owned", {Level(5)}),
                                           SkinEntry("chef", {Level(10)}), SkinEntry("cowboy", {Cost(100), Level(10)})});
  SLSystem::SetUnlockSkin("owned");
  EXPECT_EQ(controller.CheckSkinLevelUnlock(9), std::nullopt) << "below every level; skins that never announce "
                                                                  "and owned skins are passed over";
  EXPECT_EQ(controller.CheckSkinLevelUnlock(10), "chef");
  EXPECT_TRUE(PlayerPrefs::HasKey("Condition_chef_0"));
  EXPECT_FALSE(SLSystem::IsUnlockSkin("chef")) << "announcing owns nothing";
  // No skin asks for level 11, so a level at or past the condition is enough. The unmet price
  // ahead of it in cowboy's list does not hold the announcement back.
  EXPECT_EQ(controller.CheckSkinLevelUnlock(11), "cowboy") << "the second skin at the next win";
  // The number in the key is the condition's index in the list: Cost is 0 and Level is 1.
  EXPECT_TRUE(PlayerPrefs::HasKey("Condition_cowboy_1")) << "positions count every condition";
  EXPECT_EQ(controller.CheckSkinLevelUnlock(12), std::nullopt) << "each once per installation";
}

TEST_F(SkinControllerTest, TheShippedCatalogueSellsTwentyDistinctLooksOfTheCharacter) {
  std::vector<SkinData> skins = SkinController::LoadCatalogue(SkinController::kCatalogue);
  ASSERT_GE(skins.size(), 20u);
  SkeletonLibrary::Shared().SetFolder(AssetPaths::Resolve("skeletons"));
  auto character = SkeletonLibrary::Shared().Get("character");
  ASSERT_NE(character, nullptr);
  std::set<std::string> looks, names;
  std::set<SkinShopType> kinds;
  for (const SkinData& skin : skins) {
    SCOPED_TRACE(skin.nameAnimSkin);
    EXPECT_NE(character->FindSkin(skin.nameAnimSkin), nullptr) << "a skin of the character's skeleton";
    // insert().second is false for a value already in the set, so a repeated look or name fails
    // here.
    EXPECT_TRUE(looks.insert(skin.nameAnimSkin).second && names.insert(skin.nameSkin).second) << "listed twice";
    EXPECT_EQ(skin.unlockedStart, skin.nameAnimSkin == SLSystem::DEFAULT_SKIN);
    for (const auto& c : skin.listUnlockCondition) {
      kinds.insert(c.typeSkin);
      // The kind is recorded before this skip, so a skin owned from the start still counts towards
      // the three kinds, but its amounts are not held to the ranges below.
      if (skin.unlockedStart) continue;
      if (c.typeSkin == SkinShopType::COST) EXPECT_TRUE(c.cost >= 100 && c.cost <= 2000) << c.cost;
      if (c.typeSkin == SkinShopType::WATCHADS) EXPECT_TRUE(c.watchAds >= 2 && c.watchAds <= 5) << c.watchAds;
      if (c.typeSkin == SkinShopType::LEVEL) EXPECT_TRUE(c.unlockLevel >= 10 && c.unlockLevel <= 300);
    }
    // Stops before the last condition, the only place where a price may stand. Writing i + 1 <
    // size() also copes with an empty list, where size() - 1 would wrap round to a huge number.
    for (size_t i = 0; i + 1 < skin.listUnlockCondition.size(); ++i) {
      EXPECT_NE(skin.listUnlockCondition[i].typeSkin, SkinShopType::COST) << "a price would block the steps after it";
    }
  }
  EXPECT_EQ(kinds.size(), 3u);
  // A second load gives the same number, so loading does not add to an earlier result.
  EXPECT_EQ(SkinController::LoadCatalogue(SkinController::kCatalogue).size(), skins.size());
  const auto boo = std::find_if(skins.begin(), skins.end(), [](const SkinData& s) { return s.nameAnimSkin == "halloween_boo"; });
  ASSERT_NE(boo, skins.end());
  EXPECT_EQ(boo->nameSkin, "Shi boo");
}

TEST_F(SkinControllerTest, ABadCatalogueEntryIsLeftOutWithAnError) {
  test::AssetsSandbox assets;
  // The second entry has no conditions and is dropped alone, while the first is kept even though
  // its COST names no amount.
  assets.Write("Skins/Broken", R"({"listAllSkinData": [
    {"ID": 1, "nameSkin": "Inky", "nameAnimSkin": "skin_1", "listUnlockCondition": [{"typeSkin": "COST"}]},
    {"ID": 2, "nameSkin": "Nobody", "nameAnimSkin": "ghost", "listUnlockCondition": []}]})");
  assets.Write("Skins/Typo", R"({"listAllSkinData": [{"ID": 1, "nameSkinn": "Inky"}]})");
  assets.Use();
  LogCapture log;
  EXPECT_EQ(SkinController::LoadCatalogue("Skins/Broken").size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "needs a skin name and at least one condition"));
  // A misspelt field name, unlike an empty condition list, leaves the catalogue with no skins at
  // all, and so does a file that does not exist.
  EXPECT_TRUE(SkinController::LoadCatalogue("Skins/Typo").empty());
  EXPECT_TRUE(SkinController::LoadCatalogue("Skins/Missing").empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

}  // namespace
}  // namespace ink
