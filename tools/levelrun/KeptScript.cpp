/*
 * Converts one drawn line to and from an automation script on disk. Points and time are written
 * with two decimals, so Canonical rounds a line the same way beforehand, and a line passed through
 * it comes back from Write and Read with the same points. The script holds a duration instead of a
 * speed, and each side derives one from the other through LevelRun::LineLength.
 */
#include "tools/levelrun/KeptScript.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/AssetPaths.h"
#include "engine/platform/AutomationScript.h"

namespace ink {

namespace {
// A number as the script writes it, read back.
float Stored(float value) { return std::strtof(fmt::format("{:.2f}", value).c_str(), nullptr); }
}  // namespace

// The length is taken from the rounded points, and the speed from the rounded time. For example, 5
// units at 12 units a second take 0.4167 s, stored as 0.42, so the line gets about 11.905 units a
// second.
KeptScript::Line KeptScript::Canonical(const std::vector<Vector2>& points, float unitsPerSecond) {
  Line line;
  for (Vector2 p : points) line.points.push_back({Stored(p.x), Stored(p.y)});
  float length = LevelRun::LineLength(line.points);
  float seconds = Stored(length / unitsPerSecond);
  // A line so short that its time rounds to 0.00 keeps Line's default speed, not the one passed
  // in.
  if (seconds > 0.0f && length > 0.0f) line.unitsPerSecond = length / seconds;
  return line;
}

std::filesystem::path KeptScript::Folder() {
  return (AssetPaths::root() / ".." / "tests" / "e2e" / "levels").lexically_normal();
}

std::filesystem::path KeptScript::For(const LevelRun::Target& target) {
  if (target.file.empty()) {
    return Folder() / fmt::format("{}_{}.json", target.mode == GameMode::NORMAL ? "level" : "halloween", target.level);
  }
  std::string name = target.file.stem().string();
  // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
  // hence the cast to unsigned char.
  for (char& c : name) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Folder() / (name + ".json");
}

std::optional<KeptScript::Line> KeptScript::Read(const std::filesystem::path& file, std::string& error) {
  auto script = AutomationScript::Load(file, false, error);
  if (!script) return std::nullopt;
  for (const AutomationAction& action : script->actions) {
    // Drags in other units are passed over, so the result is the first world-space drag.
    if (action.kind != AutomationAction::Kind::Drag || !action.worldSpace) continue;
    Line line{action.points};
    float length = LevelRun::LineLength(line.points);
    if (action.seconds > 0.0f && length > 0.0f) line.unitsPerSecond = length / action.seconds;
    return line;
  }
  error = fmt::format("{} drags no line in world units", file.string());
  return std::nullopt;
}

bool KeptScript::Write(const std::filesystem::path& file, const Line& line, std::string& error) {
  std::string points;
  for (Vector2 p : line.points) points += fmt::format("{}[{:.2f}, {:.2f}]", points.empty() ? "" : ", ", p.x, p.y);
  float seconds = line.unitsPerSecond > 0.0f ? LevelRun::LineLength(line.points) / line.unitsPerSecond : 0.0f;
  std::string text = fmt::format(
      "{{\"actions\": [\n"
      "  {{\"action\": \"wait\", \"seconds\": 5}},\n"
      "  {{\"action\": \"drag\", \"space\": \"world\", \"seconds\": {:.2f}, \"points\": [{}]}},\n"
      "  {{\"action\": \"wait\", \"seconds\": 4.5}},\n"
      "  {{\"action\": \"screenshot\", \"file\": \"play.png\"}},\n"
      "  {{\"action\": \"wait\", \"seconds\": 4.5}},\n"
      "  {{\"action\": \"quit\"}}\n"
      "]}}\n",
      seconds, points);
  // The text goes to a temporary file beside the target and is then renamed over it, so a failed
  // write leaves the old script untouched.
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so an error that appears only then is still caught by the test
    // below.
    out.close();
    if (!out) {
      error = fmt::format("cannot write {}", file.string());
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) error = fmt::format("cannot write {}: {}", file.string(), ec.message());
  return !ec;
}

}  // namespace ink
