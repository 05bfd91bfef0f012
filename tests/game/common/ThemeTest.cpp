/*
 * Checks how images, texts, skeletons, sprites, screen positions and grounds pick their look.
 * Views that are awake change when the hub's SetThemeType is called, while those that wake later
 * take the theme already set. The lists of looks are indexed, with entry 0 for the normal look and
 * entry 1 for Halloween, whereas screen positions name their theme in each entry. Lists are mostly
 * filled while the object is inactive, so they are complete when it wakes. Grounds stand apart:
 * they follow the game mode passed to PostInit and not the hub.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SplineShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/DynamicPositionUiTheme.h"
#include "game/common/ThemeGame.h"
#include "game/common/ThemeGround.h"
#include "game/common/ThemeHandleEventManager.h"
#include "game/common/ThemeSpine.h"
#include "game/common/ThemeSprite.h"
#include "tests/game/GameFixture.h"

namespace ink {
namespace {

constexpr Color kDay = Color::FromBytes(10, 20, 30);
constexpr Color kNight = Color::FromBytes(200, 100, 50, 0);  // a transparent entry

class ThemeTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Made before any view, so the hub is already there when a test's views wake.
    hub = &scene().CreateGameObject("Theme").AddComponent<ThemeHandleEventManager>();
    canvas = &ui::Canvas::Create(scene());
  }
  ui::RectTransform& Element(const char* name) { return ui::RectTransform::Create(canvas->rectTransform(), name); }
  // A themed image with a text, its lists filled before it wakes.
  ThemeGame& Themed(std::vector<std::string> sprites, std::vector<Color> textColours) {
    ui::RectTransform& rect = Element("Themed");
    // Adding components to an active object would wake them with empty lists, so the object is
    // switched on only after everything is set.
    rect.gameObject().SetActive(false);
    auto& image = rect.gameObject().AddComponent<ui::Image>();
    image.SetSprite("star");
    // Kept in the fixture for the checks; a second call to Themed would make it point to the newer
    // text.
    text = &ui::RectTransform::Create(rect, "Text").gameObject().AddComponent<ui::Text>();
    text->SetColor(kDay);
    auto& view = rect.gameObject().AddComponent<ThemeGame>();
    view.themeSprite = std::move(sprites);
    view.textColorTMP = text;
    view.colorTextTMP = std::move(textColours);
    rect.gameObject().SetActive(true);
    Step();
    return view;
  }

  ThemeHandleEventManager* hub = nullptr;
  ui::Canvas* canvas = nullptr;
  ui::Text* text = nullptr;
};

TEST_F(ThemeTest, AThemedImageAndTextChangeAtOnceAndAnEmptyEntryHidesTheImage) {
  ThemeGame& view = Themed({"star", ""}, {kDay, kNight});
  ui::Image& image = *view.targetGraphic;
  EXPECT_TRUE(image.enabled());
  EXPECT_EQ(image.sprite(), "star");

  hub->SetThemeType(ThemeType::HALLOWEEN);
  EXPECT_EQ(view.themeType, ThemeType::HALLOWEEN);
  EXPECT_FALSE(image.enabled()) << "nothing to show in this theme";
  // kNight is stored with alpha 0. The red, green and blue values must arrive unchanged, with the
  // alpha alone raised to 1.
  EXPECT_EQ(text->color(), kNight.WithAlpha(1.0f)) << "a transparent colour shows opaque";

  hub->SetThemeType(ThemeType::NORMAL);
  EXPECT_TRUE(image.enabled());
  EXPECT_EQ(text->color(), kDay);
}

TEST_F(ThemeTest, ListsOfOneEntryLeaveTheViewsAsTheyAre) {
  // The single entries differ from what is shown, "coin" against "star" and kNight against kDay,
  // so applying them by mistake would be visible.
  ThemeGame& view = Themed({"coin"}, {kNight});
  GameObject& figure = scene().CreateGameObject("Figure");
  figure.SetActive(false);
  auto& skeleton = figure.AddComponent<SkeletonAnimation>();
  skeleton.skeletonData = "character";
  skeleton.initialSkinName = "cap";
  auto& spine = figure.AddComponent<ThemeSpine>();
  spine.skeletonAnim = &skeleton;
  // Again a lone entry that differs from the current "cap", to show that one skin is not enough to
  // replace it.
  spine.themeSkin = {"halloween_boo"};
  figure.SetActive(true);
  Step();

  hub->SetThemeType(ThemeType::HALLOWEEN);
  EXPECT_EQ(view.targetGraphic->sprite(), "star");
  EXPECT_EQ(text->color(), kDay);
  EXPECT_EQ(skeleton.initialSkinName, "cap");

  // The list is replaced while the view is awake, so the next change must read it afresh. The hub
  // is at Halloween here, so going to normal first makes both steps real changes.
  spine.themeSkin = {"skin_1", "halloween_boo"};
  hub->SetThemeType(ThemeType::NORMAL);
  EXPECT_EQ(skeleton.initialSkinName, "skin_1");
  hub->SetThemeType(ThemeType::HALLOWEEN);
  EXPECT_EQ(skeleton.initialSkinName, "halloween_boo");
  // Checks beyond the name: the skeleton must exist and wear a skin after the changes. The first
  // assert protects the second from a null pointer.
  ASSERT_NE(skeleton.skeleton(), nullptr);
  ASSERT_NE(skeleton.skeleton()->skin(), nullptr);
}

TEST_F(ThemeTest, LevelSpritesAndScreenPositionsTakeTheThemeWhenTheyWake) {
  // Set before the sprites and elements exist, so they can learn the theme only by asking for it
  // when they wake.
  hub->SetThemeType(ThemeType::HALLOWEEN);
  struct Case {
    std::vector<std::string> sprites;
    bool shown;
    std::string sprite;
  };
  // With two sprites Halloween takes entry 1, "pumpkin"; a list of one falls back to its only
  // entry, "hive"; with no entries the renderer is switched off.
  for (const Case& c : {Case{{"hive", "pumpkin"}, true, "pumpkin"}, Case{{"hive"}, true, "hive"}, Case{{}, false, ""}}) {
    GameObject& o = scene().CreateGameObject("Sprite");
    o.SetActive(false);
    auto& renderer = o.AddComponent<SpriteRenderer>();
    o.AddComponent<ThemeSprite>().sprites = c.sprites;
    o.SetActive(true);
    EXPECT_EQ(renderer.enabled(), c.shown) << c.sprites.size() << " sprites";
    if (c.shown) EXPECT_EQ(renderer.sprite(), c.sprite);
  }

  ui::RectTransform& matched = Element("Matched");
  matched.SetAnchoredPosition({1, 2});
  // Two entries carry the Halloween theme, so the result tells which wins: (30, 40) is the first,
  // (70, 80) would be the last.
  matched.gameObject().AddComponent<DynamicPositionUiTheme>().themePositions = {
      {ThemeType::NORMAL, 5, 5}, {ThemeType::HALLOWEEN, 30, 40}, {ThemeType::HALLOWEEN, 70, 80}};
  ui::RectTransform& unmatched = Element("Unmatched");
  unmatched.SetAnchoredPosition({1, 2});
  // No entry fits the current theme, so the element must stay at the (1, 2) it was given.
  unmatched.gameObject().AddComponent<DynamicPositionUiTheme>().themePositions = {{ThemeType::NORMAL, 5, 5}};
  Step();
  EXPECT_EQ(matched.anchoredPosition(), Vector2(30, 40)) << "the first entry of the theme";
  EXPECT_EQ(unmatched.anchoredPosition(), Vector2(1, 2));
}

TEST_F(ThemeTest, AGroundIsDressedByTheGameModeNotTheTheme) {
  const GroundProfile day{kDay}, night{Color::FromBytes(80, 60, 100)};
  struct Case {
    std::vector<GroundProfile> profiles;
    GameMode mode;
    bool shown;
    Color fill;
  };
  // The theme stays at Halloween through the whole loop, so a ground that looked at it would show
  // night in the first case, where day is expected.
  hub->SetThemeType(ThemeType::HALLOWEEN);
  // Unlike a sprite, a ground with one profile has no fallback: in Halloween mode it is hidden,
  // although its fill is still set to day. Without profiles it is hidden too and keeps its white
  // fill.
  for (const Case& c : {Case{{day, night}, GameMode::NORMAL, true, kDay},
                        Case{{day, night}, GameMode::HALLOWEEN, true, night.fillColor},
                        Case{{day}, GameMode::NORMAL, true, kDay}, Case{{day}, GameMode::HALLOWEEN, false, kDay},
                        Case{{}, GameMode::NORMAL, false, Color::white()}}) {
    GameObject& o = scene().CreateGameObject("Ground");
    auto& shape = o.AddComponent<SplineShapeRenderer>();
    // White is in neither profile, so finding it afterwards means that the fill was never touched.
    shape.SetFillColor(Color::white());
    auto& ground = o.AddComponent<ThemeGround>();
    ground.themeShape = c.profiles;
    ground.PostInit(c.mode);
    EXPECT_EQ(shape.enabled(), c.shown) << c.profiles.size() << " profiles, mode " << ToInt(c.mode);
    EXPECT_EQ(shape.fillColor(), c.fill) << c.profiles.size() << " profiles, mode " << ToInt(c.mode);
  }
}

}  // namespace
}  // namespace ink
