// cliptool: synthesises the game's sounds from their recipes and writes or describes them.
//
//   cliptool export DIR [--sounds FOLDER]   writes every clip as DIR/NAME.wav
//   cliptool list [--sounds FOLDER]         prints each clip's length, peak, DC offset and loop join
//
// Exit codes: 0 done, 1 a recipe that failed or a clip not written, 2 a bad command line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/platform/CommandLine.h"

namespace {

// Turns a command line into a Request, loads the recipes into the shared clip library, then either
// writes the clips as WAV files or prints measurements of them. Flags ties the options to the
// Request's fields, and the same list serves both parsing and the help text. main checks the
// command and its operands before it loads anything, so a bad command line costs no synthesis.
// Failures go to standard error, results and requested help to standard output.
struct Request {
  std::vector<std::string> operands;
  std::filesystem::path sounds = INK_DEFAULT_SOUNDS_DIR;
  bool help = false;
};

// The flags refer to r and write into it while parsing, so r must outlive the returned list.
std::vector<ink::CommandLine::Flag> Flags(Request& r) {
  return {ink::CommandLine::Path("--sounds", "FOLDER", "read the recipes from FOLDER (default: the game's)", r.sounds),
          {"--help", "", "print this help and exit", [&r](const std::string&) { return r.help = true; }}};
}

std::string UsageText() {
  // Flags needs a Request to refer to even when just the help text is wanted.
  Request unused;
  return "usage: cliptool export DIR [--sounds FOLDER]   write every clip as DIR/NAME.wav\n"
         "       cliptool list [--sounds FOLDER]         print length, peak (dBFS), DC offset of each clip\n"
         "options:\n" +
         ink::CommandLine::Help(Flags(unused));
}

// Returns the exit code for a bad command line, so that main can report and leave in one
// statement.
int Refuse(const std::string& message) {
  std::fprintf(stderr, "cliptool: %s\n", message.c_str());
  return 2;
}

// Writes every clip, stopping at the first that cannot be written (its error is logged).
bool Export(ink::ClipLibrary& library, const std::filesystem::path& outDir) {
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  // The error code is tested and not the return value, because create_directories also returns
  // false when the folder already exists, which is fine here.
  if (ec) {
    std::fprintf(stderr, "cliptool: cannot make the folder %s: %s\n", outDir.string().c_str(), ec.message().c_str());
    return false;
  }
  auto names = library.names();
  for (const auto& name : names) {
    if (!ink::WavFile::Write(*library.Find(name), outDir / (name + ".wav"))) return false;
  }
  std::printf("cliptool: wrote %zu clips to %s\n", names.size(), outDir.string().c_str());
  return true;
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
  // At least 1, so a clip without samples gives 0 / 1 and not a division by zero.
  double n = std::max<size_t>(1, s.size());
  // Full scale, 1.0, is 0 dB and 0.5 is about -6.0 dB. Silence has no finite logarithm, so it
  // prints as -999.
  auto db = [](double v) { return v > 0 ? 20.0 * std::log10(v) : -999.0; };
  // The edges are the first and last samples; a clip that loops jumps from the second value back
  // to the first.
  std::printf("%-22s %6.3f s  peak %6.1f dBFS  rms %6.1f dBFS  dc %+.5f  edges %.4f %.4f\n", clip.name().c_str(),
              clip.length(), db(peak), db(std::sqrt(squares / n)), sum / n, s.empty() ? 0.0f : s.front(),
              s.empty() ? 0.0f : s.back());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fputs(UsageText().c_str(), stderr);
    return 2;
  }
  std::string command = args[0];
  args.erase(args.begin());
  Request request;
  std::string error;
  // As the first word, --help stands where the command would and never reaches the parser. After a
  // command it is parsed as a flag, and it is acted on before the command's name is checked.
  if (command == "--help") {
    request.help = true;
  } else if (!ink::CommandLine::Parse(args, Flags(request), &request.operands, error)) {
    return Refuse(error);
  }
  if (request.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (command != "export" && command != "list") {
    return Refuse(fmt::format("unknown command '{}' (see --help)", command));
  }
  size_t wanted = command == "export" ? 1 : 0;
  if (request.operands.size() != wanted) {
    return Refuse(command == "export" ? "export takes one folder: cliptool export DIR" : "list takes no folder");
  }

  auto& library = ink::ClipLibrary::Shared();
  int made = library.LoadFolder(request.sounds);
  auto names = library.names();
  if (names.empty()) {
    std::fprintf(stderr, "cliptool: no recipes in %s\n", request.sounds.string().c_str());
    return 1;
  }
  bool ok = made == static_cast<int>(names.size());
  if (command == "list") {
    for (const auto& name : names) PrintStats(*library.Find(name));
  } else if (!Export(library, request.operands[0])) {
    return 1;
  }
  // With 10 names and 8 made, this reports 2 failed recipes and the exit code is 1, even though
  // the command itself went through.
  if (!ok) std::fprintf(stderr, "cliptool: %zu recipe(s) failed; see the messages above\n", names.size() - made);
  return ok ? 0 : 1;
}
