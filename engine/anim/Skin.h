#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/anim/Attachment.h"
#include "engine/math/Color.h"

namespace ink {

// A look of a skeleton: attachments by slot and attachment name, and slot colours. A skeleton
// dressed in a skin looks an attachment up in it first and in the data's default skin second, so
// a skin only lists what it changes (and may add accessories the default look lacks).
class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // The attachment this skin has in `slot` under the name id, or null.
  const Attachment* Find(int slot, int attachmentId) const;
  // The colour this skin gives `slot`, or null when it leaves the slot's own.
  const Color* SlotColor(int slot) const;

  void Add(int slot, int attachmentId, Attachment attachment);
  void SetSlotColor(int slot, Color color) { colors_[slot] = color; }
  int attachmentCount() const { return static_cast<int>(attachments_.size()); }

 private:
  static uint64_t Key(int slot, int attachmentId) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(slot)) << 32) | static_cast<uint32_t>(attachmentId);
  }

  std::string name_;
  std::unordered_map<uint64_t, Attachment> attachments_;
  std::unordered_map<int, Color> colors_;
};

}  // namespace ink
