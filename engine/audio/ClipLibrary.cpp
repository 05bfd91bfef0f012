#include "engine/audio/ClipLibrary.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <utility>

#include "engine/audio/AudioTuning.h"
#include "engine/audio/ClipRecipe.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/CpuCount.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace ink {

ClipLibrary& ClipLibrary::Shared() {
  static ClipLibrary library;
  return library;
}

int ClipLibrary::LoadFolder(const std::filesystem::path& folder, Synthesis when) {
  std::error_code ec;
  std::vector<std::pair<std::uintmax_t, std::filesystem::path>> sized;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // A size that cannot be read does not drop the file: file_size then returns the largest value,
    // which sorts it to the front.
    std::error_code e;
    sized.emplace_back(std::filesystem::file_size(entry.path(), e), entry.path());
  }
  // A folder that cannot be opened yields an empty iteration, so the error shows up only here.
  if (ec) {
    Log::Error("sounds: cannot read the folder {}: {}", folder.string(), ec.message());
    return 0;
  }
  if (sized.empty()) return 0;
  // Recipes are independent, so they are synthesised side by side, the biggest (the music) first:
  // start-up waits for the longest track rather than for every sound in a row.
  std::sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::filesystem::path> files;
  files.reserve(sized.size());
  for (auto& s : sized) files.push_back(std::move(s.second));

  std::vector<ClipPtr> made(files.size());
  // A vector of char and not of bool: packed bools share bytes, so threads writing neighbouring
  // entries would race.
  std::vector<char> ok(files.size(), 0);
  std::atomic<size_t> next{0};
  auto work = [&] {
    // The atomic increment hands each index to exactly one thread, so the entries of made and ok
    // need no lock.
    for (size_t i = next++; i < files.size(); i = next++) {
      bool good = false;
      std::string unread;  // an unreadable recipe is reported as empty below
      std::string text = TextFile::Read(files[i], unread).value_or(std::string());
      made[i] = Synthesise(files[i].stem().string(), text, files[i].string(), when, good);
      ok[i] = good;
    }
  };
  size_t threads = std::min(static_cast<size_t>(CpuCount::ForPool(8)), files.size());
  std::vector<std::thread> pool;
  // Counts from 1 because the calling thread works too: with 3 files and at least 3 threads
  // allowed, 2 are started here.
  for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();

  // Back on the calling thread alone, which matters because Add changes the maps without a lock.
  for (auto& clip : made) Add(std::move(clip));
  return static_cast<int>(std::count(ok.begin(), ok.end(), 1));
}

ClipPtr ClipLibrary::AddRecipe(const std::string& name, std::string_view json, std::string_view source) {
  bool ok = false;
  ClipPtr clip = Synthesise(name, json, source, Synthesis::Now, ok);
  Add(clip);
  return clip;
}

ClipPtr ClipLibrary::Synthesise(const std::string& name, std::string_view json, std::string_view source,
                                Synthesis when, bool& ok) {
  ok = false;
  if (json.empty()) {
    Log::Error("sound recipe {}: cannot be read or is empty", source);
    return AudioClip::Silent(name, audio::SILENT_CLIP_SECONDS);
  }
  auto recipe = ClipRecipe::Parse(json, source);
  ok = recipe.has_value();
  if (!ok) return AudioClip::Silent(name, audio::SILENT_CLIP_SECONDS);
  // Must come before the next statement, which moves the recipe into the lambda. Parsing and the
  // frame count happen at once even for OnFirstRead, so recipe errors are logged at load and only
  // rendering waits.
  size_t frames = ClipSynth::Frames(*recipe, audio::SAMPLE_RATE);
  // Owns its recipe and a copy of the source text, since it may run long after the caller's
  // string_view has gone.
  auto render = [recipe = std::move(*recipe), source = std::string(source)] {
    bool silent = false;
    auto samples = ClipSynth::Render(recipe, audio::SAMPLE_RATE, &silent);
    if (silent) Log::Warning("sound recipe {}: makes no sound (every layer is silent)", source);
    return samples;
  };
  if (when == Synthesis::OnFirstRead) {
    return std::make_shared<AudioClip>(name, frames, audio::SAMPLE_RATE, std::move(render));
  }
  return std::make_shared<AudioClip>(name, render(), audio::SAMPLE_RATE);
}

void ClipLibrary::Add(ClipPtr clip) {
  if (!clip) return;
  missing_.erase(clip->name());
  std::string name = clip->name();
  clips_[name] = std::move(clip);
}

ClipPtr ClipLibrary::Get(std::string_view name) {
  if (auto clip = Find(name)) return clip;
  auto it = missing_.find(name);
  if (it != missing_.end()) return it->second;
  Log::Warning("sounds: no clip named \"{}\"; it plays silence", name);
  auto silent = AudioClip::Silent(std::string(name), audio::SILENT_CLIP_SECONDS);
  missing_.emplace(std::string(name), silent);
  return silent;
}

ClipPtr ClipLibrary::Find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

void ClipLibrary::Clear() {
  clips_.clear();
  missing_.clear();
}

}  // namespace ink
