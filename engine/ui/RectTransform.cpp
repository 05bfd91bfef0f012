/*
 * Lays out rectangles lazily and keeps them in step with their Transforms. Anchors, pivot and size
 * delta give a size and an anchor reference point, and that point plus the anchored position is
 * written to the Transform. Refresh does this for one node and needs its parent to be current,
 * which EnsureLayout ensures by going up first. A version number tells children when a parent's
 * size or pivot changed. Setters bring the layout up to date before changing a field, so moves
 * made directly on the Transform are not lost.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace ink::ui {

INK_REGISTER_COMPONENT(RectTransform)

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform& RectTransform::Create(RectTransform& parent, std::string name) {
  GameObject& object = parent.scene().CreateGameObject(std::move(name), &parent.transform());
  object.SetLayer(parent.gameObject().layer());
  return object.AddComponent<RectTransform>();
}

void RectTransform::Awake() { EnsureLayout(); }

RectTransform* RectTransform::ParentRect() const {
  Transform* parent = transform().parent();
  if (!parent) return nullptr;
  // The parent seen last is almost always still the parent.
  if (const RectTransform* seen = parentSeen_.get(); seen && &seen->transform() == parent) {
    return const_cast<RectTransform*>(seen);
  }
  return parent->gameObject().GetComponent<RectTransform>();
}

// The climb stops at the first ancestor without a RectTransform; layout then runs from the top
// down.
void RectTransform::EnsureLayout() const {
  RectTransform* parent = ParentRect();
  if (parent) parent->EnsureLayout();
  Refresh(parent);
}

Rect RectTransform::Refresh(const RectTransform* parent) const {
  Transform& t = transform();
  bool reparented = parentSeen_.get() != parent;
  if (hasWritten_ && !reparented) {
    // Someone moved the Transform itself (a tween, a world position): adopt the move.
    Vector3 local = t.localPosition();
    if (local != written_) {
      // If the last written x was 10 and a tween set it to 15, the anchored x grows by 5, so the
      // next layout keeps the move.
      anchoredPosition_ += Vector2(local.x - written_.x, local.y - written_.y);
      written_ = local;
    }
  }
  unsigned parentVersion = parent ? parent->layoutVersion_ : 0;
  // A parent that only moved keeps its version: local positions are relative to it, so nothing
  // here needs recomputing.
  if (!dirty_ && !reparented && parentVersion == parentVersionSeen_) return CurrentRect();
  Vector2 parentSize = parent ? parent->size_ : Vector2{};
  Vector2 span = Mul(anchorMax_ - anchorMin_, parentSize);
  // With anchors 0 to 1, a parent 400 wide and a size delta of -40, the width is 360.
  Vector2 newSize = span + sizeDelta_;
  Vector2 newRef;
  if (parent) {
    Vector2 parentMin = -Mul(parent->pivot_, parentSize);
    // Measured from the parent's pivot, its local origin. For a parent 200 wide, pivots of 0.5 and
    // anchors 0.25 to 0.75, x is -100 + 50 + 50 = 0.
    newRef = parentMin + Mul(anchorMin_, parentSize) + Mul(span, pivot_);
  }
  if (reparented && hasWritten_) {
    // A new parent keeps the local position it was given; measure it from the new anchors.
    Vector3 local = t.localPosition();
    anchoredPosition_ = Vector2(local.x, local.y) - newRef;
  }
  anchorRef_ = newRef;
  // The version rises only on a real change of size, which spares the children needless layout.
  if (newSize != size_) {
    size_ = newSize;
    ++layoutVersion_;
  }
  parentSeen_ = parent;
  parentVersionSeen_ = parentVersion;
  dirty_ = false;
  // Without a parent rectangle the Transform's position is left as it is.
  if (parent) ApplyPosition();
  return CurrentRect();
}

// The pivot is the local origin: size 100 by 40 with pivot (0.5, 0) starts at (-50, 0).
Rect RectTransform::CurrentRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

void RectTransform::ApplyPosition() const {
  Transform& t = transform();
  Vector3 local = t.localPosition();
  Vector3 want{anchorRef_.x + anchoredPosition_.x, anchorRef_.y + anchoredPosition_.y, local.z};
  if (!hasWritten_ || want != local) t.SetLocalPosition(want);
  // Remembers what layout wrote, so Refresh can tell a later outside move from its own.
  written_ = want;
  hasWritten_ = true;
}

void RectTransform::Changed() {
  dirty_ = true;
  EnsureLayout();
}

RectTransform& RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  EnsureLayout();  // adopt any move first, so anchoredPosition is kept
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
  return *this;
}

RectTransform& RectTransform::SetPivot(Vector2 pivot) {
  EnsureLayout();
  if (pivot == pivot_) return *this;
  pivot_ = pivot;
  ++layoutVersion_;  // the children's anchors are measured from the pivot
  Changed();
  return *this;
}

Vector2 RectTransform::anchoredPosition() const {
  EnsureLayout();
  return anchoredPosition_;
}

RectTransform& RectTransform::SetAnchoredPosition(Vector2 position) {
  EnsureLayout();
  anchoredPosition_ = position;
  // Position affects neither the size nor the children, so it is applied without marking the
  // layout dirty.
  if (ParentRect()) ApplyPosition();
  return *this;
}

RectTransform& RectTransform::SetAnchoredPositionX(float x) { return SetAnchoredPosition({x, anchoredPosition().y}); }
RectTransform& RectTransform::SetAnchoredPositionY(float y) { return SetAnchoredPosition({anchoredPosition().x, y}); }

RectTransform& RectTransform::SetSizeDelta(Vector2 delta) {
  EnsureLayout();
  sizeDelta_ = delta;
  Changed();
  return *this;
}

RectTransform& RectTransform::SetSize(Vector2 size) {
  EnsureLayout();
  RectTransform* parent = ParentRect();
  Vector2 parentSize = parent ? parent->size_ : Vector2{};
  // Solves size = span + delta for the delta: 300 wanted across a full 400 span gives -100. With
  // stretched anchors the size still follows later changes of the parent.
  return SetSizeDelta(size - Mul(anchorMax_ - anchorMin_, parentSize));
}

RectTransform& RectTransform::Stretch(float left, float top, float right, float bottom) {
  EnsureLayout();
  anchorMin_ = {0.0f, 0.0f};
  anchorMax_ = {1.0f, 1.0f};
  // Left 10 and right 30 shrink the width by 40; with pivot 0.5 the anchored x is 5 - 15 = -10.
  sizeDelta_ = {-(left + right), -(top + bottom)};
  // The pivot sits at the same fraction of the inset rectangle as of the parent's.
  anchoredPosition_ = {left * (1.0f - pivot_.x) - right * pivot_.x, bottom * (1.0f - pivot_.y) - top * pivot_.y};
  Changed();
  if (ParentRect()) ApplyPosition();
  return *this;
}

Rect RectTransform::rect() const {
  EnsureLayout();
  return CurrentRect();
}

Vector3 RectTransform::position() const {
  EnsureLayout();
  return transform().position();
}

void RectTransform::SetPosition(Vector3 world) {
  // Settles earlier changes first, so the second pass sees just this move.
  EnsureLayout();
  transform().SetPosition(world);
  EnsureLayout();  // adopt it as the new anchored position
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  for (Transform* t = &transform(); t; t = t->parent()) {
    // Keeps overwriting on the way up, so the outermost canvas is returned.
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  }
  return found;
}

Affine2D RectTransform::localToScreenMatrix() const {
  Canvas* root = canvas();
  if (!root) return Affine2D::Identity();
  EnsureLayout();
  return root->worldToScreenMatrix() * transform().localToWorldMatrix();
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
  Affine2D m = localToScreenMatrix();
  // A flattened matrix has no inverse; `local` is then left untouched.
  if (std::fabs(m.Determinant()) < 1e-12f) return false;
  local = m.Inverse().Apply(screen);
  return true;
}

void RectTransform::Reflect(FieldVisitor& v) {
  v.Field("anchorMin", anchorMin_);
  v.Field("anchorMax", anchorMax_);
  v.Field("pivot", pivot_);
  v.Field("anchoredPosition", anchoredPosition_);
  v.Field("sizeDelta", sizeDelta_);
  // Whatever a file set, lay it out again.
  dirty_ = true;
  // The pivot may have changed without the size, so the children must be told here.
  ++layoutVersion_;
}

}  // namespace ink::ui
