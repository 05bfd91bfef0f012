#include "engine/anim/SkeletonLibrary.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonJson.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace ink {

namespace {

// Names come from level files: only plain file names, so none can reach outside the folder.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  });
}

}  // namespace

SkeletonLibrary& SkeletonLibrary::Shared() {
  static SkeletonLibrary library;
  return library;
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(std::string_view name) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  if (!IsPlainName(name)) {
    Log::Error("skeletons: \"{}\" is not a skeleton name (letters, digits, _ - . only)", name);
    cache_.emplace(std::string(name), nullptr);
    return nullptr;
  }
  // A failed read is remembered too, so a broken file is reported once, not every frame.
  auto data = SkeletonJson::ReadFile(folder_ / (std::string(name) + ".json"));
  cache_.emplace(std::string(name), data);
  return data;
}

void SkeletonLibrary::SetFolder(std::filesystem::path folder) {
  if (folder != folder_) cache_.clear();
  folder_ = std::move(folder);
}

void SkeletonLibrary::ForgetFailures() {
  std::erase_if(cache_, [](const auto& entry) { return entry.second == nullptr; });
}

void SkeletonLibrary::Add(std::shared_ptr<const SkeletonData> data) {
  if (data) cache_[data->name()] = std::move(data);
}

}  // namespace ink
