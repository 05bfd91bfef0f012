#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/math/Affine2D.h"

namespace ink {

// One posable instance of a SkeletonData: the bones' current local values and world placement,
// the slots' colours and attachments, and the skin it wears.
//
// Each frame: SetToSetupPose(), AnimationState::Apply(skeleton), UpdateWorldTransform(); then a
// renderer asks CollectDrawItems() for what to draw, in draw order.
class Skeleton {
 public:
  struct Bone {
    const BoneData* data;
    float x, y, rotation, scaleX, scaleY;  // local, as BoneData
    Affine2D world;                        // bone space to skeleton root space (see UpdateWorldTransform)
  };
  struct Slot {
    const SlotData* data;
    Color color;
    int attachment;  // attachment name id shown now, -1 for none
  };
  // One visible slot, ready to draw: its shape, the map from the shape's space to the root's
  // space, and the colour that multiplies every colour of the shape.
  struct DrawItem {
    int slot;
    const Attachment* attachment;
    Affine2D world;
    Color color;
  };

  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

  // The skin worn, or null for the default look.
  const Skin* skin() const { return skin_; }
  // Dresses the skeleton in a skin by name ("" or "default" for the default look); slots show the
  // new skin's attachments and colours at once. An unknown name logs a warning and changes nothing.
  bool SetSkin(std::string_view name);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  // Colours and attachments back to the slots' setup (with the skin's colours).
  void SetSlotsToSetupPose();
  // Places every bone from its local values, `root` mapping skeleton space on (usually the
  // identity; renderers then apply the object's own transform).
  void UpdateWorldTransform(const Affine2D& root = Affine2D::Identity());

  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  // By name, or null.
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  // What a slot shows now: the worn skin's attachment of that name, else the default skin's.
  const Attachment* AttachmentOf(const Slot& slot) const;
  // Shows the attachment of that name in the slot ("" hides it). False (with a warning) when the
  // slot is unknown; a name no skin has shows nothing.
  bool SetAttachment(std::string_view slot, std::string_view attachment);

  // Multiplies every slot's colour (fading a whole character, say).
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // Appends the visible slots in draw order: those with an attachment and a colour that is not
  // fully transparent. Uses the world placement of the last UpdateWorldTransform.
  void CollectDrawItems(std::vector<DrawItem>& out) const;

 private:
  // The slot's colour in the worn skin, else its own.
  Color SetupColor(const Slot& slot) const;

  std::shared_ptr<const SkeletonData> data_;
  const Skin* skin_ = nullptr;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  Color color_;
};

}  // namespace ink
