#pragma once

#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TempDir.h"

namespace ink::test {

// A fresh saved-data store in a temporary folder for the length of a test.
class PrefsSandbox {
 public:
  PrefsSandbox() { PlayerPrefs::Open(dir_.path()); }
  ~PrefsSandbox() { PlayerPrefs::Close(); }
  PrefsSandbox(const PrefsSandbox&) = delete;
  PrefsSandbox& operator=(const PrefsSandbox&) = delete;

  // Closes and opens the store again, as a restart of the game would.
  void Reopen() {
    PlayerPrefs::Close();
    PlayerPrefs::Open(dir_.path());
  }
  const std::filesystem::path& dir() const { return dir_.path(); }

 private:
  TempDir dir_;
};

}  // namespace ink::test
