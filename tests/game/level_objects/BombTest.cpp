/*
 * Exercises the bomb's countdown and its blast: who dies, what is pushed and how hard, and what
 * the level makes of it. Levels are assembled as JSON text from the helpers, then play is started
 * either directly or by drawing a line. Many checks come in pairs, one just before the count runs
 * out and one just after, so that a change can be put down to the blast. The push on a body is
 * checked against a worked number, and the deaths against the game's state and its logged events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/render/SpriteRenderer.h"
#include "game/drawing/LineDraw.h"
#include "game/level_objects/BombObject.h"
#include "game/level_objects/IDead.h"
#include "game/ui/UiLose.h"
#include "tests/game/actors/ActorScene.h"

namespace ink {
namespace {

// Counts what kills it.
class CountingDead final : public Behaviour, public IDead {
 public:
  // Counts calls instead of switching the object off, so a second kill in the same blast would be
  // visible.
  void DeadAction(DieReason) override { ++deaths; }
  int deaths = 0;
};

class BombTest : public test::ActorScene {
 protected:
  // A bomb at `at` that goes off `countDown` seconds after play starts.
  static std::string BombAt(Vector2 at, int countDown = 3) {
    // Doubled braces are how fmt writes a literal brace; the three single pairs take x, y and the
    // countdown.
    return fmt::format(R"({{"template": "Templates/Bomb", "position": [{}, {}],
                            "components": [{{"type": "BombObject", "countDown": {}}}]}})",
                       at.x, at.y, countDown);
  }
  static std::string CharacterAt(Vector2 at) {
    return fmt::format(R"({{"template": "Templates/Wumble", "position": [{}, {}]}})", at.x, at.y);
  }
  static std::string LevelOf(std::initializer_list<std::string> objects) {
    // The ground comes first in each level, so every object added after it can be preceded by a
    // comma, and an empty list still gives valid JSON.
    std::string list = "[" + std::string(kGround);
    for (const std::string& o : objects) list += ", " + o;
    return list + "]";
  }
  // Includes inactive bombs, since one that has gone off is switched off but still inspected. The
  // index follows the order in the level text; at() throws if it is out of range.
  BombObject& Bomb(int i = 0) { return *scene().FindObjectsOfType<BombObject>(true).at(static_cast<size_t>(i)); }
  // The ground's top is at y -4: a bomb resting on it stands here.
  static constexpr float kOnGround = -4.0f + 0.43f;
};

TEST_F(BombTest, HangsUntilPlayThenCountsWholeSecondsOnItsFaceAndGoesOff) {
  // Zero and a negative count are included: both must go off straight away instead of hanging or
  // wrapping round.
  const int counts[] = {3, 1, 0, -2};
  Level(LevelOf({BombAt({-4.0f, 0.0f}, counts[0]), BombAt({-1.4f, 0.0f}, counts[1]), BombAt({1.2f, 0.0f}, counts[2]),
                 BombAt({3.8f, 0.0f}, counts[3])}));
  StepSeconds(1.0f);
  BombObject& first = Bomb(0);
  EXPECT_FLOAT_EQ(first.transform().position().y, 0.0f) << "it hangs until play";
  EXPECT_EQ(first.countDownText->sprite(), "bomb_digit_3");

  Play();
  EXPECT_EQ(first.bombRigid->bodyType(), RigidbodyType2D::Dynamic);
  // Seconds after play, and the digit the first bomb shows then.
  struct Moment {
    float at;
    const char* digit;
  };
  const Moment moments[] = {{0.05f, "bomb_digit_3"}, {0.95f, "bomb_digit_3"}, {1.05f, "bomb_digit_2"},
                            {2.05f, "bomb_digit_1"}, {2.95f, "bomb_digit_1"}, {3.05f, nullptr}};
  // Play is taken to have used up one frame, 1/60 s, before the first wait.
  float elapsed = 1.0f / 60.0f;
  for (const Moment& m : moments) {
    // The moments are measured from the start of play, so only the difference is stepped: from
    // 0.05 to 0.95 that is 0.9 s.
    StepSeconds(m.at - elapsed);
    elapsed = m.at;
    for (int i = 0; i < 4; ++i) {
      // A bomb is present while the time is below its count. With count 1 it is there at 0.95 and
      // gone at 1.05; with 0 or -2 it is already gone at 0.05.
      EXPECT_EQ(Bomb(i).gameObject().activeSelf(), m.at < static_cast<float>(counts[i]))
          << "count " << counts[i] << " at " << m.at << " s";
    }
    // At 3.05 s the first bomb is gone, so there is no digit to compare.
    if (m.digit) {
      EXPECT_EQ(first.countDownText->sprite(), m.digit) << m.at << " s";
    }
  }
  std::vector<std::string> clips = GameplayClips();
  EXPECT_NE(std::ranges::find(clips, "explosion_bomb"), clips.end());
  EXPECT_EQ(first.bombRigid->bodyType(), RigidbodyType2D::Kinematic) << "gone, it is frozen";
}

TEST_F(BombTest, TheBlastKillsBehindTheLineButSparesWhatIsOutOfReachOrOffItsLayers) {
  // A roof of line over the near character, the bomb beside it outside the roof, a bee in reach
  // and a crate too (level objects are not on the bomb's layers), a second character far off.
  Level(LevelOf({CharacterAt({1.5f, -3.4f}), CharacterAt({4.6f, -3.4f}), BombAt({-0.6f, kOnGround}, 1),
                 R"({"name": "Stray bee", "template": "Templates/Bee", "position": [-1.6, -1.6]})",
                 R"({"template": "Templates/Crate", "position": [-2.2, -3.53]})"}));
  Ref<GameObject> bee = scene().Find("Stray bee");
  Ref<GameObject> crate = scene().Find("Crate");
  ASSERT_TRUE(bee && crate);
  DrawLine({{0.1f, -3.9f}, {0.4f, -3.0f}, {1.5f, -2.4f}, {2.6f, -3.0f}, {2.9f, -3.9f}});
  ASSERT_TRUE(game->current->isStartGame);
  // Stops just short of the one-second count, so the crate's position is read right before the
  // blast and earlier settling is not mistaken for a push.
  StepSeconds(0.95f);
  ASSERT_TRUE(Bomb().gameObject().activeSelf());
  Vector3 crateBefore = crate->transform().position();
  StepSeconds(0.1f);
  EXPECT_FALSE(Bomb().gameObject().activeSelf());
  EXPECT_TRUE(Character(0).IsDead()) << "the line does not shield from a blast";
  EXPECT_FALSE(Character(1).IsDead()) << "out of reach";
  EXPECT_FALSE(bee->activeSelf());
  EXPECT_TRUE(crate->activeSelf());
  EXPECT_LT(Vector2::Distance(crate->transform().position(), crateBefore), 0.05f) << "not on the blast's layers";
}

TEST_F(BombTest, TheLineIsFlungAwayFromTheBlastUnharmed) {
  Level(LevelOf({CharacterAt({4.6f, -3.4f}), BombAt({-2.0f, kOnGround}, 1)}));
  // The line lies to the right of the bomb, so being flung away means gaining speed towards
  // positive x.
  DrawLine({{-1.0f, -2.5f}, {0.6f, -2.5f}});
  ASSERT_TRUE(drawer->currentLine);
  Rigidbody2D& line = *drawer->currentLine->GetComponent<Rigidbody2D>();
  StepSeconds(0.95f);
  // Read just before the blast: the line is already falling and may be drifting, so the check
  // below compares the gain and not the speed itself.
  float before = line.velocity().x;
  StepSeconds(0.1f);
  EXPECT_FALSE(Bomb().gameObject().activeSelf());
  EXPECT_TRUE(drawer->currentLine->gameObject().activeSelf());
  EXPECT_GT(line.velocity().x, before + 0.2f);
  EXPECT_EQ(game->State(), STATE::INGAME);
}

TEST_F(BombTest, AnObjectWithSeveralCollidersInReachDiesAndIsPushedOnce) {
  Level(LevelOf({BombAt({0.0f, 0.0f}, 0)}));
  // Two boxes of one object and a third on a child, all on the one body, level with the bomb.
  GameObject& victim = scene().CreateGameObject("Victim");
  // This is a layer the bomb acts on; a victim on another layer would be skipped and the test
  // would prove nothing.
  victim.SetLayer(GameLayers::CHARACTER);
  victim.transform().SetPosition({1.5f, 0.0f});
  auto& body = victim.AddComponent<Rigidbody2D>();
  // With gravity off and the victim level with the bomb, the vertical speed should stay at zero
  // and the horizontal speed is the push alone.
  body.SetGravityScale(0.0f);
  body.SetMass(2.0f);
  for (int i = 0; i < 2; ++i) victim.AddComponent<BoxCollider2D>().SetSize({0.4f, 0.4f});
  GameObject& limb = scene().CreateGameObject("Limb", &victim.transform());
  limb.SetLayer(GameLayers::CHARACTER);
  limb.AddComponent<BoxCollider2D>().SetSize({0.4f, 0.4f});
  auto& dead = victim.AddComponent<CountingDead>();
  Step();
  // Counted beforehand because the scene may already hold smoke; the test cares about how many are
  // added.
  size_t puffsBefore = SmokeScales().size();

  // A count of 0 makes the bomb go off within this call, so the velocity is read before further
  // steps can change it.
  Play();
  EXPECT_FALSE(Bomb().gameObject().activeSelf());
  EXPECT_EQ(dead.deaths, 1);
  std::vector<float> puffs = SmokeScales();
  ASSERT_EQ(puffs.size(), puffsBefore + 2) << "one puff over the victim, one cloud over the blast";
  EXPECT_NE(std::ranges::find(puffs, 1.0f), puffs.end());
  // The cloud's scale is 2.2 times 1.5, or 3.3, which tells it apart from the victim's puff at
  // scale 1.
  EXPECT_NE(std::ranges::find(puffs, 2.2f * 1.5f), puffs.end());
  // The nearest point is 1.3 from the centre: one push of 13 N·s on 2 kg.
  EXPECT_NEAR(body.velocity().x, 1.3f * 10.0f / 2.0f, 0.05f);
  EXPECT_NEAR(body.velocity().y, 0.0f, 0.05f);
}

TEST_F(BombTest, TwoCharactersInOneBlastLoseTheLevelWithOneDeathLogged) {
  Level(LevelOf({CharacterAt({-1.0f, -3.4f}), CharacterAt({1.0f, -3.4f}), BombAt({0.0f, kOnGround}, 1)}));
  Play();
  StepSeconds(1.1f);
  EXPECT_TRUE(Character(0).IsDead());
  EXPECT_TRUE(Character(1).IsDead());
  EXPECT_EQ(game->State(), STATE::ENDGAME);
  // Two characters die in the same blast, yet the level logs its loss once; the last event must
  // also carry the bomb as the cause.
  ASSERT_EQ(EventCount("Level_Die_1"), 1);
  EXPECT_EQ(sdk().analytics().events().back()["params"]["pDIE"], static_cast<int>(DieReason::Bomb));
}

TEST_F(BombTest, ABombGoingOffAfterTheLevelIsWonStillKillsButChangesNoOutcome) {
  // The count of 8 outlasts the level's clock: the win is checked at about 6.5 s and the blast at
  // about 8.5 s.
  Level(LevelOf({CharacterAt({0.8f, -3.4f}), BombAt({-0.4f, kOnGround}, 8)}));
  Play();
  StepSeconds(6.5f);
  ASSERT_TRUE(game->isFinishGame) << "won at the clock's end";
  StepSeconds(2.0f);
  EXPECT_FALSE(Bomb().gameObject().activeSelf());
  EXPECT_TRUE(Character().IsDead()) << "a late blast still kills";
  // The character does die after the win, but no death event may follow and the win flag must
  // survive.
  EXPECT_EQ(EventCount("Level_Die_1"), 0);
  EXPECT_TRUE(game->isFinishWin);
  EXPECT_FALSE(UiController::Instance()->loseUi->gameObject().activeSelf());
}

}  // namespace
}  // namespace ink
