/*
 * Runs a conveyor belt: surface effectors push what lies on it, while the wheels and two rows of
 * marks show the motion. Start sizes the parts to the belt sprite, sets speeds from the
 * direction's sign and fills the rows with marks, but leaves the effectors off. StartGame switches
 * them on and lets Update shift the marks. The marks are only a picture: their pace does not
 * follow `force`.
 */
#include "game/level_objects/BangTruyenObject.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/SurfaceEffector2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level_objects/RotateComponent.h"

namespace ink {

float BangTruyenObject::Width() const {
  const SpriteRenderer* belt = bangTruyenSpr.get();
  if (!belt) return 0.0f;
  const Sprite* sprite = SpriteLibrary::Find(belt->sprite());
  // A sprite that is not found counts as 1 wide. The scale's sign is dropped, so a mirrored belt
  // keeps a positive width: 2 wide at scale -3 gives 6.
  float native = sprite ? sprite->size.x : 1.0f;
  return native * std::abs(belt->transform().localScale().x);
}

void BangTruyenObject::Layout() {
  const float w = Width();
  // The layout takes the belt as centred on this object's origin, with a wheel at each end.
  if (RotateComponent* left = leftRotate.get()) left->transform().SetLocalPosition({-w / 2, 0, 0});
  if (RotateComponent* right = rightRotate.get()) right->transform().SetLocalPosition({w / 2, 0, 0});
  if (Transform* arrow = directionSpr.get()) arrow->SetLocalScale({Sign(), 1, 1});
  for (const Ref<SurfaceEffector2D>& surface : surfaceEffector) {
    if (!surface) continue;
    if (auto* box = surface->GetComponent<BoxCollider2D>()) box->SetSize({w, SURFACE_THICKNESS});
  }
}

void BangTruyenObject::Start() {
  isstarted = false;
  Layout();
  const float s = Sign();
  if (leftRotate && rightRotate) {
    // Only the size of the left wheel's speed is used and the sign comes from the direction, so
    // both wheels turn alike and running this again does not flip them.
    float speed = std::abs(leftRotate->rotateSpeed) * s;
    leftRotate->rotateSpeed = speed;
    rightRotate->rotateSpeed = speed;
  }
  // One offset per row, counted in marks rather than world units. Update does nothing until both
  // exist.
  surfaceOffset.assign(2, 0.0f);
  for (const Ref<SurfaceEffector2D>& surface : surfaceEffector) {
    if (!surface) continue;
    surface->SetEnabled(false);
    surface->SetSpeed(force * s);
  }
  // Each row gets as many marks as fit along the belt, drawn as its first mark is.
  const int count = static_cast<int>(std::floor(Width() / MARK_SPACING));
  for (const Ref<Transform>& ref : surfaceMarks) {
    Transform* row = ref.get();
    const SpriteRenderer* first =
        row && row->childCount() > 0 ? row->GetChild(0)->GetComponent<SpriteRenderer>() : nullptr;
    if (!first) continue;
    const Vector3 at = row->GetChild(0)->localPosition();
    // Starts at the marks already there, so a row is filled up to `count` but never shortened.
    for (int i = row->childCount(); i < count; ++i) {
      GameObject& mark = scene().CreateGameObject("Mark");
      mark.SetLayer(row->gameObject().layer());
      mark.transform().SetParent(row, false);
      // New marks all start on top of the first one; PlaceMarks below spreads them along x and
      // keeps this y and z.
      mark.transform().SetLocalPosition(at);
      auto& draw = mark.AddComponent<SpriteRenderer>();
      draw.SetSprite(first->sprite());
      draw.SetColor(first->color());
      draw.SetSortingOrder(first->sortingOrder());
    }
  }
  PlaceMarks();
}

void BangTruyenObject::StartGame() {
  isstarted = true;
  for (const Ref<SurfaceEffector2D>& surface : surfaceEffector) {
    if (surface) surface->SetEnabled(true);
  }
}

void BangTruyenObject::Update() {
  if (!isstarted || surfaceOffset.size() < 2) return;
  // One mark spacing per second, whatever the frame rate.
  const float step = Sign() * Time::deltaTime();
  surfaceOffset[0] -= step;
  surfaceOffset[1] += step;
  PlaceMarks();
}

// A row's marks sit MARK_SPACING apart and wrap round the belt's length, so they seem to run on
// for ever: the top row runs the way of `direction`, the bottom row the other way.
void BangTruyenObject::PlaceMarks() {
  for (size_t k = 0; k < surfaceMarks.size() && k < surfaceOffset.size(); ++k) {
    Transform* row = surfaceMarks[k].get();
    if (!row || row->childCount() == 0) continue;
    const int count = row->childCount();
    // The wrap length comes from the number of marks, not the belt's width, so the spacing stays
    // even where a mark jumps back to the other end.
    const float span = count * MARK_SPACING;
    const float left = -span / 2;
    for (int i = 0; i < count; ++i) {
      float along = std::fmod(i * MARK_SPACING - surfaceOffset[k] * MARK_SPACING, span);
      // std::fmod keeps the sign of its first argument, so a negative result is moved up by one
      // span. With four marks 1 apart and an offset of 0.5, mark 0 gets -0.5 and wraps to 3.5,
      // while mark 1 stays at 0.5.
      if (along < 0) along += span;
      Transform& mark = *row->GetChild(i);
      Vector3 at = mark.localPosition();
      mark.SetLocalPosition({left + along + MARK_SPACING / 2, at.y, at.z});
    }
  }
}

void BangTruyenObject::Reflect(FieldVisitor& v) {
  v.Field("force", force);
  v.Field("direction", direction);
  v.Field("leftRotate", leftRotate);
  v.Field("rightRotate", rightRotate);
  v.Field("bangTruyenSpr", bangTruyenSpr);
  v.Field("surfaceEffector", surfaceEffector);
  v.Field("surfaceMarks", surfaceMarks);
  v.Field("directionSpr", directionSpr);
}

INK_REGISTER_COMPONENT(BangTruyenObject)

}  // namespace ink
