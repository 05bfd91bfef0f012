/*
 * Maintains the parent and child links and turns local placement into world placement. Setters
 * write the local fields and call MarkChanged, which dirties the whole subtree; localToWorldMatrix
 * rebuilds its cached matrix on the next read, going up through dirty parents. World x and y come
 * from those matrices, whereas rotation, scale and depth are gathered separately along the parent
 * chain. Setters of world values first convert them into the parent's frame.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace ink {

// Children lose their parent pointer first, so their own Detach does not reach into this object
// after it is gone.
Transform::~Transform() {
  for (Transform* child : children_) child->parent_ = nullptr;
  Detach();
}

void Transform::Detach() {
  if (!parent_) return;
  // A destroyed subtree leaves children last first, so searching from the back keeps the
  // destruction of a parent with thousands of children linear.
  auto& siblings = parent_->children_;
  auto it = std::find(siblings.rbegin(), siblings.rend(), this);
  // erase needs a forward iterator, and base() of a reverse iterator points one element past it,
  // so stepping on once before base() lands on the element found.
  if (it != siblings.rend()) siblings.erase(std::next(it).base());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // Read the world values before the links change: rotation and scale are computed through
  // parent_, so after Detach they would already leave out the old parent.
  Vector3 worldPos = position();
  float worldRot = rotation();
  Vector3 worldScale = lossyScale();
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 gives local scale 3. Where the parent's scale is
    // practically zero no quotient is usable, so the world scale is stored as it is.
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
    localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)};
    localRotation_ = worldRot - parentRotation();
    MarkChanged();
    SetPosition(worldPos);
  } else {
    MarkChanged();
  }
  gameObject().OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The size is taken after this transform has left the list, so the largest index means the end.
  // With three siblings, SetAsLastSibling passes 3, which is clamped to 2 and appends.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkChanged();
}

void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkChanged();
}

const Affine2D& Transform::localToWorldMatrix() const {
  // A clean matrix is returned without looking at the ancestors, which is why each change to a
  // parent has to dirty its descendants too.
  if (worldDirty_) {
    Affine2D local = Affine2D::TRS(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

Vector3 Transform::position() const {
  const Affine2D& m = localToWorldMatrix();
  return {m.tx, m.ty, parentDepth() + localPosition_.z};
}

void Transform::SetPosition(Vector3 p) {
  // Only the parent's matrix is needed, so this object's own cache may be stale here. If the
  // parent's matrix is singular, Inverse gives the identity and the world point is stored
  // unconverted.
  Vector2 local = parent_ ? parent_->localToWorldMatrix().Inverse().Apply(p.xy()) : p.xy();
  // Depth bypasses the matrix: a target z of 3 under a parent at depth 5 stores -2.
  localPosition_ = {local.x, local.y, p.z - parentDepth()};
  MarkChanged();
}

float Transform::rotation() const { return parentRotation() + localRotation_; }

void Transform::SetRotation(float degrees) {
  // The difference is stored without wrapping: 90 degrees under a parent at 30 stores 60, and 10
  // under 350 stores -340.
  localRotation_ = degrees - parentRotation();
  MarkChanged();
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
  return s;
}

Vector3 Transform::right() const {
  float r = rotation() * Mathf::Deg2Rad;
  return {std::cos(r), std::sin(r), 0.0f};
}

Vector3 Transform::up() const {
  float r = rotation() * Mathf::Deg2Rad;
  return {-std::sin(r), std::cos(r), 0.0f};
}

void Transform::SetPositionAndRotation(Vector3 p, float degrees) {
  // SetPosition reads only the parent, so the rotation can go in first and the children are
  // marked once (bodies write back every step).
  localRotation_ = degrees - parentRotation();
  SetPosition(p);
}

void Transform::Translate(Vector3 delta) { SetPosition(position() + delta); }

void Transform::Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector2 p = localToWorldMatrix().Apply(local.xy());
  return {p.x, p.y, position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector2 p = localToWorldMatrix().Inverse().Apply(world.xy());
  return {p.x, p.y, world.z - position().z};
}

Vector3 Transform::TransformDirection(Vector3 local) const {
  float r = rotation() * Mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {c * local.x - s * local.y, s * local.x + c * local.y, local.z};
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
  // Rotating by the negated angle undoes TransformDirection; scale plays no part in either, so
  // lengths are kept.
  float r = -rotation() * Mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {c * world.x - s * world.y, s * world.x + c * world.y, world.z};
}

void Transform::MarkChanged() {
  worldDirty_ = true;
  ++version_;
  // The walk does not stop at a child that is already dirty, because version_ has to grow on each
  // change even if nobody has read the matrix in between.
  for (Transform* child : children_) child->MarkChanged();
}

}  // namespace ink
