#pragma once

#include <cstddef>
#include <cstdint>

namespace ink::fuzz {

// Mutations that keep a JSON input JSON, so the fuzzer gets past the parser into the loaders:
// a number becomes an awkward one (huge, negative, past int), a value is nested thousands of
// levels deeper the way it is held (a child in "children" lists) or in bare lists ([[[v]]]), a
// value is swapped for another part of the same document, an array entry is copied or dropped, a
// key removed. One run in four, and whenever the input is not JSON or the result would be too
// long, the fuzzer's own byte mutation runs instead.
class JsonMutator {
 public:
  // libFuzzer's custom mutator contract: mutates data[0, size) in place within maxSize bytes and
  // returns the new size.
  static size_t Mutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed);
};

}  // namespace ink::fuzz
