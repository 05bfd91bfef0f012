#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonJson.h"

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

}  // namespace
}  // namespace ink
