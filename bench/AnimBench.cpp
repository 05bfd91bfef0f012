#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonDrawer.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/AssetPaths.h"
#include "engine/render/DrawList.h"
#include "engine/render/Tessellator.h"

namespace ink {
namespace {

// A skeleton the size of a stick figure: 16 bones, a slot each, and an animation that keys every
// bone's rotation on eased curves, plus a second track over half of them.
std::string FigureJson() {
  std::ostringstream bones, slots, shapes, keys, upper;
  for (int i = 0; i < 16; ++i) {
    const char* sep = i ? ", " : "";
    bones << sep << "{\"name\": \"b" << i << "\"";
    if (i > 0) bones << ", \"parent\": \"b" << (i < 8 ? 0 : i - 7) << "\", \"x\": 0.1, \"rotation\": " << i * 20;
    bones << "}";
    slots << sep << "{\"name\": \"b" << i << "\", \"bone\": \"b" << i << "\", \"attachment\": \"s\"}";
    shapes << sep << "\"b" << i << "\": {\"s\": {\"type\": \"line\", \"points\": [[0, 0], [0.1, 0], [0.2, 0.05]]}}";
    keys << sep << "\"b" << i << "\": {\"rotate\": [{\"time\": 0, \"angle\": 0, \"curve\": [0.4, 0, 0.6, 1]}, "
         << "{\"time\": 0.5, \"angle\": 30, \"curve\": [0.4, 0, 0.6, 1]}, {\"time\": 1, \"angle\": 0}]}";
    if (i % 2) upper << (i > 1 ? ", " : "") << "\"b" << i << "\": {\"rotate\": [{\"time\": 0, \"angle\": 5}]}";
  }
  std::ostringstream out;
  out << "{\"bones\": [" << bones.str() << "], \"slots\": [" << slots.str() << "], \"skins\": {\"default\": "
      << "{\"attachments\": {" << shapes.str() << "}}}, \"animations\": {\"idle\": {\"bones\": {" << keys.str()
      << "}}, \"wave\": {\"bones\": {" << upper.str() << "}}}}";
  return out.str();
}

// One frame of one animated skeleton: advance, pose, place and list what to draw.
void BM_AnimatedFigureFrame(benchmark::State& state) {
  auto data = SkeletonJson::Read(FigureJson(), "figure", "bench");
  if (!data) {
    state.SkipWithError("figure did not load");
    return;
  }
  Skeleton skeleton(data);
  AnimationState anim(data);
  anim.SetAnimation(0, "idle", true);
  anim.SetAnimation(1, "wave", true);
  std::vector<Skeleton::DrawItem> items;
  for (auto _ : state) {
    anim.Update(1.0f / 60.0f);
    skeleton.SetToSetupPose();
    anim.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    items.clear();
    skeleton.CollectDrawItems(items);
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_AnimatedFigureFrame)->Unit(benchmark::kMicrosecond);

// The skeletons of a busy level drawn in one frame at 540 x 960 (50 pixels per unit): three
// characters afraid, twelve bees flying and a spider, each advanced, posed and drawn by its own
// drawer, as each renderer has one.
void BM_BusyLevelSkeletonsFrame(benchmark::State& state) {
  struct Actor {
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> anim;
    Affine2D toScreen;
    SkeletonDrawer drawer;
  };
  std::vector<Actor> actors;
  auto add = [&](const char* name, const char* animation, const char* skin, int count) {
    auto data = SkeletonJson::ReadFile(AssetPaths::Resolve(std::string("skeletons/") + name + ".json"));
    if (!data) return false;
    for (int i = 0; i < count; ++i) {
      Actor a{std::make_unique<Skeleton>(data), std::make_unique<AnimationState>(data),
              {50.0f, 0.0f, 0.0f, -50.0f, 40.0f + 37.0f * i, 200.0f + 40.0f * i}, {}};
      a.skeleton->SetSkin(skin);
      a.anim->SetAnimation(0, animation, true);
      a.anim->Update(0.1f * i);
      actors.push_back(std::move(a));
    }
    return true;
  };
  if (!add("character", "fear", "skin_1", 3) || !add("bee", "fly", "bee_normal", 12) || !add("spider", "idle", "", 1)) {
    state.SkipWithError("a shipped skeleton did not load");
    return;
  }
  DrawList list;
  Tessellator tess(list);
  for (auto _ : state) {
    list.Clear();
    for (Actor& a : actors) {
      a.anim->Update(1.0f / 60.0f);
      a.skeleton->SetToSetupPose();
      a.anim->Apply(*a.skeleton);
      a.skeleton->UpdateWorldTransform();
      a.drawer.Draw(*a.skeleton, a.toScreen, Color::white(), tess);
    }
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["triangles"] = static_cast<double>(list.indices().size() / 3);
}
BENCHMARK(BM_BusyLevelSkeletonsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ink
