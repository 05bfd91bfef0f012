/*
 * Picks a fill and outline for the ground from the game mode and shows or hides its renderer.
 * PostInit does all the work and can be called again for another mode.
 */
#include "game/common/ThemeGround.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/SplineShapeRenderer.h"

namespace ink {

namespace {

void Dress(SplineShapeRenderer& shape, const GroundProfile& profile) {
  shape.SetFillColor(profile.fillColor);
  shape.SetOutlineColor(profile.outlineColor);
}

}  // namespace

void ThemeGround::Reflect(FieldVisitor& v) {
  v.Field("shape", shape);
  v.Field("themeShape", themeShape);
  v.Field("gameMode", gameMode);
}

void ThemeGround::PostInit(GameMode mode) {
  if (!shape) shape = GetComponent<SplineShapeRenderer>();
  gameMode = mode;
  SplineShapeRenderer* renderer = shape.get();
  auto index = static_cast<size_t>(ToInt(mode));
  if (renderer && themeShape.size() > 1 && index < themeShape.size()) {
    Dress(*renderer, themeShape[index]);
    renderer->SetEnabled(true);
  } else if (renderer) {
    // Reached with no profile, with a single one, or with a mode beyond the list.
    renderer->SetEnabled(false);
  }
  // A single profile was hidden just above; here it is dressed and shown again in modes other than
  // HALLOWEEN.
  if (renderer && themeShape.size() == 1) {
    Dress(*renderer, themeShape[0]);
    renderer->SetEnabled(mode != GameMode::HALLOWEEN);
  }
}

INK_REGISTER_COMPONENT(ThemeGround)

}  // namespace ink
