/*
 * Stores and finds attachments under one key packed from slot and name id, and hands out pointers
 * into the skin's own maps.
 */
#include "engine/anim/Skin.h"

namespace ink {

const Attachment* Skin::Find(int slot, int attachmentId) const {
  // Negative ids never match; Key would turn -1 into 0xffffffff.
  if (attachmentId < 0) return nullptr;
  auto it = attachments_.find(Key(slot, attachmentId));
  return it == attachments_.end() ? nullptr : &it->second;
}

const Color* Skin::SlotColor(int slot) const {
  auto it = colors_.find(slot);
  return it == colors_.end() ? nullptr : &it->second;
}

void Skin::Add(int slot, int attachmentId, Attachment attachment) {
  attachments_[Key(slot, attachmentId)] = std::move(attachment);
}

}  // namespace ink
