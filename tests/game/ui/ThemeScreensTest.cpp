/*
 * Checks that switching the theme recolours the menu screen and shows its decorations, and that
 * switching back restores the normal look.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/scenes/ThemeKit.h"
#include "game/scenes/UiKit.h"
#include "game/ui/UiMenu.h"
#include "tests/game/ui/ScreensFixture.h"

namespace ink {
namespace {

class ThemeScreensTest : public test::ScreensFixture {
 protected:
  // ADD_FAILURE does not end the test, so a missing name still has to return something: the menu's
  // own object keeps the reference valid. Only direct children are searched.
  GameObject& HomeChild(const char* name) {
    for (Transform* child : hub().menuUI->transform().children()) {
      if (child->gameObject().name() == name) return child->gameObject();
    }
    ADD_FAILURE() << "no " << name;
    return hub().menuUI->gameObject();
  }
};

TEST_F(ThemeScreensTest, TheHalloweenThemeDressesTheScreensAtOnceAndBack) {
  auto* theme = ThemeHandleEventManager::Instance();
  ASSERT_NE(theme, nullptr);
  auto& background = *hub().menuUI->GetComponent<ui::Image>();
  ui::Image& pumpkin = *HomeChild("NightPumpkinLeft").GetComponent<ui::Image>();
  ui::Text& title = *HomeChild("Logo").GetComponentInChildren<ui::Text>(true);
  EXPECT_EQ(background.color(), UiKit::Palette::Paper());
  EXPECT_FALSE(pumpkin.enabled());

  // A hidden screen takes the theme when it shows; a shown one at once.
  theme->SetThemeType(ThemeType::HALLOWEEN);
  // The theme was set before this call, so the check after the frame covers the change made on
  // showing. The later switches run no frame before their checks, which covers the change made at
  // once.
  hub().menuUI->gameObject().SetActive(true);
  Step();
  EXPECT_EQ(background.color(), ThemeKit::Night::Sky());
  theme->SetThemeType(ThemeType::NORMAL);
  EXPECT_EQ(background.color(), UiKit::Palette::Paper());
  theme->SetThemeType(ThemeType::HALLOWEEN);
  EXPECT_EQ(title.color(), ThemeKit::Night::Pumpkin());
  EXPECT_TRUE(pumpkin.enabled());
  EXPECT_EQ(pumpkin.sprite(), "pumpkin");

  // A colour the screen's code set itself is left alone.
  background.SetColor(Color::white());
  // Only the background was overridden, so the same switch must still hide the pumpkin and
  // recolour the title.
  theme->SetThemeType(ThemeType::NORMAL);
  EXPECT_EQ(background.color(), Color::white());
  EXPECT_FALSE(pumpkin.enabled());
  EXPECT_NE(title.color(), ThemeKit::Night::Pumpkin());
}

}  // namespace
}  // namespace ink
