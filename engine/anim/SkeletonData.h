#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Skin.h"
#include "engine/math/Color.h"

namespace ink {

// A bone's setup pose, relative to its parent (y up, degrees counter-clockwise, skeleton units).
struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;  // always before this bone in the list; -1 for the root
  float length = 0.0f;
  float x = 0.0f, y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f, scaleY = 1.0f;
};

// A slot: the place on a bone where one attachment at a time is shown. Slots draw in list order.
struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;
  Color color;
  int attachment = -1;  // the setup attachment's name id, -1 for none
};

// Everything shared by every skeleton of one kind (the character, the bee): bones, slots, skins
// and animations. Immutable once read (see SkeletonJson); skeletons share it.
class SkeletonData {
 public:
  const std::string& name() const { return name_; }
  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  // The default look: attachments every skin falls back to.
  const Skin& defaultSkin() const { return skins_.front(); }
  // Every skin but the default one.
  std::vector<const Skin*> skins() const;
  const std::vector<Animation>& animations() const { return animations_; }

  // Index, or -1 when there is no such bone or slot.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  // The skin of that name ("default" is the default look), or null.
  const Skin* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  // Attachment names are interned: the id of a name, or -1 when no slot ever shows one by it.
  int AttachmentId(std::string_view name) const;
  const std::string& AttachmentName(int id) const { return attachmentNames_.at(static_cast<size_t>(id)); }

 private:
  friend class SkeletonReader;  // SkeletonJson's builder
  SkeletonData() { skins_.emplace_back("default"); }
  int InternAttachment(const std::string& name);

  std::string name_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<Skin> skins_;  // [0] is the default skin
  std::vector<Animation> animations_;
  std::vector<std::string> attachmentNames_;
  std::unordered_map<std::string, int> attachmentIds_;
};

}  // namespace ink
