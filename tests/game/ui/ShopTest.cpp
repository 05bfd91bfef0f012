/*
 * Follows skins from locked to worn through the shop, the win flow and the Halloween offer, on the
 * full scene. Tests write coins, levels, ad counts or owned skins before the shop opens, because
 * the cards are filled from saved data at that point. A purchase or unlock leads to the question
 * whether to wear the skin, and the answer decides what is saved as current and what the
 * characters on screen show. Analytics events and the popup stack confirm the path taken.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/actors/MainCharacterVisual.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameManager.h"
#include "game/ui/CoinMoveController.h"
#include "game/ui/MessageUseSkinUi.h"
#include "game/ui/SkinShopButton.h"
#include "game/ui/UiCoinPanel.h"
#include "game/ui/UiGameplay.h"
#include "game/ui/UiMessage.h"
#include "game/ui/UiPanelController.h"
#include "game/ui/UiPause.h"
#include "game/ui/UiShop.h"
#include "game/ui/UiWin.h"
#include "game/ui/UnlockConditionSkin.h"
#include "tests/game/ui/ScreensFixture.h"

namespace ink {
namespace {

using test::Shown;

class ShopTest : public test::ScreensFixture {
 protected:
  UiShop& shop() { return *hub().shopUi; }
  MessageUseSkinUi& useSkin() { return *hub().useSkinUi; }
  UnlockConditionSkin& announcement() { return *hub().unlockConditionUi; }
  void OpenShop() {
    hub().OpenShop();
    Step();
  }
  // Cards are found by the skin's internal name, which can differ from the name shown to the
  // player. Empty list entries are skipped. A miss records a failure and returns the first card,
  // because a reference has to be returned.
  SkinShopButton& Card(const std::string& skin) {
    for (auto& card : shop().listSkinShop) {
      if (card && card->dataSkin.nameAnimSkin == skin) return *card;
    }
    ADD_FAILURE() << "no card for " << skin;
    return *shop().listSkinShop.front();
  }
  // The parameters of the last analytics event of that name.
  nlohmann::json Params(const std::string& name) {
    // Stays null when no event has that name, so a comparison with expected values fails. Later
    // matches overwrite earlier ones.
    nlohmann::json found;
    for (const auto& e : sdk().analytics().events()) {
      if (e.value("name", "") == name) found = e["params"];
    }
    return found;
  }
  // A character on screen, dressed as the saved skin says.
  SkeletonAnimation& Character() {
    // The object is built by hand, so the visual needs its skeleton assigned before it can be
    // dressed.
    GameObject& o = scene().CreateGameObject("Wumble");
    auto& skeleton = o.AddComponent<SkeletonAnimation>();
    skeleton.skeletonData = "character";
    auto& visual = o.AddComponent<MainCharacterVisual>();
    visual.mainSkeleton = &skeleton;
    visual.ChangeSkin();  // its first dressing ran before the field was set
    return skeleton;
  }
  static std::string Skin(SkeletonAnimation& skeleton) { return skeleton.skeleton()->skin()->name(); }
};

TEST_F(ShopTest, CardsShowTheActiveConditionAndAReachedLevelOwnsItsSkinAtOnce) {
  // Level 10 meets the chef's condition but not the pirate's, which needs 20, so one opening shows
  // both an owned and a locked level skin.
  SLSystem::SetPLevel(10);
  SLSystem::SetWatchedAdsSkinCount("bunny", 1);
  OpenShop();
  EXPECT_TRUE(Shown(*Card("skin_1").usedSkinGO)) << "the first look is worn from the start";
  EXPECT_TRUE(Shown(*Card("skin_1").mainPreviewAnim));
  EXPECT_TRUE(SLSystem::IsUnlockSkin("chef")) << "level 10 reached: the chef is the player's";
  EXPECT_TRUE(Shown(*Card("chef").useBtnSkinGO));
  EXPECT_EQ(Card("cap").costText->text(), "100");
  EXPECT_TRUE(Shown(*Card("cap").previewIconSkinImg));
  EXPECT_FALSE(Shown(*Card("cap").mainPreviewAnim)) << "a locked skin shows its still icon";
  EXPECT_EQ(Card("bunny").watchAdsCostText->text(), "1/3");
  EXPECT_EQ(Card("pirate").unlockLevelText->text(), "UNLOCK AT LEVEL 20");
}

TEST_F(ShopTest, ASkinIsBoughtOnlyWithItsFullPrice) {
  // With the play screen hidden there is no level to report, which the purchase event expresses as
  // -1.
  hub().gameplayUi->gameObject().SetActive(false);  // opened from home: the purchase names no level
  OpenShop();
  SkinShopButton& clown = Card("clown");  // 500 coins
  ASSERT_EQ(clown.costUnlockSkin, 500);
  // One coin short of the price: the click must change neither the balance nor the ownership.
  SLSystem::SetPCoin(499);
  LogCapture log;
  clown.UnlockSkinOnClicked();
  Step();
  // The cast gives null if the top panel is of another kind, so the next check also proves that a
  // message came up.
  auto* toast = dynamic_cast<UiMessage*>(panels().GetLastPopup());
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->mainText->text(), "Coin not enough!!");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cost not enough!!"));
  EXPECT_FALSE(SLSystem::IsUnlockSkin("clown"));
  EXPECT_EQ(SLSystem::pCoin(), 499);
  toast->OkOnClick();

  SLSystem::SetPCoin(500);
  clown.UnlockSkinOnClicked();
  Step();
  // The event carries the balance from before the payment, 500, although the saved balance is
  // already 0.
  EXPECT_EQ(Params("Shop_8"), nlohmann::json({{"pCOIN", 500}, {"pLEVEL", -1}}));
  EXPECT_EQ(SLSystem::pCoin(), 0);
  EXPECT_EQ(shop().coinPanel->currentCoin, 0);
  EXPECT_TRUE(SLSystem::IsUnlockSkin("clown"));
  ASSERT_EQ(panels().GetLastPopup(), &useSkin());
  EXPECT_EQ(useSkin().nameSkinTMP->text(), "Clown");
  useSkin().UseSkinOnClicked();
  Step();
  EXPECT_EQ(SLSystem::GetCurrentSkin(), "clown");
  EXPECT_TRUE(Shown(*Card("clown").usedSkinGO));
  EXPECT_FALSE(Shown(*Card("skin_1").usedSkinGO));
  // Answering closes the question and leaves the shop on top.
  EXPECT_EQ(panels().GetLastPopup(), &shop());
}

TEST_F(ShopTest, TheSecondOfThreeAdsCountsAndTheThirdUnlocks) {
  GrantRewards();
  // One ad is already counted, so the first click makes 2/3 and the second completes the three.
  // The seeded ad sent no event, hence two reward events below.
  SLSystem::SetWatchedAdsSkinCount("bunny", 1);
  OpenShop();
  SkinShopButton& bunny = Card("bunny");
  bunny.UnlockSkinOnClicked();
  Step(3);
  EXPECT_EQ(SLSystem::GetWatchedAdsSkinCount("bunny"), 2);
  EXPECT_EQ(bunny.watchAdsCostText->text(), "2/3");
  EXPECT_FALSE(SLSystem::IsUnlockSkin("bunny"));
  EXPECT_FALSE(Shown(useSkin()));
  bunny.UnlockSkinOnClicked();
  Step(3);
  EXPECT_TRUE(SLSystem::IsUnlockSkin("bunny"));
  EXPECT_TRUE(Logged("Shop_6"));
  EXPECT_EQ(EventCount("Ads_reward"), 2);
  EXPECT_TRUE(Shown(useSkin()));
  EXPECT_EQ(SLSystem::GetCurrentSkin(), "skin_1") << "worn only if the player says so";
}

TEST_F(ShopTest, AnOwnedCardReDressesEveryCharacterOnScreen) {
  SkeletonAnimation& first = Character();
  SkeletonAnimation& second = Character();
  Step();
  ASSERT_EQ(Skin(first), "skin_1");
  // Ownership is saved before the shop opens, so the click on this card wears the skin instead of
  // buying it.
  SLSystem::SetUnlockSkin("wizard");
  OpenShop();
  Card("wizard").UnlockSkinOnClicked();
  Step();
  EXPECT_EQ(SLSystem::GetCurrentSkin(), "wizard");
  EXPECT_EQ(Skin(first), "wizard");
  EXPECT_EQ(Skin(second), "wizard");
  EXPECT_TRUE(Shown(*Card("wizard").usedSkinGO));
}

TEST_F(ShopTest, TheSavedSkinMarksItsCardThoughItsShownNameDiffers) {
  // As after a restart: the worn skin comes from the saved data when the shop first opens.
  SLSystem::SetUnlockSkin("cap");
  SLSystem::SetSkin("cap");
  OpenShop();
  // The saved value is cap while the card shows Sporty, so marking the worn card by its shown name
  // would find nothing.
  ASSERT_EQ(Card("cap").nameSkin, "Sporty");
  EXPECT_TRUE(Shown(*Card("cap").usedSkinGO));
  EXPECT_EQ(shop().currentSkinChoosed.get(), &Card("cap"));
  EXPECT_TRUE(Shown(*Card("skin_1").useBtnSkinGO));
}

TEST_F(ShopTest, FromThePauseScreenTheGameStaysFrozenAndAPurchaseNamesTheLevel) {
  Play(3);
  // Frozen before pause is shown, so the value of 0 found after leaving the shop proves that
  // neither the shop nor the purchase restarted time.
  Time::SetTimeScale(0.0f);
  hub().ShowPanel(*hub().pauseUi, true);
  Step();
  hub().pauseUi->ShopOnClicked();
  Step();
  EXPECT_TRUE(Logged("Shop_Pause_Click"));
  EXPECT_EQ(Stack().back(), "UiShop");
  // Exactly the price of this skin, so the purchase goes through.
  SLSystem::SetPCoin(100);
  Card("cap").UnlockSkinOnClicked();
  Step();
  // The play screen is still showing level 3 beneath the popups, so the event names that level
  // instead of -1.
  EXPECT_EQ(Params("Shop_2")["pLEVEL"], 3);
  // Declining closes the question but keeps the purchase; the next call then closes the shop and
  // uncovers pause.
  useSkin().Base_BackButtonOnClicked();
  shop().BackOnClicked();
  Step();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(Stack().back(), "UiPause");
  EXPECT_TRUE(Shown(*hub().pauseUi));
  Time::SetTimeScale(1.0f);
}

TEST_F(ShopTest, AnAdPaysFifteenCoinsAtOnceAndTheCounterCountsThemIn) {
  GrantRewards();
  SLSystem::SetPCoin(40);
  OpenShop();
  shop().WatchAdsToGetCoinClicked();
  Step();
  // The reward is saved before the flight finishes, 40 + 15 = 55; the counter on screen catches up
  // later.
  EXPECT_EQ(SLSystem::pCoin(), 55);
  EXPECT_FALSE(shop().watchAdsBtn->interactable()) << "until the coins have landed";
  // Time for the whole pool to land, after which the button can be used again.
  Step(static_cast<int>(2.5f / kFrame));
  EXPECT_EQ(CoinsLanded(), CoinMoveController::kPoolSize);
  EXPECT_EQ(shop().coinPanel->textCoin->text(), "55");
  EXPECT_TRUE(shop().watchAdsBtn->interactable());
}

TEST_F(ShopTest, TheHalloweenSkinIsOfferedOnceAndDecliningOwnsNothing) {
  SkeletonAnimation& character = Character();
  hub().JoinHalloweenMode();
  Step(2);
  ASSERT_EQ(panels().GetLastPopup(), &useSkin());
  EXPECT_EQ(useSkin().nameSkinTMP->text(), "Shi boo");
  useSkin().Base_BackButtonOnClicked();
  Step();
  EXPECT_FALSE(SLSystem::IsUnlockSkin("halloween_boo"));
  EXPECT_EQ(SLSystem::GetCurrentSkin(), "skin_1");
  // Joining a second time finds the offer already recorded, even though it was declined.
  hub().JoinHalloweenMode();
  Step(2);
  EXPECT_FALSE(Shown(useSkin())) << "offered the first time only";

  // Forgetting that record allows a second offer, this time to test accepting it.
  PlayerPrefs::DeleteKey(UiController::HALLOWEEN_SKIN_OFFERED_KEY);
  hub().OfferHalloweenSkin();
  Step();
  useSkin().UseSkinOnClicked();
  Step();
  EXPECT_TRUE(SLSystem::IsUnlockSkin("halloween_boo"));
  EXPECT_EQ(Skin(character), "halloween_boo") << "the character on screen wears it at once";
}

TEST_F(ShopTest, AWinReachingASkinsLevelAnnouncesItBeforeTheWinScreen) {
  Play(9);
  // The saved level is raised before the event, as after a real win: winning 9 makes 10 the
  // reached level, which is where the chef unlocks.
  SLSystem::SetPLevel(10);
  // Raised directly, so the test starts where a win has just been settled and needs no clock or
  // waiting.
  GameManager::eventWinSettled.Raise(0, 9, 30, 3);
  Step();
  EXPECT_TRUE(Shown(announcement()));
  EXPECT_EQ(announcement().mainText->text(), "Chef");
  EXPECT_FALSE(Shown(*hub().winUi)) << "the announcement comes first";
  announcement().LaterOnClicked();
  Step();
  EXPECT_FALSE(Shown(announcement()));
  EXPECT_TRUE(Shown(*hub().winUi));
  EXPECT_FALSE(SLSystem::IsUnlockSkin("chef")) << "the shop owns it when it next shows it";

  // "Check it" goes on to the win screen and opens the shop over it, where the skin is owned.
  SLSystem::SetPLevel(20);
  GameManager::eventWinSettled.Raise(0, 19, 0, 3);
  Step();
  ASSERT_TRUE(Shown(announcement()));
  announcement().CheckItOnClicked();
  Step();
  EXPECT_EQ(Stack().back(), "UiShop");
  EXPECT_TRUE(SLSystem::IsUnlockSkin("chef") && SLSystem::IsUnlockSkin("pirate"));
}

TEST_F(ShopTest, AHalloweenWinNeitherAnnouncesNorUsesUpANormalLevelSkin) {
  game().SetGameMode(GameMode::HALLOWEEN);
  Play(10);
  // Halloween progress passes 10, the level at which the chef unlocks, but that condition counts
  // the normal mode's progress.
  SLSystem::SetLevelCurrentMode(GameMode::HALLOWEEN, 11);
  GameManager::eventWinSettled.Raise(0, 10, 30, 3);
  Step();
  EXPECT_FALSE(Shown(announcement()));
  EXPECT_TRUE(Shown(*hub().winUi));
  // No record may be left for the chef, so a later normal win can still announce it.
  EXPECT_FALSE(PlayerPrefs::HasKey("Condition_chef_0"));
}

}  // namespace
}  // namespace ink
