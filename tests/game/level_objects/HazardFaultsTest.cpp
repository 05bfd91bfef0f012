/*
 * Fixes the exact messages HazardFaults::Find returns for level objects whose fields leave them
 * unable to work. Each row of the table is a piece of JSON that is wrapped into a level,
 * instantiated, searched and destroyed again. The returned list must equal the expected one in
 * wording, number and order. Rows that expect an empty list guard the other side: objects set up
 * properly must raise nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/level_objects/HazardFaults.h"
#include "tests/game/level_objects/LevelObjectScene.h"

namespace ink {
namespace {

// The base fixture supplies the scene; this one adds the round trip from JSON text to a list of
// faults, leaving the scene ready for the next row.
class HazardFaultsTest : public test::LevelObjectScene {
 protected:
  // The faults of a level made of these objects (a JSON list).
  std::vector<std::string> FaultsOf(const std::string& children) {
    LoadError error;
    // The root is named L, which is why the expected paths begin with 'L/'. The children are
    // pasted in as text, so they must form a complete JSON list or the parse throws.
    auto document = nlohmann::json::parse(R"({"name": "L", "children": )" + children + "}");
    GameObject* root = PrefabLoader::InstantiateJson(document, "Level/Level 3", scene(), {}, error);
    // A fatal assertion cannot be used in a function that returns a value, so a failed load is
    // recorded here and the null root is checked again before it is destroyed.
    EXPECT_NE(root, nullptr) << error.ToString();
    // The search covers the whole scene rather than the new root, and its results are plain
    // strings that outlive the objects they describe.
    std::vector<std::string> faults = HazardFaults::Find(scene());
    // Without this clean-up the faults of one row would turn up again in the next; the step lets
    // the destruction take effect.
    if (root) { scene().Destroy(*root); Step(); };
    return faults;
  }
};

TEST_F(HazardFaultsTest, EachSetUpThatCannotBeMeantIsNamedByObjectAndField) {
  struct Case {
    // The text goes between list brackets, so one row may hold several objects separated by
    // commas, such as a laser and the button that refers to it by id.
    const char* object;
    // The order counts. It follows the search and not the JSON: the platform row writes
    // patrolPoints before contentTrans, yet contentTrans is reported first.
    std::vector<std::string> faults;
  };
  // A row overrides only the fields it tests, and the rest of the template must stay silent. List
  // positions count from 0, so ["l", null] is faulted at [1]. A null marker still counts towards
  // the two a patrol needs: ["p/Point0", null] gets only the message for [1], while ["p/Point0"]
  // alone is told it has 1 marker. A missing clip is set on the AudioSource but reported under the
  // LavaSound that plays it.
  const Case cases[] = {
      {R"({"template": "Templates/Bomb"}, {"id": "l", "template": "Templates/Laser"},
          {"template": "Templates/LaserButton", "components": [{"type": "LaserButtonObject", "objectInteractWhenActive": ["l"]}]})",
       {}},
      {R"({"template": "Templates/Bomb", "components": [{"type": "BombObject", "radiusBomb": 0}]})",
       {"object 'L/Bomb', component BombObject, field radiusBomb: 0 reaches nothing"}},
      {R"({"template": "Templates/Bomb", "components": [{"type": "BombObject", "radiusBomb": 6.5, "countDown": 10}]})",
       {"object 'L/Bomb', component BombObject, field radiusBomb: 6.5 world units, beyond the limit of 6",
        "object 'L/Bomb', component BombObject, field countDown: 10 seconds, beyond the 9 the bomb's face can show"}},
      {R"({"template": "Templates/Bomb", "components": [{"type": "BombObject", "bombRigid": null, "layerBombInteract": []}]})",
       {"object 'L/Bomb', component BombObject, field bombRigid: no body: the bomb never falls",
        "object 'L/Bomb', component BombObject, field layerBombInteract: no layer: the blast harms nothing"}},
      {R"({"template": "Templates/Laser", "components": [{"type": "LaserObject", "laserLine": null, "laserKillMask": 0}]})",
       {"object 'L/Laser', component LaserObject, field laserLine: no beam",
        "object 'L/Laser', component LaserObject, field laserKillMask: no layer: the beam kills nothing"}},
      {R"({"template": "Templates/LaserButton"})",
       {"object 'L/LaserButton', component LaserButtonObject, field objectInteractWhenActive: empty: the button "
        "switches no laser"}},
      {R"({"id": "l", "template": "Templates/Laser"},
          {"template": "Templates/LaserButton", "components": [{"type": "LaserButtonObject", "objectInteractWhenActive": ["l", null]}]})",
       {"object 'L/LaserButton', component LaserButtonObject, field objectInteractWhenActive[1]: points at no laser"}},
      {R"({"template": "Templates/Spider"}, {"template": "Templates/Lava"})", {}},
      {R"({"template": "Templates/Spider", "components": [{"type": "SpiderObject", "netJoint": null, "hitPoint": null}]})",
       {"object 'L/Spider', component SpiderObject, field netJoint: no web: the spider never shoots",
        "object 'L/Spider', component SpiderObject, field hitPoint: no mouth: the spider never looks"}},
      {R"({"template": "Templates/Spider",
           "components": [{"type": "SpiderObject", "radiusEffect": 0, "lineMask": ["Map"], "speed": -1}]})",
       {"object 'L/Spider', component SpiderObject, field radiusEffect: 0 sees nothing",
        "object 'L/Spider', component SpiderObject, field lineMask: without the Line layer: the spider never sees the line",
        "object 'L/Spider', component SpiderObject, field speed: -1: the web never leaves the spider"}},
      {R"({"template": "Templates/Lava", "components": [{"type": "LavaSound", "mainSource": null}]})",
       {"object 'L/Lava', component LavaSound, field mainSource: no player: the lava is silent"}},
      {R"({"template": "Templates/Lava", "components": [{"type": "AudioSource", "clip": null}]})",
       {"object 'L/Lava', component LavaSound, field mainSource: its player has no clip: the lava never loops"}},
      {R"({"template": "Templates/PatrolPlatform"}, {"template": "Templates/Conveyor"}, {"template": "Templates/Fan"},
          {"template": "Templates/Puncher"})",
       {}},
      {R"({"id": "p", "template": "Templates/PatrolPlatform",
          "components": [{"type": "PlatformPatrol", "patrolPoints": ["p/Point0"], "contentTrans": null, "speedMove": 0}]})",
       {"object 'L/PatrolPlatform', component PlatformPatrol, field contentTrans: no body: the platform never moves",
        "object 'L/PatrolPlatform', component PlatformPatrol, field patrolPoints: 1 markers: a patrol needs at least two",
        "object 'L/PatrolPlatform', component PlatformPatrol, field speedMove: 0: the platform never moves"}},
      {R"({"id": "p", "template": "Templates/PatrolPlatform",
          "components": [{"type": "PlatformPatrol", "patrolPoints": ["p/Point0", null]}]})",
       {"object 'L/PatrolPlatform', component PlatformPatrol, field patrolPoints[1]: points at no marker"}},
      {R"({"id": "c", "template": "Templates/Conveyor",
          "components": [{"type": "BangTruyenObject", "bangTruyenSpr": null, "surfaceEffector": ["c/Top"], "force": -2}]})",
       {"object 'L/Conveyor', component BangTruyenObject, field bangTruyenSpr: no belt: the conveyor has no length",
        "object 'L/Conveyor', component BangTruyenObject, field surfaceEffector: needs its two running surfaces, top and "
        "bottom",
        "object 'L/Conveyor', component BangTruyenObject, field force: -2: the belt carries nothing (turn it round with "
        "direction)"}},
      {R"({"template": "Templates/Fan", "components": [{"type": "FanObject", "effector2D": null}]})",
       {"object 'L/Fan', component FanObject, field effector2D: no stream: the fan pushes nothing"}},
      {R"({"template": "Templates/Puncher", "components": [{"type": "PuncherSpringObject", "puncher": null, "force": 0,
          "durationPunch": -1}]})",
       {"object 'L/Puncher', component PuncherSpringObject, field puncher: no head: it punches nothing",
        "object 'L/Puncher', component PuncherSpringObject, field force: 0: the punch throws nothing",
        "object 'L/Puncher', component PuncherSpringObject, field durationPunch: -1 seconds, below 0"}},
  };
  for (const Case& c : cases) {
    // The JSON is printed on failure because the rows have no names, and a failed row does not
    // stop those after it.
    EXPECT_EQ(FaultsOf(std::string("[") + c.object + "]"), c.faults) << c.object;
  }
}

}  // namespace
}  // namespace ink
