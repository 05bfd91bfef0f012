#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace ink {

class SkeletonData;

// Reads skeleton files (assets/skeletons/*.json):
//
//   {"bones": [{"name", "parent", "length", "x", "y", "rotation", "scaleX", "scaleY"}, ...],
//    "slots": [{"name", "bone", "attachment", "color": "#rrggbbaa"}, ...],          (draw order)
//    "skins": {"default": {"attachments": {SLOT: {NAME: ATTACHMENT}}, "colors": {SLOT: "#..."}},
//              "skin_1": {...}},
//    "animations": {NAME: {"duration", "bones": {BONE: {"rotate": [{"time", "angle", "curve"}],
//                                                      "translate": [{"time", "x", "y", "curve"}],
//                                                      "scale": [{"time", "x", "y", "curve"}]}},
//                          "slots": {SLOT: {"color": [{"time", "color", "curve"}],
//                                           "attachment": [{"time", "name"}]}}}}}
//
// An ATTACHMENT is {"type": line | circle | ellipse | polygon | sprite, "x", "y", "rotation",
// "scaleX", "scaleY", "points": [[x, y], ...], "closed", "radius", "radiusX", "radiusY", "width",
// "fill", "stroke", "sprite", "size": [w, h]}. A "curve" is "linear" (the default), "stepped" or
// [cx1, cy1, cx2, cy2]. Bones list parents first; angles are degrees, lengths skeleton units.
class SkeletonJson {
 public:
  // The skeleton in `json`, named `name`. On a fault logs an error naming `source` and the field
  // (such as "animations.idle.bones.head.rotate[2].time") and returns null.
  static std::shared_ptr<const SkeletonData> Read(std::string_view json, const std::string& name, std::string_view source);
  // Reads a file; the skeleton is named after the file without ".json".
  static std::shared_ptr<const SkeletonData> ReadFile(const std::filesystem::path& file);
};

}  // namespace ink
