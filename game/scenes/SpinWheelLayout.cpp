#include "game/scenes/SpinWheelLayout.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/math/Mathf.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Animator.h"
#include "game/scenes/UiKit.h"
#include "game/ui/UiSpinWheel.h"

namespace ink {

using Palette = UiKit::Palette;
using ui::RectTransform;

namespace {

// Needle angles in degrees, counter-clockwise from straight up: +90 points left, -90 right.
constexpr float kLeft = 90.0f;
constexpr float kZoneWidth = 36.0f;
constexpr int kMultipliers[] = {2, 3, 4, 3, 2};
constexpr int kZones = 5;

Color ZoneColor(int multiplier) {
  if (multiplier >= 4) return Palette::Orange();
  return multiplier == 3 ? Palette::Green() : Palette::Blue();
}

float ZoneStart(int zone) { return kLeft - kZoneWidth * static_cast<float>(zone); }

// A filled disc showing the slice from `startAngle` clockwise over `widthAngle` degrees.
ui::Image& Slice(RectTransform& dial, const char* name, float radius, float startAngle, float widthAngle, Color color) {
  RectTransform& rect = UiKit::Place(dial, name, {0, 0}, {2 * radius, 2 * radius});
  rect.transform().SetLocalRotation(startAngle);
  auto& image = rect.gameObject().AddComponent<ui::Image>();
  image.SetShape(ui::ImageShape::Ellipse).SetFill(ui::FillMethod::Radial360, ui::FillOrigin::Top, true);
  image.SetFillAmount(widthAngle / 360.0f).SetColor(color).SetRaycastTarget(false);
  return image;
}

// Where a point at `angle` and `distance` from the hub lies.
Vector2 Polar(float angle, float distance) {
  float radians = angle * Mathf::Deg2Rad;
  return {-std::sin(radians) * distance, std::cos(radians) * distance};
}

// The needle's sweep: left to right and back, evenly, naming each zone as it enters it.
ui::AnimatorClip SweepClip() {
  ui::AnimatorClip clip("Spin");
  clip.loops = -1;
  float speed = 2.0f * kLeft / SpinWheelLayout::kSweepSeconds;  // degrees per second
  clip.Track(ui::AnimatorProperty::Rotation, "Dial/Needle")
      .Key(0.0f, {kLeft, 0, 0}, Ease::Linear)
      .Key(SpinWheelLayout::kSweepSeconds, {-kLeft, 0, 0}, Ease::Linear)
      .Key(2.0f * SpinWheelLayout::kSweepSeconds, {kLeft, 0, 0}, Ease::Linear);
  clip.Event(0.0f, UiSpinWheel::kMultiplierEvent, kMultipliers[0]);
  for (int zone = 1; zone < kZones; ++zone) {
    float boundary = ZoneStart(zone);
    clip.Event((kLeft - boundary) / speed, UiSpinWheel::kMultiplierEvent, kMultipliers[zone]);
    clip.Event(SpinWheelLayout::kSweepSeconds + (boundary + kLeft) / speed, UiSpinWheel::kMultiplierEvent,
               kMultipliers[zone - 1]);
  }
  return clip;
}

}  // namespace

void SpinWheelLayout::Build(UiSpinWheel& wheel, Vector2 hub, float radius) {
  // The animator finds the needle by its path from the wheel's object.
  RectTransform& dial = UiKit::Place(*wheel.GetComponent<RectTransform>(), "Dial", hub, {2 * radius, 2 * radius});
  // The rim: a slightly larger ink half disc behind the zones.
  Slice(dial, "Rim", radius + UiKit::kOutline + 4, kLeft + 0.5f, 181.0f, render::INK);
  for (int zone = 0; zone < kZones; ++zone) {
    Slice(dial, "Zone", radius, ZoneStart(zone), kZoneWidth, ZoneColor(kMultipliers[zone]));
  }
  for (int zone = 1; zone < kZones; ++zone) {
    RectTransform& line = UiKit::Place(dial, "Divider", Polar(ZoneStart(zone), radius * 0.5f), {6, radius});
    line.transform().SetLocalRotation(ZoneStart(zone));
    line.gameObject().AddComponent<ui::Image>().SetColor(render::INK).SetRaycastTarget(false);
  }
  for (int zone = 0; zone < kZones; ++zone) {
    float middle = ZoneStart(zone) - kZoneWidth * 0.5f;
    RectTransform& at = UiKit::Place(dial, "Label", Polar(middle, radius * 0.7f), {120, 70});
    UiKit::Label(at, "Text", fmt::format("x{}", kMultipliers[zone]), 46);
  }
  UiKit::Place(dial, "Base", {0, -4}, {2 * radius + 30, 14})
      .gameObject()
      .AddComponent<ui::Image>()
      .SetCornerRadius(7)
      .SetColor(render::INK)
      .SetRaycastTarget(false);
  RectTransform& needle = UiKit::Place(dial, "Needle", {0, 0}, {0.25f * radius, radius});
  needle.SetPivot({0.5f, 0.125f});
  needle.transform().SetLocalRotation(kLeft);
  needle.gameObject().AddComponent<ui::Image>().SetSprite("wheel_needle").SetRaycastTarget(false);

  auto& animator = wheel.gameObject().AddComponent<ui::Animator>();
  animator.AddClip(SweepClip());
  animator.SetDefaultClip("Spin");
  animator.SetUseUnscaledTime(true);
  wheel.anim = &animator;
}

}  // namespace ink
