#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ink {

class SkeletonData;

// Skeleton data by name, read on first use from NAME.json in a folder (assets/skeletons/) and
// shared by every skeleton of that kind. Main thread only.
class SkeletonLibrary {
 public:
  // The library the game uses.
  static SkeletonLibrary& Shared();

  // Data read from another folder is dropped.
  void SetFolder(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return folder_; }

  // The data of that name, or null (with one error in the log per name) when its file is
  // missing or broken.
  std::shared_ptr<const SkeletonData> Get(std::string_view name);
  // Adds or replaces data under its name (tests, tools).
  void Add(std::shared_ptr<const SkeletonData> data);
  void Clear() { cache_.clear(); }
  // Forgets the names that could not be read, so each is tried (and reported) again; the data
  // read stays, since parsing it again is costly.
  void ForgetFailures();

 private:
  std::filesystem::path folder_ = "assets/skeletons";
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache_;
};

}  // namespace ink
