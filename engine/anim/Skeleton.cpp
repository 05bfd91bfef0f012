/*
 * Holds the changeable pose of one skeleton on top of shared, constant SkeletonData. Setters and
 * animations change local bone values, slot colours and attachment ids; UpdateWorldTransform then
 * turns the local values into world transforms, and CollectDrawItems reads those to list what to
 * draw. Calling them in another order draws with the transforms of an earlier pose.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Log.h"

namespace ink {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Each bone and slot points into the data, which data_ keeps alive for as long as the skeleton
  // exists.
  for (const auto& b : data_->bones()) bones_.push_back({&b, b.x, b.y, b.rotation, b.scaleX, b.scaleY, {}});
  for (const auto& s : data_->slots()) slots_.push_back({&s, s.color, s.attachment});
  SetToSetupPose();
  UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* skin = nullptr;
  if (!name.empty() && name != "default") {
    skin = data_->FindSkin(name);
    if (!skin) {
      Log::Warning("skeleton \"{}\": no skin named \"{}\"", data_->name(), name);
      return false;
    }
  }
  // Null stands for the default skin alone. An unknown name has returned by now, leaving the
  // previous skin and colours in place.
  skin_ = skin;
  // Colours are the skin's; attachments follow by name through AttachmentOf.
  for (auto& slot : slots_) slot.color = SetupColor(slot);
  return true;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& bone : bones_) {
    const BoneData& d = *bone.data;
    bone.x = d.x;
    bone.y = d.y;
    bone.rotation = d.rotation;
    bone.scaleX = d.scaleX;
    bone.scaleY = d.scaleY;
  }
}

void Skeleton::SetSlotsToSetupPose() {
  for (auto& slot : slots_) {
    slot.color = SetupColor(slot);
    slot.attachment = slot.data->attachment;
  }
}

// A single pass is enough only if parents come before their children in the list; a child placed
// earlier would pick up its parent's previous world transform. Bones with a negative parent hang
// from `root`.
void Skeleton::UpdateWorldTransform(const Affine2D& root) {
  for (auto& bone : bones_) {
    Affine2D local = Affine2D::TRS({bone.x, bone.y}, bone.rotation, {bone.scaleX, bone.scaleY});
    int parent = bone.data->parent;
    bone.world = (parent < 0 ? root : bones_[static_cast<size_t>(parent)].world) * local;
  }
}

Color Skeleton::SetupColor(const Slot& slot) const {
  const Color* c = skin_ ? skin_->SlotColor(slot.data->index) : nullptr;
  return c ? *c : slot.data->color;
}

Skeleton::Bone* Skeleton::FindBone(std::string_view name) {
  int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

Skeleton::Slot* Skeleton::FindSlot(std::string_view name) {
  int i = data_->FindSlot(name);
  return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

// The chosen skin needs to hold only what differs: an attachment it lacks is taken from the
// default skin, and null means there is nothing to show.
const Attachment* Skeleton::AttachmentOf(const Slot& slot) const {
  if (slot.attachment < 0) return nullptr;
  if (skin_) {
    if (const Attachment* a = skin_->Find(slot.data->index, slot.attachment)) return a;
  }
  return data_->defaultSkin().Find(slot.data->index, slot.attachment);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachment) {
  Slot* slot = FindSlot(slotName);
  if (!slot) {
    Log::Warning("skeleton \"{}\": no slot named \"{}\"", data_->name(), slotName);
    return false;
  }
  // An empty name hides the slot, since AttachmentOf returns null for negative ids.
  slot->attachment = attachment.empty() ? -1 : data_->AttachmentId(attachment);
  return true;
}

// Appends in slot order without clearing `out`. Items point at attachments owned by the skeleton
// data, so they must not outlive it.
void Skeleton::CollectDrawItems(std::vector<DrawItem>& out) const {
  for (const auto& slot : slots_) {
    const Attachment* a = AttachmentOf(slot);
    Color c = color_ * slot.color;
    if (!a || c.a <= 0.0f) continue;
    out.push_back({slot.data->index, a, bones_[static_cast<size_t>(slot.data->bone)].world * a->local, c});
  }
}

}  // namespace ink
