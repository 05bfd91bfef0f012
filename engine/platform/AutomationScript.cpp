/*
 * Turns the JSON text of an autoplay script into a checked list of actions, or into one error
 * message. Load reads the file and passes its text to Parse, which calls ReadAction for each list
 * entry; that picks the fields by kind and reads them through an ActionReader. Problems found on
 * the way are thrown as Bad and caught in Parse, so callers get an empty result with `error`
 * filled instead of one of these exceptions.
 */
#include "engine/platform/AutomationScript.h"

#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/TextFile.h"

namespace ink {

namespace {

using nlohmann::json;
using Kind = AutomationAction::Kind;

struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the fields of one action and puts the action's label in front of its errors. It keeps only
// a reference to the JSON, which has to outlive it. On a const json, operator[] with an absent key
// is undefined, so a contains check comes before each lookup.
struct ActionReader {
  const json& j;
  std::string where;

  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const {
    throw Bad(fmt::format("{}: field '{}' {}", where, field, problem));
  }
  float Seconds(bool required, float fallback, bool positive) const {
    if (!j.contains("seconds")) {
      if (required) Fail("seconds", "is missing");
      return fallback;
    }
    if (!j["seconds"].is_number()) Fail("seconds", "must be a number");
    // Read wide: a huge value must be refused, not rounded to infinity and then to no frames.
    double s = j["seconds"].get<double>();
    // `positive` decides whether 0 passes: a wait may last 0 s, a drag may not.
    if (positive ? !(s > 0.0) : !(s >= 0.0)) Fail("seconds", positive ? "must be above 0" : "must not be negative");
    if (!(s <= AutomationScript::kMaxSeconds)) {
      Fail("seconds", fmt::format("must be at most {} (an hour)", AutomationScript::kMaxSeconds));
    }
    return static_cast<float>(s);
  }
  Vector2 Point(const json& p, std::string_view field) const {
    // is_number comes first because get<double> throws on other types, and Parse would report that
    // as broken JSON. The limit keeps a value such as 1e39, beyond the largest float of about
    // 3.4e38, from reaching the conversion below.
    auto coordinate = [](const json& v) {
      return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
    };
    if (!p.is_array() || p.size() != 2 || !coordinate(p[0]) || !coordinate(p[1])) {
      Fail(field, "must hold [x, y] pairs of finite numbers");
    }
    return {p[0].get<float>(), p[1].get<float>()};
  }
  std::string Text(std::string_view field) const {
    std::string key(field);
    if (!j.contains(key)) Fail(field, "is missing");
    if (!j[key].is_string() || j[key].get<std::string>().empty()) Fail(field, "must be a non-empty text");
    return j[key].get<std::string>();
  }
  bool WorldSpace() const {
    if (!j.contains("space")) return false;
    // A value that is not a text equals neither word and ends in Fail, which does not return, so
    // no return is needed after it.
    if (j["space"] == "world") return true;
    if (j["space"] == "canvas") return false;
    Fail("space", "must be \"canvas\" or \"world\"");
  }
  // Refuses a field the action does not know, so a misspelt optional one is not silently ignored.
  // ReadAction calls it before reading the action's own fields: {"action": "wait", "second": 4} is
  // told that 'second' is not known, not that 'seconds' is missing.
  void OnlyFields(std::initializer_list<const char*> allowed) const {
    std::set<std::string> ok(allowed.begin(), allowed.end());
    ok.insert("action");
    for (const auto& [key, value] : j.items()) {
      if (!ok.count(key)) Fail(key, "is not known for this action");
    }
  }
};

AutomationAction ReadAction(const json& j, int index, bool pressAvailable) {
  if (!j.is_object()) throw Bad(fmt::format("action {}: must be an object", index));
  // A missing or non-text action becomes the empty kind, which shows as "?" in messages and ends
  // in the last branch.
  std::string kind = j.contains("action") && j["action"].is_string() ? j["action"].get<std::string>() : "";
  ActionReader r{j, fmt::format("action {} ({})", index, kind.empty() ? "?" : kind)};
  AutomationAction a;
  a.index = index;
  if (kind == "wait") {
    r.OnlyFields({"seconds"});
    a.kind = Kind::Wait;
    a.seconds = r.Seconds(true, 0.0f, false);
  } else if (kind == "drag") {
    r.OnlyFields({"points", "seconds", "space", "hold"});
    a.kind = Kind::Drag;
    if (!j.contains("points") || !j["points"].is_array() || j["points"].empty()) {
      r.Fail("points", "must be a list of at least one [x, y] point");
    }
    for (const json& p : j["points"]) a.points.push_back(r.Point(p, "points"));
    a.seconds = r.Seconds(false, 0.5f, true);
    a.worldSpace = r.WorldSpace();
    if (j.contains("hold")) {
      if (!j["hold"].is_boolean()) r.Fail("hold", "must be true or false");
      a.hold = j["hold"].get<bool>();
    }
  } else if (kind == "tap") {
    r.OnlyFields({"at", "space"});
    a.kind = Kind::Tap;
    if (!j.contains("at")) r.Fail("at", "is missing");
    a.points.push_back(r.Point(j["at"], "at"));
    a.worldSpace = r.WorldSpace();
  } else if (kind == "press") {
    r.OnlyFields({"name"});
    a.kind = Kind::Press;
    a.name = r.Text("name");
    // Refused while reading, so such a script fails before its first action plays.
    if (!pressAvailable) r.Fail("name", "cannot be pressed: this build has no UI to press");
  } else if (kind == "screenshot") {
    r.OnlyFields({"file"});
    a.kind = Kind::Screenshot;
    a.file = r.Text("file");
  } else if (kind == "quit") {
    r.OnlyFields({});
    a.kind = Kind::Quit;
  } else {
    r.Fail("action", "must be one of wait, drag, tap, press, screenshot, quit");
  }
  return a;
}

}  // namespace

// Gives the same words that ReadAction accepts, so log messages match the script; "?" is left for
// a value outside the enum.
const char* ToString(AutomationAction::Kind kind) {
  switch (kind) {
    case Kind::Wait: return "wait";
    case Kind::Drag: return "drag";
    case Kind::Tap: return "tap";
    case Kind::Press: return "press";
    case Kind::Screenshot: return "screenshot";
    case Kind::Quit: return "quit";
  }
  return "?";
}

std::optional<AutomationScript> AutomationScript::Parse(std::string_view text, bool pressAvailable,
                                                        std::string& error) {
  try {
    json j = json::parse(text);
    if (!j.is_object() || !j.contains("actions") || !j["actions"].is_array()) {
      throw Bad("the script must be an object with a list \"actions\"");
    }
    AutomationScript script;
    int index = 0;
    // The first bad action throws out of the loop, so the script is dropped whole and `error`
    // tells of that one only.
    for (const json& action : j["actions"]) script.actions.push_back(ReadAction(action, index++, pressAvailable));
    return script;
  } catch (const json::exception& e) {
    error = fmt::format("not valid JSON ({})", e.what());
  } catch (const Bad& e) {
    error = e.what();
  }
  return std::nullopt;
}

std::optional<AutomationScript> AutomationScript::Load(const std::filesystem::path& file, bool pressAvailable,
                                                       std::string& error) {
  auto text = TextFile::Read(file, error);
  if (!text) {
    // `error` is both input and result: format builds the new text, with the old message inside,
    // before the assignment replaces it.
    error = fmt::format("autoplay script {}: cannot be read ({})", file.string(), error);
    return std::nullopt;
  }
  auto script = Parse(*text, pressAvailable, error);
  if (!script) error = fmt::format("autoplay script {}: {}", file.string(), error);
  return script;
}

}  // namespace ink
