#include "game/scenes/LoadingSceneLayout.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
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

constexpr Vector2 kBarSize{760.0f, 64.0f};

// A screen skeleton playing `animation` forever on real time.
void Figure(RectTransform& parent, const char* name, const char* skeleton, const char* animation, const char* skin,
            Vector2 at, float unitSize, bool flip) {
  RectTransform& rect = UiKit::Place(parent, name, at, {unitSize, unitSize});
  auto& anim = rect.gameObject().AddComponent<SkeletonAnimation>();
  anim.skeletonData = skeleton;
  anim.animationName = animation;
  anim.initialSkinName = skin;
  anim.unscaledTime = true;
  rect.gameObject().AddComponent<SkeletonGraphic>().SetUnitSize(unitSize).SetFlipX(flip).SetRaycastTarget(false);
}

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
  Figure(root, "Hero", "character", "wave", "skin_1", {0, -230}, 260, false);  // its feet

  RectTransform& bar = UiKit::Place(root, "Bar", {0, -430}, kBarSize);
  bar.gameObject().AddComponent<ui::Image>().SetCornerRadius(kBarSize.y * 0.5f).SetOutline(render::INK, UiKit::kOutline)
      .SetColor(Palette::Paper());
  auto& fill = RectTransform::Create(bar, "Fill").Stretch(9, 9, 9, 9).gameObject().AddComponent<ui::Image>();
  fill.SetCornerRadius((kBarSize.y - 18) * 0.5f).SetColor(Palette::Yellow());
  fill.SetFill(ui::FillMethod::Horizontal, ui::FillOrigin::Left).SetFillAmount(0.0f);

  // The bee chases the character along the bar, both riding its growing edge.
  RectTransform& group = RectTransform::Create(bar, "BeeWumble").SetAnchor({0.0f, 0.5f}).SetSize({10, 10});
  Figure(group, "Wumble", "character", "fear", "skin_1", {0, 40}, 80, false);
  Figure(group, "Bee", "bee", "fly", "bee_normal", {-95, 70}, 90, true);  // the bee faces left unflipped
  UiKit::InkLabel(UiKit::Place(root, "Loading", {0, -540}, {800, 90}), "Text", "Loading...", 50)
      .SetColor(Palette::Grey());

  auto& loading = scene.CreateGameObject("LoadingScene").AddComponent<LoadingScene>();
  loading.filled = &fill;
  loading.groupBeeWumble = &group;
}

}  // namespace ink
