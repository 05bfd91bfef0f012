#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ink {

class StarCheckPointPencil;

// The ink meter: a bar that empties as the player draws, split by two dividers into a one-star,
// a two-star and a three-star band with a star under each. It decides the stars of a win and
// ends the stroke when the ink is gone. Lengths are world units of line; positions on the bar
// are canvas pixels from its left end.
class PencilEnergyUi final : public Singleton<PencilEnergyUi> {
 public:
  static constexpr float kThreeStarAllowance = 5.0f;  // world units added to a level's three-star length
  static constexpr float kStarRowY = -100.0f;         // canvas pixels under the bar
  static constexpr int kDefaultPercent = 35;

  Ref<ui::Image> filledEnergy;
  float lengthPencil = 0.0f;
  float threeStarLength = 0.0f;
  float percentThreeStarLength = 0.0f;
  float sizeLengthOfPencil = 0.0f;
  float oneStarPercent = 0.0f;
  // Left to right: under the one-star, the two-star and the three-star band.
  std::array<Ref<StarCheckPointPencil>, 3> checkPointPencils;
  std::array<Ref<ui::RectTransform>, 2> splitCheckPoints;
  ClipPtr runOutOfStarAudio;

  // A full bar holding `length` world units of ink.
  void Init(float length);
  // The level's three-star length and the share (percent) of the bar its band takes. A share of
  // zero or less would make the ink endless; it is refused with a warning and 35 is used.
  void SetupThreeStarLength(float length, int percent);
  void CalculateLevelLength();
  void CalculateStarPanelPlace();
  // The ink used so far: empties the bar, loses stars, and ends the stroke when none is left.
  void UpdateEnergy(float current);
  // 1 to 3: what the ink left is worth now; the stars lit under the bar and the stars a win pays.
  int GetStarCurrent() const;
  // The ink left, 1 (full) to 0 (empty), as the bar shows it.
  float fill() const;

 protected:
  void Start() override;

 private:
  float BarWidth() const;
  void SetFill(float f);

  float fill_ = 1.0f;
};

}  // namespace ink
