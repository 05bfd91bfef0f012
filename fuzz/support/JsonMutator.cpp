#include "fuzz/support/JsonMutator.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The fuzzer's byte mutation; absent where inputs are only replayed.
extern "C" __attribute__((weak)) size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace ink::fuzz {

namespace {

using nlohmann::json;

constexpr double kAwkwardNumbers[] = {0.0,     -1.0,    0.5,      1e9,         -1e9,
                                      1e30,    -1e30,   1e308,    -1e308,      2147483647.0,
                                      2147483648.0, -2147483649.0, 4294967296.0, 1e-300, 100000.0};

size_t ByteMutate(uint8_t* data, size_t size, size_t maxSize) {
  return LLVMFuzzerMutate ? LLVMFuzzerMutate(data, size, maxSize) : size;
}

// Deeper documents than this go to the byte mutation: walking and writing them back recurses.
constexpr int kMaxDepth = 2000;

// Every value of the tree; false when it is deeper than kMaxDepth.
bool Collect(json& node, std::vector<json*>& out, int depth = 0) {
  if (depth > kMaxDepth) return false;
  out.push_back(&node);
  if (node.is_structured()) {
    for (auto& child : node) {
      if (!Collect(child, out, depth + 1)) return false;
    }
  }
  return true;
}

void MutateNode(json& node, const json& donor, std::minstd_rand& random) {
  auto pick = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  switch (pick(6)) {
    case 0:  // an awkward number in place of any value
      node = kAwkwardNumbers[pick(std::size(kAwkwardNumbers))];
      return;
    case 1:  // a number scaled far out, or its sign flipped
      if (node.is_number()) {
        double scale = pick(2) ? -1.0 : 1000.0;
        node = node.get<double>() * scale;
        return;
      }
      break;
    case 2:  // an array entry copied or dropped
      if (node.is_array() && !node.empty()) {
        size_t at = pick(node.size());
        if (pick(2)) {
          node.push_back(json(node[at]));
        } else {
          node.erase(at);
        }
        return;
      }
      break;
    case 3:  // a key removed
      if (node.is_object() && !node.empty()) {
        auto it = node.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(pick(node.size())));
        node.erase(it);
        return;
      }
      break;
    case 4:  // true and false swapped, or the value made null
      node = node.is_boolean() ? json(!node.get<bool>()) : json(nullptr);
      return;
    default:
      break;
  }
  // Another part of the document in its place; when that part holds this one, the tree nests deeper.
  node = donor;
}

}  // namespace

size_t JsonMutator::Mutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  std::minstd_rand random(seed);
  if (random() % 4 == 0) return ByteMutate(data, size, maxSize);
  json document = json::parse(data, data + size, nullptr, false);
  if (document.is_discarded()) return ByteMutate(data, size, maxSize);
  std::vector<json*> nodes;
  if (!Collect(document, nodes)) return ByteMutate(data, size, maxSize);
  auto pick = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  json donor = *nodes[pick(nodes.size())];
  MutateNode(*nodes[pick(nodes.size())], donor, random);
  std::string text = document.dump();
  if (text.size() > maxSize) return ByteMutate(data, size, maxSize);
  std::memcpy(data, text.data(), text.size());
  return text.size();
}

}  // namespace ink::fuzz
