/*
 * Keeps one process-wide table of sprites, filled from JSON files the first time Find is called.
 * LoadFolder hands each file to LoadFile, which validates it through Reader and ReadShape, and
 * passes the good ones to Add; a bad file is logged and the rest still load. Inside the parser
 * errors travel as exceptions, and LoadFile turns them into an empty result with a message. Add
 * and Clear destroy sprites that others may point to, so both raise the generation, which holders
 * of a pointer must compare before using it.
 */
#include "engine/render/SpriteLibrary.h"

#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/TextFile.h"
#include "engine/geometry/EarClipper.h"

namespace ink {

namespace {

using nlohmann::json;

struct Library {
  // The transparent comparator lets Find search with a string_view without building a string. Each
  // sprite has its own allocation, so adding other names does not move it.
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
  std::set<std::string, std::less<>> reportedMissing;
  bool folderRead = false;
  int generation = 0;
};

// The table is built on the first call, so it does not depend on the order in which static objects
// are initialised.
Library& Lib() {
  static Library library;
  return library;
}

// Reads the fields of one sprite file, throwing a message that names the bad field.
struct Reader {
  // The prefix of each message: the file, and for a shape also its index and type.
  std::string where;

  [[noreturn]] void Fail(const std::string& field, const std::string& expected) const {
    throw std::runtime_error(fmt::format("{}: field '{}' {}", where, field, expected));
  }
  Vector2 Point(const json& j, const std::string& field) const {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) Fail(field, "must be [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
  }
  Vector2 PointField(const json& obj, const std::string& field) const {
    if (!obj.contains(field)) Fail(field, "is missing");
    return Point(obj[field], field);
  }
  // An absent field gives the fallback unless it is required; a field that is present with the
  // wrong type fails either way.
  float Number(const json& obj, const std::string& field, float fallback, bool required = false) const {
    if (!obj.contains(field)) {
      if (required) Fail(field, "is missing");
      return fallback;
    }
    if (!obj[field].is_number()) Fail(field, "must be a number");
    return obj[field].get<float>();
  }
  // An absent colour reads as clear, which leaves that part of the shape undrawn, while a
  // malformed one refuses the file.
  Color ColorField(const json& obj, const std::string& field) const {
    if (!obj.contains(field)) return Color::clear();
    auto c = obj[field].is_string() ? Color::FromHex(obj[field].get<std::string>()) : std::nullopt;
    if (!c) Fail(field, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return *c;
  }
  std::vector<Vector2> Points(const json& obj, size_t minimum) const {
    if (!obj.contains("points") || !obj["points"].is_array() || obj["points"].size() < minimum) {
      Fail("points", fmt::format("must be a list of at least {} [x, y] points", minimum));
    }
    std::vector<Vector2> out;
    for (const json& p : obj["points"]) out.push_back(Point(p, "points"));
    return out;
  }
};

// Builds one shape from its JSON object. The Reader made here extends the file's prefix, so an
// error reads like "sprite file coin.json shape 2 (circle): field 'radius' is missing". Any
// failure throws and so refuses the whole file, not just this shape.
SpriteShape ReadShape(const json& j, const Reader& file, size_t index) {
  Reader r{fmt::format("{} shape {}", file.where, index)};
  if (!j.is_object()) r.Fail("shapes", "must hold objects");
  // A missing or non-string type becomes empty and falls through to the last branch, which lists
  // the accepted names.
  std::string type = j.contains("type") && j["type"].is_string() ? j["type"].get<std::string>() : "";
  r.where += " (" + type + ")";
  SpriteShape s;
  s.fill = r.ColorField(j, "fill");
  s.stroke = r.ColorField(j, "stroke");
  s.strokeWidth = r.Number(j, "strokeWidth", 0.0f);
  if (s.strokeWidth < 0.0f) r.Fail("strokeWidth", "must not be negative");
  if (type == "polygon") {
    s.kind = SpriteShape::Kind::Polygon;
    s.points = r.Points(j, 3);
    // Triangulated once here, in sprite units. The indices stay valid under any map, so drawing
    // only has to transform the points.
    EarClipper::Triangulate(s.points, s.triangles);
  } else if (type == "line") {
    s.kind = SpriteShape::Kind::Line;
    // One point is enough: the tessellator strokes a single point as a round dot.
    s.points = r.Points(j, 1);
  } else if (type == "circle") {
    s.kind = SpriteShape::Kind::Circle;
    s.centre = r.PointField(j, "center");
    float radius = r.Number(j, "radius", 0.0f, true);
    // Written as a negated comparison so that NaN is refused too.
    if (!(radius > 0.0f)) r.Fail("radius", "must be above 0");
    s.radii = {radius, radius};
  } else if (type == "ellipse") {
    s.kind = SpriteShape::Kind::Ellipse;
    s.centre = r.PointField(j, "center");
    s.radii = r.PointField(j, "radii");
    if (!(s.radii.x > 0.0f && s.radii.y > 0.0f)) r.Fail("radii", "must both be above 0");
  } else if (type == "rect") {
    s.kind = SpriteShape::Kind::Rect;
    s.rect = Rect::MinMax(r.PointField(j, "min"), r.PointField(j, "max"));
    if (!(s.rect.width > 0.0f && s.rect.height > 0.0f)) r.Fail("max", "must lie above and right of min");
    s.cornerRadius = r.Number(j, "cornerRadius", 0.0f);
  } else {
    r.Fail("type", "must be one of polygon, line, circle, ellipse, rect");
  }
  return s;
}

}  // namespace

// Parses and checks one file without touching the table, so the caller decides whether to Add the
// result. `error` is written only on failure.
std::optional<Sprite> SpriteLibrary::LoadFile(const std::filesystem::path& file, std::string& error) {
  Reader r{"sprite file " + file.string()};
  try {
    std::string unreadable;
    auto text = TextFile::Read(file, unreadable);
    if (!text) throw std::runtime_error(r.where + ": cannot be read (" + unreadable + ")");
    // The last two arguments make the parser throw on bad syntax and accept comments in the file.
    json j = json::parse(*text, nullptr, true, true);
    if (!j.is_object()) r.Fail("(top)", "must be an object");
    Sprite sprite;
    sprite.name = file.stem().string();
    sprite.size = r.PointField(j, "size");
    if (!(sprite.size.x > 0.0f && sprite.size.y > 0.0f)) r.Fail("size", "must both be above 0");
    if (j.contains("pivot")) sprite.pivot = r.Point(j["pivot"], "pivot");
    if (!j.contains("shapes") || !j["shapes"].is_array()) r.Fail("shapes", "must be a list");
    for (size_t i = 0; i < j["shapes"].size(); ++i) sprite.shapes.push_back(ReadShape(j["shapes"][i], r, i));
    return sprite;
  } catch (const json::exception& e) {
    // json::exception derives from std::exception, so this handler has to stand before the general
    // one.
    error = fmt::format("{}: not valid JSON ({})", r.where, e.what());
  } catch (const std::exception& e) {
    error = e.what();
  }
  return std::nullopt;
}

int SpriteLibrary::LoadFolder(const std::filesystem::path& folder) {
  Library& lib = Lib();
  // Set before the folder is checked, so a missing folder is reported once and not again on every
  // Find.
  lib.folderRead = true;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    Log::Error("sprite folder {} not found", folder.string());
    return 0;
  }
  std::vector<std::filesystem::path> files;
  // If the folder cannot be opened, the iterator equals the end iterator and the loop does not
  // run.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the order of loading and of logged errors
  // repeatable.
  std::sort(files.begin(), files.end());
  int added = 0;
  for (const auto& file : files) {
    std::string error;
    if (auto sprite = LoadFile(file, error)) {
      Add(std::move(*sprite));
      ++added;
    } else {
      Log::Error("{}", error);
    }
  }
  return added;
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
  Library& lib = Lib();
  // Reading the folder goes through Add, so a first Find can raise the generation and replace a
  // sprite of the same name added earlier.
  if (!lib.folderRead) LoadFolder(AssetPaths::Resolve("sprites"));
  auto it = lib.sprites.find(name);
  if (it != lib.sprites.end()) return it->second.get();
  // insert reports true only for a name not yet in the set, which limits the warning to one per
  // name.
  if (lib.reportedMissing.insert(std::string(name)).second) {
    Log::Warning("sprite '{}' not found in {}; it draws nothing", name, AssetPaths::Resolve("sprites").string());
  }
  return nullptr;
}

void SpriteLibrary::Add(Sprite sprite) {
  Library& lib = Lib();
  // Copied before the move below, which may leave the sprite's own name empty.
  std::string name = sprite.name;
  lib.sprites[name] = std::make_unique<Sprite>(std::move(sprite));
  // A name that now exists may be reported again if it later goes missing.
  lib.reportedMissing.erase(name);
  ++lib.generation;
}

void SpriteLibrary::Clear() {
  Library& lib = Lib();
  lib.sprites.clear();
  lib.reportedMissing.clear();
  lib.folderRead = false;
  // Raised, not reset to 0, so a holder that cached an older number cannot mistake the emptied
  // table for the one it knew.
  ++lib.generation;
}

int SpriteLibrary::generation() { return Lib().generation; }

}  // namespace ink
