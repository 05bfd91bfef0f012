/*
 * Keeps the share of ink left and derives the bar, the stars and the end of the stroke from it.
 * SetupThreeStarLength works out the ink supply and the divider places, then puts a star in the
 * middle of each band. UpdateEnergy then takes the total length used, not the length added since
 * the last call. Init sets the supply directly and refills the bar, while SetupThreeStarLength
 * replaces the supply and leaves the fill alone.
 */
#include "game/drawing/PencilEnergyUi.h"

#include <algorithm>

#include "engine/audio/ClipLibrary.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/drawing/Drawer.h"
#include "game/drawing/StarCheckPointPencil.h"

namespace ink {

float PencilEnergyUi::BarWidth() const {
  ui::Image* bar = filledEnergy.get();
  return bar ? bar->rectTransform().size().x : 0.0f;
}

float PencilEnergyUi::fill() const { return fill_; }

void PencilEnergyUi::Start() {
  sizeLengthOfPencil = BarWidth();
  if (!runOutOfStarAudio) runOutOfStarAudio = ClipLibrary::Shared().Get("star_lost");
}

void PencilEnergyUi::SetFill(float f) {
  fill_ = std::clamp(f, 0.0f, 1.0f);
  if (ui::Image* bar = filledEnergy.get()) bar->SetFillAmount(fill_);
}

void PencilEnergyUi::Init(float length) {
  SetFill(1.0f);
  lengthPencil = length;
}

void PencilEnergyUi::SetupThreeStarLength(float length, int percent) {
  if (percent <= 0) {
    Log::Warning("three-star share {} is not positive; the ink meter uses {} percent", percent, kDefaultPercent);
    percent = kDefaultPercent;
  }
  threeStarLength = length + kThreeStarAllowance;
  percentThreeStarLength = static_cast<float>(percent);
  // The order matters: the stars are centred between the dividers that the first call places.
  CalculateLevelLength();
  CalculateStarPanelPlace();
}

void PencilEnergyUi::CalculateLevelLength() {
  float p = percentThreeStarLength * 0.01f;
  oneStarPercent = (1.0f - p) * 0.5f;
  // The three-star length fills p of the bar and the other two bands share the rest. A length of 9
  // at 35 percent gives 14 / 0.35 = 40 units of ink and dividers at 0.325 and 0.65 of the bar.
  lengthPencil = threeStarLength / p;
  Log::Info("One Star Percent: {}", oneStarPercent);
  // Measured again here, so the layout does not depend on Start having run.
  sizeLengthOfPencil = BarWidth();
  for (int i = 0; i < 2; ++i) {
    if (ui::RectTransform* divider = splitCheckPoints[static_cast<size_t>(i)].get()) {
      divider->SetAnchoredPosition({static_cast<float>(i + 1) * oneStarPercent * sizeLengthOfPencil, 0.0f});
    }
  }
}

void PencilEnergyUi::CalculateStarPanelPlace() {
  float w = sizeLengthOfPencil;
  float x0 = splitCheckPoints[0] ? splitCheckPoints[0]->anchoredPosition().x : oneStarPercent * w;
  float x1 = splitCheckPoints[1] ? splitCheckPoints[1]->anchoredPosition().x : 2.0f * oneStarPercent * w;
  // On a bar 400 wide with dividers at 130 and 260 the centres are 65, 195 and 330.
  const float centres[3] = {x0 * 0.5f, x0 + (x1 - x0) * 0.5f, x1 + (w - x1) * 0.5f};
  for (size_t i = 0; i < checkPointPencils.size(); ++i) {
    if (StarCheckPointPencil* star = checkPointPencils[i].get()) star->SetPosition({centres[i], kStarRowY});
  }
  for (auto& star : checkPointPencils) {
    if (star) star->AnimOnStart();
  }
}

void PencilEnergyUi::UpdateEnergy(float current) {
  SetFill(1.0f - current / lengthPencil);
  // Every star above what the ink left is worth goes out, also when one long segment crosses
  // both dividers at once, so the stars shown are always the stars a win pays.
  for (size_t i = static_cast<size_t>(GetStarCurrent()); i < checkPointPencils.size(); ++i) {
    // Repeated on each update; a star already lost ignores the call.
    if (checkPointPencils[i]) checkPointPencils[i]->AnimDisable();
  }
  if (fill_ <= 0.0f) {
    if (Drawer* drawer = Drawer::Instance()) drawer->StopDraw();
  }
}

int PencilEnergyUi::GetStarCurrent() const {
  // A fill exactly on a divider still counts for the higher band, and an empty bar is still worth
  // one star.
  if (fill_ < oneStarPercent) return 1;
  if (fill_ < 2.0f * oneStarPercent) return 2;
  return 3;
}

INK_REGISTER_COMPONENT(PencilEnergyUi)

}  // namespace ink
