/*
 * Builds the small scene shown while the game is prepared: a camera, a canvas with the title and
 * hero, and a progress bar. The LoadingScene component comes last and receives the two parts that
 * move, the fill and the group riding on it. Everything is created within a batch, so that
 * component wakes with both references set.
 */
#include "game/scenes/LoadingSceneLayout.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/UiKit.h"
#include "game/session/LoadingScene.h"

namespace ink {

using Palette = UiKit::Palette;
using ui::RectTransform;

namespace {

constexpr Vector2 kLoadingBarSize{760.0f, 64.0f};

}  // namespace

void LoadingSceneLayout::Build(Scene& scene) {
  scene.AddSystem<RenderSystem>(scene);
  Scene::Batch batch(scene);  // every field below is set before anything wakes
  scene.CreateGameObject("Main Camera").AddComponent<Camera>();
  ui::Canvas& canvas = ui::Canvas::Create(scene, "Canvas");
  RectTransform& root = canvas.rectTransform();

  UiKit::InkLabel(UiKit::Place(root, "Title", {0, 420}, {1000, 200}), "Text", "Inkguard", 150);
  UiKit::InkLabel(UiKit::Place(root, "Subtitle", {0, 290}, {1000, 100}), "Text", "draw one line", 62)
      .SetColor(Palette::Grey());
  // The skin is named outright here, unlike on home, where a component dresses the hero.
  UiKit::Figure(root, "Hero", "character", "wave", {0, -230}, 260, false, "skin_1");  // its feet

  RectTransform& bar = UiKit::Place(root, "Bar", {0, -430}, kLoadingBarSize);
  bar.gameObject().AddComponent<ui::Image>().SetCornerRadius(kLoadingBarSize.y * 0.5f).SetOutline(render::INK, UiKit::kOutline)
      .SetColor(Palette::Paper());
  auto& fill = RectTransform::Create(bar, "Fill").Stretch(9, 9, 9, 9).gameObject().AddComponent<ui::Image>();
  // The bar is 64 units high and the fill is inset by 9 on each side, which leaves 46 and a radius
  // of 23.
  fill.SetCornerRadius((kLoadingBarSize.y - 18) * 0.5f).SetColor(Palette::Yellow());
  fill.SetFill(ui::FillMethod::Horizontal, ui::FillOrigin::Left).SetFillAmount(0.0f);

  // The bee chases the character along the bar, both riding its growing edge.
  RectTransform& group = RectTransform::Create(bar, "BeeWumble").SetAnchor({0.0f, 0.5f}).SetSize({10, 10});
  // The two figures hang from one small group anchored at the bar's left end, so moving the
  // group's x carries both and keeps their distance. The bee sits 95 units behind and a little
  // higher.
  UiKit::Figure(group, "Wumble", "character", "fear", {0, 40}, 80, false, "skin_1");
  UiKit::Figure(group, "Bee", "bee", "fly", {-95, 70}, 90, true, "bee_normal");  // the bee faces left unflipped
  UiKit::InkLabel(UiKit::Place(root, "Loading", {0, -540}, {800, 90}), "Text", "Loading...", 50)
      .SetColor(Palette::Grey());

  // The fill and the group are separate objects; this component holds both, so it can keep the
  // riders at the edge of the fill.
  auto& loading = scene.CreateGameObject("LoadingScene").AddComponent<LoadingScene>();
  loading.filled = &fill;
  loading.groupBeeWumble = &group;
}

}  // namespace ink
