#pragma once

#include <cstdint>
#include <vector>

namespace ink {

// The open list of the path search: a 4-ary min-heap of cells keyed by (f, h), where each cell
// knows its slot so a cheaper route can move it up in place. Ties on f go to the smaller h (the
// node nearer the goal), which keeps searches across open ground close to the straight line.
// Both parts share one 64-bit key, so a comparison is a single one; four children per node make
// the heap half as deep as a binary one, with the children of a node side by side in memory.
// The slot array is owned by the caller (one entry per cell), so the heap itself holds only
// what is open; nothing is allocated once it has grown to its working size.
class NodeHeap {
 public:
  struct Entry {
    uint64_t key;  // f in the high half, h in the low half
    int32_t cell;
  };

  // `slots` must have an entry for every cell pushed; the heap writes each cell's slot there.
  void Reset(int32_t* slots) {
    slots_ = slots;
    entries_.clear();
  }
  bool empty() const { return entries_.empty(); }
  int size() const { return static_cast<int>(entries_.size()); }

  void Push(int32_t cell, uint32_t f, uint32_t h) {
    entries_.push_back({Key(f, h), cell});
    SiftUp(static_cast<int>(entries_.size()) - 1);
  }
  // Lowers the key of a cell already in the heap.
  void Decrease(int32_t cell, uint32_t f, uint32_t h) {
    int i = slots_[cell];
    entries_[static_cast<size_t>(i)].key = Key(f, h);
    SiftUp(i);
  }
  int32_t PopMin() {
    int32_t top = entries_.front().cell;
    Entry last = entries_.back();
    entries_.pop_back();
    if (!entries_.empty()) {
      entries_.front() = last;
      slots_[last.cell] = 0;
      SiftDown(0);
    }
    return top;
  }

 private:
  static uint64_t Key(uint32_t f, uint32_t h) { return (uint64_t{f} << 32) | h; }
  static bool Less(const Entry& a, const Entry& b) { return a.key < b.key; }

  void SiftUp(int i) {
    Entry moving = entries_[static_cast<size_t>(i)];
    while (i > 0) {
      int parent = (i - 1) >> 2;
      if (!Less(moving, entries_[static_cast<size_t>(parent)])) break;
      Place(i, entries_[static_cast<size_t>(parent)]);
      i = parent;
    }
    Place(i, moving);
  }
  void SiftDown(int i) {
    int n = static_cast<int>(entries_.size());
    Entry moving = entries_[static_cast<size_t>(i)];
    while (true) {
      int first = 4 * i + 1;
      if (first >= n) break;
      int best = first;
      int end = first + 4 < n ? first + 4 : n;
      for (int c = first + 1; c < end; ++c) {
        if (Less(entries_[static_cast<size_t>(c)], entries_[static_cast<size_t>(best)])) best = c;
      }
      if (!Less(entries_[static_cast<size_t>(best)], moving)) break;
      Place(i, entries_[static_cast<size_t>(best)]);
      i = best;
    }
    Place(i, moving);
  }
  void Place(int i, const Entry& e) {
    entries_[static_cast<size_t>(i)] = e;
    slots_[e.cell] = i;
  }

  std::vector<Entry> entries_;
  int32_t* slots_ = nullptr;
};

}  // namespace ink
