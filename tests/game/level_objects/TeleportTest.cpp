/*
 * Checks teleports at three levels: single travellers sent from one end to the other, bees that
 * choose a teleport as a detour when walled off, and whole small levels played to their end. Most
 * tests build on kPair, two ends that send to each other. Each end keeps a short-lived list of
 * what it has just sent, which stops the partner from sending a traveller straight back.
 * Joint-pinned bodies and the drawn line are left alone. The last test covers the fault report for
 * badly linked ends.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "game/drawing/LineDraw.h"
#include "engine/pathfinding/Seeker.h"
#include "game/level_objects/HazardFaults.h"
#include "game/level_objects/TeleportObject.h"
#include "tests/game/actors/ActorScene.h"
#include "tests/support/Process.h"

namespace ink {
namespace {

const std::filesystem::path kLevels = "tests/game/level_objects/levels";

// The path is taken from the source directory, so the working directory does not matter. A missing
// file leaves the stream unreadable and parse throws, which stops the test there.
nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(test::SourceDir() / kLevels / file);
  return nlohmann::json::parse(in);
}

// The world points of a script's drag.
std::vector<Vector2> LineOf(const std::string& script) {
  std::vector<Vector2> points;
  nlohmann::json doc = ReadJson("scripts/" + script);
  // Points of several drags would be joined in order into one line; actions of other kinds are
  // skipped.
  for (const auto& action : doc["actions"]) {
    if (action["action"] != "drag") continue;
    for (const auto& p : action["points"]) points.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  return points;
}

// The end A at (-2, 2) and the end B at (2, -2), each sending to the other.
constexpr const char* kPair =
    R"({"id": "a", "name": "A", "template": "Templates/Teleport", "position": [-2, 2],
        "components": [{"type": "TeleportObject", "nextTeleport": "b"}]},
       {"id": "b", "name": "B", "template": "Templates/Teleport", "position": [2, -2],
        "components": [{"type": "TeleportObject", "nextTeleport": "a"}]})";

class TeleportTest : public test::ActorScene {
 protected:
  // An unknown name is reported as a failure, but some teleport is still returned so that the
  // caller has a valid reference and the test can run on.
  TeleportObject& End(std::string_view name) {
    for (TeleportObject* t : scene().FindObjectsOfType<TeleportObject>()) {
      if (t->gameObject().name() == name) return *t;
    }
    ADD_FAILURE() << "no teleport " << name;
    return *scene().FindObjectOfType<TeleportObject>();
  }
  // Whether the traveller has been moved to B.
  static bool AtB(const Rigidbody2D& body) { return Vector2::Distance(body.position(), {2, -2}) < 0.3f; }
  // Counts across the clips recorded so far, so a test that loops must let earlier sounds end
  // first.
  int TeleportSounds() {
    std::vector<std::string> clips = GameplayClips();
    return static_cast<int>(std::count(clips.begin(), clips.end(), "teleportSound"));
  }
};

TEST_F(TeleportTest, ACharacterABeeAndAStoneComeOutOfThePartnerWithTheirVelocityAndDoNotBounceBack) {
  for (const char* traveller : {"Templates/Wumble", "Templates/Bee", "Templates/Stone"}) {
    SCOPED_TRACE(traveller);
    // kPair goes in as an argument, not as part of the format, so its single braces are left
    // alone. The traveller starts level with A and 2.5 to its left, half a second away at speed 5.
    Level(fmt::format(R"([{}, {{"id": "t", "name": "Traveller", "template": "{}", "position": [-4.5, 2]}}])", kPair,
                      traveller));
    Play();
    GameObject& t = *scene().Find("Traveller");
    Rigidbody2D& body = *t.GetComponent<Rigidbody2D>();
    // The three templates differ in body type and gravity; making each dynamic and weightless
    // sends them all level into A in the same way.
    body.SetBodyType(RigidbodyType2D::Dynamic);
    body.SetGravityScale(0.0f);
    body.SetVelocity({5, 0});
    // Holds the velocity of the last frame before arrival, because the predicate returns before
    // updating it once the body is at B. The comparison below therefore spans a single frame, and
    // drag over the flight to A does not blur it.
    Vector2 before;
    ASSERT_TRUE(StepUntil([&] {
      if (AtB(body)) return true;
      before = body.velocity();
      return false;
    }, 1.0f)) << "it went into A and out of B";
    EXPECT_GT(before.x, 1.0f);
    EXPECT_LT(Vector2::Distance(body.velocity(), before), 0.05f * before.x) << "only its drag slows it";
    Step(3);
    EXPECT_EQ(TeleportSounds(), 2) << "heard leaving and arriving";
    // The sending end keeps the list, by instance id, and the traveller must be in it once only.
    EXPECT_EQ(End("A").listObjJustGoThrough, std::vector<int>{t.GetInstanceID()});
    // Longer than the 0.3 s a traveller stays listed, so the list must be empty again while the
    // body is well clear of B.
    StepSeconds(0.6f);
    EXPECT_GT(body.position().x, 2.5f) << "flown on from B, not sent back to A";
    EXPECT_NEAR(body.position().y, -2.0f, 0.05f);
    EXPECT_TRUE(End("A").listObjJustGoThrough.empty()) << "listed for a moment only";
    // Only a traveller with EnemyMovement carries this flag; for the others the lookup gives null
    // and the check is skipped.
    if (auto* bee = t.GetComponent<EnemyMovement>()) {
      EXPECT_TRUE(bee->isGoHoleBlack);
    }
    scene().Destroy(game->current->gameObject());
    // The next traveller counts its sounds from none, so these have to finish first.
    StepSeconds(1.5f);  // the sounds end
  }
}

// A plank pinned to the world whose end hangs into A stays on its pin: sending it to B would tear
// it from its joint, which then drags it back through the level.
TEST_F(TeleportTest, ABodyPinnedByAJointStaysOnItsPin) {
  // The plank is 2.4 long and centred at y 3.2, so it reaches from 4.4, where the anchor at local
  // (0, 1.2) pins it, down to 2.0, the height of A's centre.
  Level(std::string("[") + kPair + R"(, {"name": "Plank", "position": [-2, 3.2], "components": [
      {"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.3, 2.4]},
      {"type": "HingeJoint2D", "anchor": [0, 1.2]}]}])");
  Play();
  Rigidbody2D& plank = *scene().Find("Plank")->GetComponent<Rigidbody2D>();
  StepSeconds(0.5f);
  EXPECT_LT(Vector2::Distance(plank.position(), {-2, 3.2f}), 0.3f);
  EXPECT_TRUE(End("A").listObjJustGoThrough.empty());
  EXPECT_EQ(TeleportSounds(), 0);
}

TEST_F(TeleportTest, TheLinePassesThroughUntouched) {
  Level(std::string("[") + kPair + "]");
  // Drawn at A's height from x -3.2 to -0.8, so A at x -2 lies in the middle of it.
  DrawLine({{-3.2f, 2.0f}, {-0.8f, 2.0f}});
  ASSERT_TRUE(drawer->currentLine);
  Transform& line = drawer->currentLine->transform();
  Vector3 last = line.position();
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    // Checked on every frame, since a line sent to B and back would look untouched at the end. A
    // jump between the ends is about 5.66 units, far over the 0.3 allowed.
    ASSERT_LT(Vector3::Distance(line.position(), last), 0.3f) << "frame " << frame;
    last = line.position();
  }
  EXPECT_TRUE(End("A").listObjJustGoThrough.empty());
  EXPECT_EQ(TeleportSounds(), 0);
}

TEST_F(TeleportTest, ATravellerReenteringThePartnerIsSentBackOnlyOnceItsMomentHasPassed) {
  Level(std::string("[") + kPair + R"(, {"name": "Ball", "position": [-6, 6],
          "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.2}]}])");
  Rigidbody2D& ball = *scene().Find("Ball")->GetComponent<Rigidbody2D>();
  // Out and in again, drifting, as a traveller does (a body at rest sleeps and meets nothing).
  auto enter = [&](Vector2 at) {
    // Parked far from both ends and stepped first, so that the move to `at` is a new entry even
    // when the ball was already inside that end.
    ball.transform().SetPosition({-6, 6});
    ball.SetVelocity({0.1f, 0});
    Step(2);
    ball.transform().SetPosition(at);
    ball.SetVelocity({0.1f, 0});
    Step(2);
  };
  auto at = [&](Vector2 p) { return Vector2::Distance(ball.transform().position().xy(), p) < 0.3f; };
  enter({-2, 2});  // before play too
  ASSERT_TRUE(at({2, -2})) << "sent from A to B";
  // B finds the ball still on A's list and keeps it. The helper takes only four steps, so the
  // listing has not yet run out.
  enter({2, -2});
  EXPECT_TRUE(at({2, -2})) << "back into B within 0.3 s of leaving A: it has just come from there";
  // Once this has passed A no longer lists the ball, and the same entry into B sends it on.
  StepSeconds(TeleportObject::JUST_GONE_THROUGH);
  enter({2, -2});
  EXPECT_TRUE(at({-2, 2})) << "sent back to A";
}

TEST_F(TeleportTest, AnExitOnlyEndReceivesAndSendsNothing) {
  // X is given no nextTeleport, so it can receive but has nowhere to send.
  Level(R"([{"id": "a", "name": "A", "template": "Templates/Teleport", "position": [-2, 2],
             "components": [{"type": "TeleportObject", "nextTeleport": "x"}]},
            {"id": "x", "name": "X", "template": "Templates/TeleportExit", "position": [2, -2]},
            {"name": "Stone", "template": "Templates/Stone", "position": [-4.5, 2]}])");
  Play();
  LogCapture log;
  Rigidbody2D& stone = *scene().Find("Stone")->GetComponent<Rigidbody2D>();
  stone.SetGravityScale(0.0f);
  stone.SetVelocity({5, 0});
  ASSERT_TRUE(StepUntil([&] { return AtB(stone); }, 1.0f));
  StepSeconds(0.5f);
  // That is 2 + 2.75 = 4.75, give or take 0.25, so the stone must keep nearly all of its speed of
  // 5 through the exit.
  EXPECT_NEAR(stone.position().x, 2.0f + 5.0f * 0.55f, 0.25f) << "it flies on out of the exit";
  // The whole list is compared, so the message must come exactly once for one arrival.
  EXPECT_EQ(log.texts(LogLevel::Info), std::vector<std::string>{"This is one way teleport"});
  EXPECT_TRUE(End("X").listObjJustGoThrough.empty());
}

TEST_F(TeleportTest, TheLevelDrawsAmongTheTeleportsReachableFromWhereTheBeeIs) {
  nlohmann::json children = ReadJson("teleport.json")["children"];
  // Added to the file's two ends, this gives two in the open and one, Inside, in the pen.
  children.push_back(R"({"name": "Third", "template": "Templates/TeleportExit", "position": [3.6, 2.6]})"_json);
  LevelManager& level = Level(children.dump());
  ASSERT_EQ(level.teleportObjects.size(), 3u);
  // Reachability is judged on the pathfinding graph, which must match the walls of the level just
  // built.
  game->RescanGraph();
  Transform& inside = End("Inside").transform();
  std::map<const Transform*, int> outside;
  // With two equally likely ends 400 draws give about 200 each, with a standard deviation of 10,
  // so the limit of 150 below is five deviations off and chance will hardly ever fail it.
  for (int i = 0; i < 400; ++i) ++outside[level.GetTeleportAvailable({0, 6})];
  ASSERT_EQ(outside.size(), 2u) << "the two in the open, never the one in the closed pen";
  EXPECT_EQ(outside.count(&inside), 0u);
  for (const auto& [end, n] : outside) EXPECT_GT(n, 150) << "each with an equal chance";
  // This point is inside the pen, where the choice is reversed: only the end in there can be
  // reached.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(level.GetTeleportAvailable({1.0f, -3.0f}), &inside);
  // A level without teleports offers none.
  EXPECT_EQ(Level(std::string("[") + kGroundAndCharacter + "]").GetTeleportAvailable({0, 0}), nullptr);
}

// The small levels played with the lines of their designers'-mode scripts. In the pen level the
// bees reach the character only through the teleport, and a roof inside the pen saves it; in the
// exit level a big stone drops through to the exit-only end over the character.
struct LevelCase {
  const char* name;
  const char* level;
  bool teleports;      // false: the level with its Teleport ends taken out
  const char* script;  // the line drawn
  int death;           // the reason reported, 0 for a win
  // Whether bees took the detour through a teleport; unset where it does not matter.
  std::optional<bool> detour;
};

// GoogleTest finds this by its name and argument type and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

// Takes over the helpers of TeleportTest; the tests written for that class are not run again for
// each parameter.
class TeleportLevelsTest : public TeleportTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(TeleportLevelsTest, PlaysOutAsDesigned) {
  const LevelCase& c = GetParam();
  nlohmann::json level = ReadJson(c.level);
  nlohmann::json children = nlohmann::json::array();
  for (const nlohmann::json& o : level["children"]) {
    // Matches the template name exactly, so exit-only ends stay in. Objects without a template
    // count as "" and are kept too.
    if (c.teleports || o.value("template", "") != "Templates/Teleport") children.push_back(o);
  }
  Level(children.dump());
  DrawLine(LineOf(c.script));
  ASSERT_TRUE(StepUntil([&] { return game->State() == STATE::ENDGAME; }, 6.5f));
  EXPECT_EQ(game->isFinishGame, c.death == 0);
  if (c.death != 0) {
    // Asserted before the event list is read: with no event at all, back() on an empty list would
    // be undefined. The death must also be the newest event for the next check to hold.
    ASSERT_EQ(EventCount("Level_Die_1"), 1);
    EXPECT_EQ(sdk().analytics().events().back()["params"]["pDIE"], c.death);
  }
  // Unset means the case makes no claim about the detour; a set false is still checked.
  if (c.detour) {
    bool through = false;
    // One bee that went through is enough to count as a detour.
    for (int i = 0; i < Hive().numberOfEnemies; ++i) through = through || Bee(i).isGoHoleBlack;
    EXPECT_EQ(through, *c.detour);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TeleportLevelsTest,
    ::testing::Values(LevelCase{"PenStung", "teleport.json", true, "teleport_lose.json", static_cast<int>(DieReason::Bee), true},
                      LevelCase{"PenWithoutTeleports", "teleport.json", false, "teleport_lose.json", 0, false},
                      LevelCase{"PenRoofInside", "teleport.json", true, "teleport_win.json", 0, true},
                      LevelCase{"ExitStoneCrushes", "teleport_exit.json", true, "teleport_exit_lose.json",
                                static_cast<int>(DieReason::Stone), std::nullopt},
                      LevelCase{"ExitRoofTakesTheStone", "teleport_exit.json", true, "teleport_exit_win.json", 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The character in a closed pen without an end inside it, and the pair in the open.
class TeleportDetourTest : public TeleportTest {
 protected:
  void SetUp() override {
    TeleportTest::SetUp();
    // The pen is a single outline of two legs and a roof, 0.4 thick, standing on the ground at y
    // -4. Inside it spans x -5.1 to -1.9 and goes up to y -1.4, so both A and B lie outside and no
    // path leads to the character.
    Level(std::string("[") + kGround + R"(,
      {"name": "Pen", "tag": "Map", "layer": "Map", "position": [-3.5, -4],
       "components": [{"type": "PolygonCollider2D", "paths": [[[-2, 0], [-1.6, 0], [-1.6, 2.6], [1.6, 2.6], [1.6, 0],
                                                                 [2, 0], [2, 3], [-2, 3]]]}]},
      {"template": "Templates/Wumble", "position": [-3.5, -3.4]},
      {"template": "Templates/Hive", "position": [3.8, 7.0], "scale": [-1, 1],
       "components": [{"type": "EnemiesSpawn", "numberOfEnemies": 3}]}, )" + kPair + "]");
    Play();
  }
  // Either end will do, because the level draws among those the bee can reach.
  bool AimsAtTeleport(const EnemyMovement& bee) {
    const Transform* aim = bee.target.get();
    return aim == &End("A").transform() || aim == &End("B").transform();
  }
};

TEST_F(TeleportDetourTest, AWalledOffBeeAimsAtATeleportUntilItHasBeenThroughOne) {
  StepSeconds(0.5f);
  for (int i = 0; i < 3; ++i) {
    EnemyMovement& bee = Bee(i);
    for (bool through : {false, true}) {
      // The flag is set by hand, so the choice of target is tested without flying the bee through.
      bee.isGoHoleBlack = through;
      // The teleport is drawn at random, so one try could be luck; eight must all agree.
      for (int draw = 0; draw < 8; ++draw) {
        // A new search is started only after the previous one has finished.
        ASSERT_TRUE(StepUntil([&] { return bee.seeker->IsDone(); }, 0.5f));
        bee.StartFinding(false);
        EXPECT_EQ(AimsAtTeleport(bee), !through) << "bee " << i << ", draw " << draw;
      }
    }
  }
}

TEST_F(TeleportDetourTest, ABeeComingOutOfATeleportAimsAfreshAtOnce) {
  std::vector<Vector2> last(3);
  std::vector<bool> through(3, false);
  for (int i = 0; i < 3; ++i) last[i] = Bee(i).transform().position().xy();
  for (int frame = 0; frame < 360; ++frame) {
    Step();
    for (int i = 0; i < 3; ++i) {
      EnemyMovement& bee = Bee(i);
      Vector2 now = bee.transform().position().xy();
      // No bee flies a whole unit in one frame, so such a jump means it was teleported; A and B
      // are about 5.66 apart. The flag limits the checks to a bee's first passage.
      if (!through[i] && Vector2::Distance(now, last[i]) > 1.0f) {
        through[i] = true;
        // Its old path led into the end it left: followed, it would bring the bee round again.
        EXPECT_FALSE(AimsAtTeleport(bee)) << "bee " << i;
        // Checked in the very frame of the jump, so the flag and the new target must both be set
        // by the time that step ends.
        EXPECT_TRUE(bee.isGoHoleBlack);
      }
      last[i] = now;
    }
  }
  EXPECT_EQ(through, std::vector<bool>(3, true)) << "every bee took the detour";
}

TEST_F(TeleportTest, VerifyNamesATeleportThatSendsToItselfAndAnEndThatNothingReachesOrLeaves) {
  // Of the six ends only two are at fault. X sends nowhere but ToExit sends to it, and ToExit
  // receives nothing but does send; Lone does neither, and Self names its own id.
  Level(std::string("[") + kPair + R"(,
    {"id": "x", "name": "X", "template": "Templates/TeleportExit"},
    {"name": "Lone", "template": "Templates/TeleportExit"},
    {"id": "self", "name": "Self", "template": "Templates/Teleport", "components": [{"type": "TeleportObject", "nextTeleport": "self"}]},
    {"name": "ToExit", "template": "Templates/Teleport", "components": [{"type": "TeleportObject", "nextTeleport": "x"}]}])");
  EXPECT_EQ(HazardFaults::Find(scene()),
            (std::vector<std::string>{
                "object 'Test level/Lone', component TeleportObject, field nextTeleport: none, and no teleport sends "
                "here: it does nothing",
                "object 'Test level/Self', component TeleportObject, field nextTeleport: sends travellers to itself"}));
}

}  // namespace
}  // namespace ink
