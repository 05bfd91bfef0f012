#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace ink {
namespace {

using ui::RectTransform;

// The chapter list: 50 cards in a masked scroll view, each a rounded button with a preview, a
// lock, two labels and three stars (400 UI objects), over a HUD bar with a radial clock.
void BuildChapterScreen(Scene& scene) {
  scene.AddSystem<RenderSystem>(scene);
  scene.CreateGameObject("Camera").AddComponent<Camera>();
  RectTransform& root = ui::Canvas::Create(scene).rectTransform();
  RectTransform& view = RectTransform::Create(root, "View").Stretch(40, 300, 40, 200);
  view.gameObject().AddComponent<ui::Image>().SetColor(Color(1, 1, 1, 0.1f));
  view.gameObject().AddComponent<ui::RectMask>();
  RectTransform& content = RectTransform::Create(view, "Content");
  content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 50 * 320});
  view.gameObject().AddComponent<ui::ScrollRect>().SetContent(&content);
  for (int i = 0; i < 50; ++i) {
    RectTransform& card = RectTransform::Create(content, "Chapter").SetAnchor(ui::Anchor::Top);
    card.SetSize({900, 290}).SetAnchoredPosition({0, -160.0f - 320.0f * i});
    card.gameObject().AddComponent<ui::Image>().SetCornerRadius(40).SetOutline(Color::black(), 6);
    auto& preview = RectTransform::Create(card, "Preview").SetSize({220, 220}).SetAnchoredPosition({-300, 0});
    preview.gameObject().AddComponent<ui::Image>().SetCornerRadius(24).SetColor(Color(0.3f, 0.5f, 0.9f));
    RectTransform::Create(preview, "Lock").SetSize({90, 90}).gameObject().AddComponent<ui::Image>().SetShape(
        ui::ImageShape::Ellipse);
    auto& title = RectTransform::Create(card, "Title").SetSize({500, 80}).SetAnchoredPosition({120, 60});
    title.gameObject().AddComponent<ui::Text>().SetText("Level " + std::to_string(i * 10 + 1) + "-" +
                                                        std::to_string(i * 10 + 10));
    auto& stars = RectTransform::Create(card, "Stars").SetSize({300, 60}).SetAnchoredPosition({120, -60});
    stars.gameObject().AddComponent<ui::Text>().SetText(std::to_string(i % 31) + "/30");
    for (int s = 0; s < 3; ++s) {
      RectTransform::Create(card, "Star").SetSize({50, 50}).SetAnchoredPosition({300.0f + 60.0f * s, -60})
          .gameObject().AddComponent<ui::Image>().SetShape(ui::ImageShape::Ellipse).SetColor(Color(1, 0.8f, 0.2f));
    }
  }
  auto& clock = RectTransform::Create(root, "Clock").SetAnchor(ui::Anchor::Top).SetSize({160, 160});
  clock.SetAnchoredPosition({0, -120}).gameObject().AddComponent<ui::Image>().SetShape(ui::ImageShape::Ellipse).SetFill(
      ui::FillMethod::Radial360).SetFillAmount(0.3f);
}

// A fresh clock and random source, and the chapter screen built and run for one frame.
Scene& ChapterScene() {
  SceneManager::UnloadAll();
  Time::Reset();
  Random::InitState(7);
  Scene& scene = SceneManager::CreateScene("bench");
  BuildChapterScreen(scene);
  SceneManager::Frame(1.0f / 60.0f);
  return scene;
}

// Layout walk and tessellation of the whole UI for one frame (text pictures already made).
void BM_UiChapterListFrame(benchmark::State& state) {
  Scene& scene = ChapterScene();
  RenderSystem* rs = scene.GetSystem<RenderSystem>();
  rs->BuildFrame();
  for (auto _ : state) rs->BuildFrame();
  state.counters["triangles"] = static_cast<double>(rs->lastFrame().indices().size() / 3);
  SceneManager::UnloadAll();
}
BENCHMARK(BM_UiChapterListFrame)->Unit(benchmark::kMicrosecond);

// One pointer raycast through the same UI (what a press and IsPointerOverUIObject cost).
void BM_UiRaycast(benchmark::State& state) {
  ChapterScene();
  for (auto _ : state) benchmark::DoNotOptimize(ui::EventSystem::RaycastAt({270.0f, 600.0f}));
  SceneManager::UnloadAll();
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ink
