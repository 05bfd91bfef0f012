#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Affine2D.h"
#include "engine/math/Vector3.h"

namespace ink {

// Place of a game object: position, rotation about the screen's z axis (degrees, counter-clockwise)
// and scale, relative to its parent. Every game object has exactly one.
//
// World rotation is the sum of the rotations up the hierarchy, and right/up follow it, ignoring
// scale; points are mapped through the full matrices, so a parent mirrored by a negative scale
// mirrors its children. Depth (z) adds up along the hierarchy and is not scaled.
//
// The parent and child links are kept consistent by Transform itself (a destroyed child leaves its
// parent; a destroyed parent destroys its children), so they are never stale.
class Transform final : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  Transform* parent() const { return parent_; }
  // Moves this object under `parent` (null: to the scene root). With worldPositionStays the
  // object keeps its world placement; otherwise it keeps its local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  bool IsChildOf(const Transform& other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  Vector3 position() const;
  void SetPosition(Vector3 p);
  float rotation() const;
  void SetRotation(float degrees);
  // The scale as seen in the world: the product of the scales up the hierarchy.
  Vector3 lossyScale() const;
  // The local x and y axes in the world, unit length.
  Vector3 right() const;
  Vector3 up() const;
  void SetPositionAndRotation(Vector3 p, float degrees);

  void Translate(Vector3 delta);  // in world space
  void Rotate(float degrees);     // about z, in the object's own frame

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const;  // rotation only
  Vector3 InverseTransformDirection(Vector3 world) const;
  const Affine2D& localToWorldMatrix() const;
  Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

  // Grows whenever this transform's world placement changes (its own or an ancestor's change),
  // so systems that mirror it (physics bodies) can notice a teleport cheaply.
  unsigned version() const { return version_; }

 private:
  friend class GameObject;
  friend class Scene;
  void MarkChanged();
  void Detach();
  float parentRotation() const { return parent_ ? parent_->rotation() : 0.0f; }
  float parentDepth() const { return parent_ ? parent_->position().z : 0.0f; }

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  float localRotation_ = 0.0f;
  Vector3 localScale_ = Vector3::one();
  mutable Affine2D world_;
  mutable bool worldDirty_ = true;
  unsigned version_ = 0;
};

}  // namespace ink
