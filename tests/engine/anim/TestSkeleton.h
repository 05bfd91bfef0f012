/*
 * Gives the animation tests one small skeleton, written as JSON text and read through SkeletonJson
 * into data that they share. Skins, slots and animations refer to bones, slots and attachments by
 * the names given in the same text, so a renamed entry has to change wherever it is mentioned.
 * With the arm turned 90 degrees at (1, 0) and the hand 2 along it, the hand sits at (1, 2) before
 * an animation moves it.
 */
#pragma once

#include <memory>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonJson.h"

namespace ink::test {

// A small skeleton for the animation tests: a root, an arm pointing up from (1, 0) and a hand at
// its tip; a body, the arm's line and a hat slot that only the "wizard" skin fills.
inline constexpr const char* kTestSkeleton = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 1, "rotation": 90, "length": 2},
    {"name": "hand", "parent": "arm", "x": 2}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "arm", "bone": "arm", "attachment": "arm", "color": "#ff0000ff"},
    {"name": "hat", "bone": "hand", "attachment": "hat"}
  ],
  "skins": {
    "default": {"attachments": {
      "body": {"body": {"type": "circle", "radius": 0.5, "fill": "#ffffffff"}},
      "arm": {"arm": {"type": "line", "points": [[0, 0], [2, 0]], "width": 0.1},
              "fist": {"type": "circle", "x": 2, "radius": 0.2, "fill": "#000000ff"}}
    }},
    "wizard": {
      "attachments": {
        "hat": {"hat": {"type": "polygon", "points": [[-0.3, 0], [0.3, 0], [0, 0.8]], "fill": "#3050c0ff"}},
        "body": {"body": {"type": "ellipse", "radiusX": 0.6, "radiusY": 0.4, "stroke": "#000000ff"}}
      },
      "colors": {"arm": "#00ff00ff"}
    }
  },
  "animations": {
    "wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 40}]}}},
    "eased": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": [0.25, 0.1, 0.25, 1]},
                                           {"time": 1, "angle": 100, "curve": "stepped"},
                                           {"time": 2, "angle": 200}]}}},
    "walk": {"bones": {"root": {"translate": [{"time": 0.5, "x": 0, "y": 0}, {"time": 1.5, "x": 4, "y": -2}],
                                "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 0.5}]},
                       "arm": {"rotate": [{"time": 0, "angle": 10}]}}},
    "raise": {"bones": {"arm": {"rotate": [{"time": 0, "angle": -90}, {"time": 0.5, "angle": -90}]}}},
    "blink": {"slots": {"arm": {"attachment": [{"time": 0, "name": "arm"}, {"time": 0.5, "name": "fist"},
                                               {"time": 0.8, "name": null}],
                                "color": [{"time": 0, "color": "#ff000000"}, {"time": 1, "color": "#ff0000ff"}]}}},
    "still": {"duration": 0.5}
  }
})";

// The text is read on the first call and the result stays in the function's static, which is one
// object for the whole program because the function is inline. Callers share that data and get it
// as const, so a test cannot change it through this pointer and disturb the next one.
inline std::shared_ptr<const SkeletonData> TestSkeletonData() {
  static auto data = SkeletonJson::Read(kTestSkeleton, "tester", "test skeleton");
  return data;
}

}  // namespace ink::test
