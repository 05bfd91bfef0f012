#include "fuzz/support/JsonMutator.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The fuzzer's byte mutation; absent where inputs are only replayed.
extern "C" __attribute__((weak)) size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace ink::fuzz {

namespace {

using nlohmann::json;

constexpr double kAwkwardNumbers[] = {0.0, -1.0, 0.5, 1e9, -1e9, 1e30, -1e30, 1e308, -1e308, 1e-300, 100000.0};
// Whole numbers stay whole: loaders refuse 5.0 where a count goes, and never reach the count.
constexpr int64_t kAwkwardIntegers[] = {0,          -1,          100000,     1000000000,           2147483647,
                                        2147483648, -2147483649, 4294967296, 9223372036854775807, -9223372036854775807};
// Deeper documents than this go to the byte mutation: walking and writing them back recurses.
constexpr int kMaxDepth = 2000;
// The most levels one nesting mutation adds the way the value is held, and in bare lists ([[v]]),
// which are written as text: building and writing such a tree would recurse too deep here.
constexpr int kMaxNesting = 2500;
constexpr int kMaxListNesting = 30000;
// Stands for the value to nest in bare lists until the document is text.
constexpr const char* kNestMark = "ink-fuzz-nest-8d1f";

// One value of the document and where it sits.
struct Node {
  json* value;
  const Node* parent;  // null for the root
  std::string key;     // the key it sits under in its parent object
};

size_t ByteMutate(uint8_t* data, size_t size, size_t maxSize) {
  return LLVMFuzzerMutate ? LLVMFuzzerMutate(data, size, maxSize) : size;
}

// Every value of the tree, parents before children; false when it is deeper than kMaxDepth.
bool Collect(json& value, const Node* parent, std::string key, std::deque<Node>& out, int depth = 0) {
  if (depth > kMaxDepth) return false;
  out.push_back({&value, parent, std::move(key)});
  // Children point at their parent's entry; a deque never moves it.
  const Node* self = &out.back();
  if (value.is_object()) {
    for (auto& [k, child] : value.items()) {
      if (!Collect(child, self, k, out, depth + 1)) return false;
    }
  } else if (value.is_array()) {
    for (auto& child : value) {
      if (!Collect(child, self, "", out, depth + 1)) return false;
    }
  }
  return true;
}

// The value inside `levels` copies of the way it is held: under its key ({"k": v}), or in a list
// that its grandparent holds under a key ({"children": [v]}), or in a bare list ([v]).
json Nest(const Node& node, json value, int levels) {
  const Node* parent = node.parent;
  const bool inObject = parent && parent->value->is_object();
  const bool inKeyedList = parent && parent->value->is_array() && parent->parent && parent->parent->value->is_object();
  for (int i = 0; i < levels; ++i) {
    json list = json::array();
    if (inObject) {
      json holder = json::object();
      holder[node.key] = std::move(value);
      value = std::move(holder);
    } else if (inKeyedList) {
      list.push_back(std::move(value));
      json holder = json::object();
      holder[parent->key] = std::move(list);
      value = std::move(holder);
    } else {
      list.push_back(std::move(value));
      value = std::move(list);
    }
  }
  return value;
}

// A count from 1 to `most`, log-uniform: mostly a few, now and then nearly all.
int LevelsUpTo(int most, std::minstd_rand& random) {
  return static_cast<int>(std::exp2(std::uniform_real_distribution<double>(0.0, std::log2(most))(random)));
}

// Mutates the value in place; returns how many bare lists the value at kNestMark goes in (0 when
// the mutation is done).
int MutateNode(const Node& node, const json& donor, std::minstd_rand& random, std::string& nested) {
  auto pick = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  json& value = *node.value;
  switch (pick(8)) {
    case 0:  // an awkward number in place of any value
      if (value.is_number_integer() || (!value.is_number() && pick(2))) {
        value = kAwkwardIntegers[pick(std::size(kAwkwardIntegers))];
      } else {
        value = kAwkwardNumbers[pick(std::size(kAwkwardNumbers))];
      }
      return 0;
    case 1:  // a number scaled far out, or its sign flipped
      if (value.is_number_integer()) {
        int64_t n = value.get<int64_t>();
        value = pick(2) && n != std::numeric_limits<int64_t>::min() ? -n
                        : (n > -1000000000000 && n < 1000000000000 ? n * 1000 : n);
        return 0;
      }
      if (value.is_number()) {
        value = value.get<double>() * (pick(2) ? -1.0 : 1000.0);
        return 0;
      }
      break;
    case 2:  // an array entry copied or dropped
      if (value.is_array() && !value.empty()) {
        size_t at = pick(value.size());
        if (pick(2)) {
          value.push_back(json(value[at]));
        } else {
          value.erase(at);
        }
        return 0;
      }
      break;
    case 3:  // a key removed
      if (value.is_object() && !value.empty()) {
        auto it = value.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(pick(value.size())));
        value.erase(it);
        return 0;
      }
      break;
    case 4:  // true and false swapped, or the value made null
      value = value.is_boolean() ? json(!value.get<bool>()) : json(nullptr);
      return 0;
    case 5:  // nested many levels deeper, the way it is held now
      value = Nest(node, std::move(value), LevelsUpTo(kMaxNesting, random));
      return 0;
    case 6:  // nested in bare lists
      nested = value.dump();
      value = kNestMark;
      return LevelsUpTo(kMaxListNesting, random);
    default:
      break;
  }
  // Another part of the document in its place.
  value = donor;
  return 0;
}

}  // namespace

size_t JsonMutator::Mutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  std::minstd_rand random(seed);
  if (random() % 4 == 0) return ByteMutate(data, size, maxSize);
  json document = json::parse(data, data + size, nullptr, false);
  if (document.is_discarded()) return ByteMutate(data, size, maxSize);
  std::deque<Node> nodes;
  if (!Collect(document, nullptr, "", nodes)) return ByteMutate(data, size, maxSize);
  auto pick = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  // Half the time a number: the fields whose size matters are numbers.
  std::vector<const Node*> numbers;
  for (const Node& n : nodes) {
    if (n.value->is_number()) numbers.push_back(&n);
  }
  const Node& target = !numbers.empty() && pick(2) ? *numbers[pick(numbers.size())] : nodes[pick(nodes.size())];
  json donor = *nodes[pick(nodes.size())].value;
  std::string nested;
  int lists = MutateNode(target, donor, random, nested);
  std::string text = document.dump();
  if (lists > 0) {
    std::string mark = json(kNestMark).dump();
    size_t at = text.find(mark);
    if (at != std::string::npos) {
      text.replace(at, mark.size(), std::string(static_cast<size_t>(lists), '[') + nested +
                                        std::string(static_cast<size_t>(lists), ']'));
    }
  }
  if (text.size() > maxSize) return ByteMutate(data, size, maxSize);
  std::memcpy(data, text.data(), text.size());
  return text.size();
}

}  // namespace ink::fuzz
