#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace ink {

// Every sound of the game by name, synthesised from the JSON recipes in a folder (assets/sounds/)
// once at start-up. A clip's name is its recipe's file name without ".json", which is the name of
// the field that holds it in the game (tickWin, button_Open_Sound, ...).
//
// A missing or broken recipe never stops the game: the fault is logged with the file and field,
// and the name gets a short silent clip. Main thread only.
class ClipLibrary {
 public:
  // When a recipe becomes samples: at once, or the first time the clip's samples are read (a run
  // that opens no sound device never reads them, so it never pays for them).
  enum class Synthesis { Now, OnFirstRead };

  // The library the game uses.
  static ClipLibrary& Shared();

  // Reads every *.json recipe of `folder` and synthesises it (on several threads) when `when` says,
  // replacing clips of the same names. Returns how many were made from a sound recipe (the rest got
  // silent clips, with errors in the log; a recipe that makes no sound warns when synthesised).
  int LoadFolder(const std::filesystem::path& folder, Synthesis when = Synthesis::Now);
  // Synthesises one recipe under `name`; `source` names it in messages. Always returns a clip
  // (a silent one when the recipe is broken).
  ClipPtr AddRecipe(const std::string& name, std::string_view json, std::string_view source);
  void Add(ClipPtr clip);

  // The clip of that name. An unknown name logs a warning (once per name) and gets a short silent
  // clip, so a caller always has something to play.
  ClipPtr Get(std::string_view name);
  // The clip of that name, or null; logs nothing.
  ClipPtr Find(std::string_view name) const;
  // Every clip name, sorted.
  std::vector<std::string> names() const;
  void Clear();
  // Forgets the silent stand-ins handed out for unknown names, so each is warned about again.
  void ForgetMissing() { missing_.clear(); }

 private:
  // Thread-safe: touches no library state.
  static ClipPtr Synthesise(const std::string& name, std::string_view json, std::string_view source, Synthesis when,
                            bool& ok);

  std::map<std::string, ClipPtr, std::less<>> clips_;
  std::map<std::string, ClipPtr, std::less<>> missing_;  // silent stand-ins handed out by Get
};

}  // namespace ink
