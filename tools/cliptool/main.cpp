// cliptool: synthesises the game's sounds from their recipes and writes or describes them.
//
//   cliptool export DIR [--sounds FOLDER]   writes every clip as DIR/NAME.wav
//   cliptool list [--sounds FOLDER]         prints each clip's length, peak, DC offset and loop join
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace {

int Usage() {
  std::fputs(
      "usage: cliptool export DIR [--sounds FOLDER]   write every clip as DIR/NAME.wav\n"
      "       cliptool list [--sounds FOLDER]         print length, peak (dBFS), DC offset of each clip\n",
      stderr);
  return 2;
}

void PrintStats(const ink::AudioClip& clip) {
  auto s = clip.samples();
  float peak = 0.0f;
  double sum = 0.0, squares = 0.0;
  for (float v : s) {
    peak = std::max(peak, std::fabs(v));
    sum += v;
    squares += static_cast<double>(v) * v;
  }
  double n = std::max<size_t>(1, s.size());
  auto db = [](double v) { return v > 0 ? 20.0 * std::log10(v) : -999.0; };
  std::printf("%-22s %6.3f s  peak %6.1f dBFS  rms %6.1f dBFS  dc %+.5f  edges %.4f %.4f\n", clip.name().c_str(),
              clip.length(), db(peak), db(std::sqrt(squares / n)), sum / n, s.empty() ? 0.0f : s.front(),
              s.empty() ? 0.0f : s.back());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  std::string command = args[0];
  std::filesystem::path sounds = INK_DEFAULT_SOUNDS_DIR;
  std::filesystem::path outDir;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--sounds" && i + 1 < args.size()) {
      sounds = args[++i];
    } else if (command == "export" && outDir.empty()) {
      outDir = args[i];
    } else {
      return Usage();
    }
  }
  if (command != "export" && command != "list") return Usage();
  if (command == "export" && outDir.empty()) return Usage();

  auto& library = ink::ClipLibrary::Shared();
  int made = library.LoadFolder(sounds);
  auto names = library.names();
  if (names.empty()) {
    std::fprintf(stderr, "cliptool: no recipes in %s\n", sounds.string().c_str());
    return 1;
  }
  bool ok = made == static_cast<int>(names.size());
  if (command == "list") {
    for (const auto& name : names) PrintStats(*library.Find(name));
  } else {
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    for (const auto& name : names) {
      auto path = outDir / (name + ".wav");
      ok = ink::WavFile::Write(*library.Find(name), path) && ok;
    }
    std::printf("cliptool: wrote %zu clips to %s\n", names.size(), outDir.string().c_str());
  }
  if (made != static_cast<int>(names.size())) {
    std::fprintf(stderr, "cliptool: %zu recipe(s) failed; see the messages above\n", names.size() - made);
  }
  return ok ? 0 : 1;
}
