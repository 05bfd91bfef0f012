/*
 * Finds bones, slots, skins and animations by scanning their lists for a name, and gives each
 * attachment name a small integer id that slots and skins use in its place.
 */
#include "engine/anim/SkeletonData.h"

namespace ink {

std::vector<const Skin*> SkeletonData::skins() const {
  std::vector<const Skin*> out;
  // Starts at 1 to pass over the default skin; the pointers lead into skins_, so they last no
  // longer than this object.
  for (size_t i = 1; i < skins_.size(); ++i) out.push_back(&skins_[i]);
  return out;
}

int SkeletonData::FindBone(std::string_view name) const {
  for (const auto& b : bones_) {
    if (b.name == name) return b.index;
  }
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (const auto& s : slots_) {
    if (s.name == name) return s.index;
  }
  return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& s : skins_) {
    if (s.name() == name) return &s;
  }
  return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& a : animations_) {
    if (a.name() == name) return &a;
  }
  return nullptr;
}

int SkeletonData::AttachmentId(std::string_view name) const {
  auto it = attachmentIds_.find(std::string(name));
  return it == attachmentIds_.end() ? -1 : it->second;
}

int SkeletonData::InternAttachment(const std::string& name) {
  // The id offered is the next free index: with two names held, a new one gets 2. A known name
  // keeps its old id.
  auto [it, added] = attachmentIds_.emplace(name, static_cast<int>(attachmentNames_.size()));
  if (added) attachmentNames_.push_back(name);
  return it->second;
}

}  // namespace ink
