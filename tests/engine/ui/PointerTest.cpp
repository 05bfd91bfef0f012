#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PressAction.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace ink::ui {
namespace {

class PointerTest : public test::UiScene {
 protected:
  // Counts the clicks of a button.
  static void Count(Button& button, int& clicks) {
    button.onClick.Subscribe([&clicks] { ++clicks; });
  }
};

TEST_F(PointerTest, AClickIsAPressAndReleaseOnTheSameButton) {
  Button& play = MakeButton(root(), "Play", {-200, 0});
  Button& shop = MakeButton(root(), "Shop", {200, 0});
  RectTransform& playRect = *play.GetComponent<RectTransform>();
  // The label on the play button catches the pointer; the click reaches the button above it.
  Box(playRect, "Label", {}, {120, 60}).gameObject().AddComponent<Text>().SetText("PLAY");
  int playClicks = 0, shopClicks = 0;
  Count(play, playClicks);
  Count(shop, shopClicks);
  Vector2 playAt = ScreenCentre(playRect);
  Vector2 shopAt = ScreenCentre(*shop.GetComponent<RectTransform>());

  PointerDown(playAt);
  EXPECT_TRUE(play.isPressed());
  EXPECT_EQ(playClicks, 0);  // nothing until the release
  PointerUp(playAt);
  EXPECT_EQ(playClicks, 1);
  EXPECT_FALSE(play.isPressed());

  // Down on one, up on the other: neither clicks.
  PointerDown(playAt);
  PointerMove(shopAt);
  PointerUp(shopAt);
  EXPECT_EQ(playClicks, 1);
  EXPECT_EQ(shopClicks, 0);

  // Down off every button, up on one: no click either.
  PointerDown({5, 5});
  PointerUp(shopAt);
  EXPECT_EQ(shopClicks, 0);

  // A button that is not interactable takes the pointer but does not click.
  shop.SetInteractable(false);
  Tap(shopAt);
  EXPECT_EQ(shopClicks, 0);
  shop.SetInteractable(true);
  Tap(shopAt);
  EXPECT_EQ(shopClicks, 1);
}

TEST_F(PointerTest, CanvasGroupsReachEveryButtonBelowThem) {
  Button& behind = MakeButton(root(), "Behind", {}, {900, 900});  // under the panel
  RectTransform& panel = Box(root(), "Panel", {}, {800, 800});
  auto& outer = panel.gameObject().AddComponent<CanvasGroup>();
  RectTransform& row = Box(panel, "Row", {}, {600, 300});
  auto& inner = row.gameObject().AddComponent<CanvasGroup>();
  Button& button = MakeButton(row, "Button", {});
  int clicks = 0, behindClicks = 0;
  Count(button, clicks);
  Count(behind, behindClicks);
  Vector2 at = ScreenCentre(*button.GetComponent<RectTransform>());

  outer.SetInteractable(false);
  EXPECT_FALSE(button.IsInteractable());
  Tap(at);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(behindClicks, 0);  // the panel still catches the pointer
  inner.SetIgnoreParentGroups(true);
  EXPECT_TRUE(button.IsInteractable());
  inner.SetIgnoreParentGroups(false);
  outer.SetInteractable(true);
  Tap(at);
  EXPECT_EQ(clicks, 1);

  // Alpha multiplies down the groups; an invisible group still catches the pointer...
  outer.SetAlpha(0.5f);
  inner.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(CanvasGroup::StateOf(button.gameObject()).alpha, 0.25f);
  outer.SetAlpha(0.0f);
  Tap(at);
  EXPECT_EQ(clicks, 2);
  // ...unless it lets raycasts through: then the pointer reaches what lies below.
  outer.SetBlocksRaycasts(false);
  Tap(at);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(behindClicks, 1);
}

TEST_F(PointerTest, PointerOverUiSeesOnlyWhatCatchesThePointer) {
  Button& button = MakeButton(root(), "Button", {0, 300});
  auto& decoration = Box(root(), "Decoration", {0, -300}, {300, 300}).gameObject().AddComponent<Image>();
  decoration.SetRaycastTarget(false);
  RectTransform& hidden = Box(root(), "Hidden", {300, 0}, {200, 200});
  hidden.gameObject().AddComponent<Image>();
  hidden.gameObject().SetActive(false);
  Step();
  struct Case {
    const char* what;
    Vector2 at;
    bool over;
  };
  const Case cases[] = {
      {"the button", ScreenCentre(*button.GetComponent<RectTransform>()), true},
      {"empty screen", {20, 20}, false},
      {"a graphic that lets the pointer through", ScreenCentre(decoration.rectTransform()), false},
      {"an inactive image", ScreenCentre(hidden), false},
  };
  for (const Case& c : cases) {
    Input::MovePointer(c.at);
    EXPECT_EQ(EventSystem::IsPointerOverUIObject(), c.over) << c.what;
  }
}

TEST_F(PointerTest, PressFindsTheCentreOfAVisibleObjectByName) {
  MakeButton(root(), "PlayButton", {100, -200});
  RectTransform& gone = Box(root(), "Gone", {}, {100, 100});
  gone.gameObject().SetActive(false);
  auto& faded = Box(root(), "Faded", {0, 400}, {100, 100}).gameObject().AddComponent<CanvasGroup>();
  faded.SetAlpha(0.0f);
  Vector2 point;
  std::string error;
  ASSERT_TRUE(PressAction::Find("PlayButton", point, error)) << error;
  EXPECT_NEAR(point.x, 640.0f, 1e-3f);  // canvas pixels from the top left
  EXPECT_NEAR(point.y, 1160.0f, 1e-3f);

  struct Case {
    const char* name;
    const char* message;
  };
  const Case refused[] = {{"Nothing", "there is no UI object named 'Nothing'"},
                          {"Gone", "'Gone' is hidden: it is inactive"},
                          {"Faded", "'Faded' is hidden: it is fully transparent"}};
  for (const Case& c : refused) {
    EXPECT_FALSE(PressAction::Find(c.name, point, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }

  // Covered by a popup: the tap still goes there, with a warning.
  MakeButton(root(), "Popup", {100, -200}, {400, 400});
  LogCapture log;
  EXPECT_TRUE(PressAction::Find("PlayButton", point, error));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "covered by 'Popup'"));
}

// A debug overlay that asks for its button every frame.
struct DebugPanel final : Behaviour {
  int clicks = 0;
  void Update() override {
    if (DebugGui::Button({400, 20, 120, 60}, "RESET")) ++clicks;
  }
};

TEST_F(PointerTest, DebugButtonsClickWhenPressedAndReleasedOnThem) {
  auto& panel = scene().CreateGameObject("Debug").AddComponent<DebugPanel>();
  Tap({450, 50});
  EXPECT_EQ(panel.clicks, 1);
  PointerDown({450, 50});
  PointerUp({100, 500});
  PointerDown({100, 500});
  PointerUp({450, 50});
  EXPECT_EQ(panel.clicks, 1);
}

}  // namespace
}  // namespace ink::ui
