/*
 * Drives level characters through stepped physics and checks how they fall, take stings, get
 * frightened, celebrate, die and change skin. Each test loads a small JSON level, usually starts
 * play, then either moves a hand-driven body tagged "Bee" into a character's areas or calls
 * DeadAction directly. Results are read from the playing animation, the sounds, the analytics
 * events and the game state. Level has to come before Character(), because the characters are made
 * from the level text. The parameterized part at the end drops a character onto each lethal hazard
 * and expects the same ending with a different reason.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/MainCharacterVisual.h"
#include "game/progress/SLSystem.h"
#include "tests/game/actors/ActorScene.h"

namespace ink {
namespace {

class CharacterTest : public test::ActorScene {
 protected:
  // One character standing on the ground (its feet on the ground's top at y -4), play started.
  MainCharacter& StandingCharacter() {
    // The constant holds bare list entries, so the brackets turn it into the JSON array that Level
    // takes.
    Level(std::string("[") + kGroundAndCharacter + "]");
    Play();
    return Character();
  }
  // A floating body tagged as a bee, the shape of a bee, that tests move about by hand.
  GameObject& Stinger() {
    GameObject& o = scene().CreateGameObject("Stinger");
    o.SetTag("Bee");
    o.SetLayer(GameLayers::BEE);
    o.transform().SetPosition({4, 4, 0});
    // Without gravity the body stays where a test puts it; otherwise it would drift off during the
    // frames of a visit.
    o.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    o.AddComponent<CircleCollider2D>().SetRadius(0.18f);
    return o;
  }
  // Puts the stinger at `offset` from the character's middle for a few frames, then away again.
  void Visit(GameObject& stinger, MainCharacter& character, Vector2 offset) {
    // The offset is applied to where the character is right now, so the character should already
    // be at rest; one still falling would move away from the stinger during the two frames.
    stinger.transform().SetPosition(character.transform().position() + Vector3(offset));
    // Two frames let the physics notice the overlap. The two frames at (4, 4) afterwards end the
    // contact, so that the next Visit counts as a fresh touch and not as the old one going on.
    Step(2);
    stinger.transform().SetPosition({4, 4, 0});
    Step(2);
  }
  static constexpr Vector2 kOverTheHead{0.0f, 0.8f};  // in the death area, clear of the body
  static constexpr Vector2 kNearby{1.5f, 0.0f};       // in the scare area only
};

TEST_F(CharacterTest, HangsUntilPlayThenFallsAsABody) {
  Level(std::string("[") + kGround + R"(, {"template": "Templates/Wumble", "position": [0, 0]}])");
  StepSeconds(0.5f);
  // The body is Kinematic until Play, so half a second of gravity leaves it at exactly y 0.
  EXPECT_EQ(Character().myRb->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(Character().transform().position().y, 0.0f) << "it hangs where the level placed it";
  EXPECT_EQ(Playing(Character()), "idle");
  Play();
  StepSeconds(1.5f);
  // The ground's top is at -4 and the character's origin rests 0.6 above its feet, which gives
  // -3.4.
  EXPECT_NEAR(Character().transform().position().y, -3.4f, 0.05f) << "fallen onto the ground";
}

TEST_F(CharacterTest, FirstStingKicksAndLosesSecondChangesNothingThirdStartsTheHurtLoop) {
  MainCharacter& character = StandingCharacter();
  GameObject& stinger = Stinger();

  // Three separate visits, each checked before the next, since the reaction depends on how many
  // stings came before: a kick, then nothing new, then the looping hurt.
  Visit(stinger, character, kOverTheHead);
  EXPECT_EQ(Playing(character), "first_sting");
  EXPECT_EQ(game->State(), STATE::ENDGAME) << "lost from the first sting";
  auto events = sdk().analytics().events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["name"], "Level_Die_1");
  EXPECT_EQ(events.back()["params"]["pDIE"], 1);
  EXPECT_TRUE(GameplayClips().empty()) << "the first sting makes no hurt sound";

  Visit(stinger, character, kOverTheHead);
  EXPECT_EQ(Playing(character), "first_sting");
  EXPECT_TRUE(GameplayClips().empty());

  Visit(stinger, character, kOverTheHead);
  EXPECT_EQ(Playing(character), "hurt");
  EXPECT_EQ(GameplayClips(), std::vector<std::string>{"wumble_hurt"});
  EXPECT_FALSE(character.IsDead()) << "stings never kill";
  // Three stings have landed by now, yet the loss was reported with the first one only.
  EXPECT_EQ(EventCount("Level_Die_1"), 1) << "logged once";
}

TEST_F(CharacterTest, FearComesOnceIsBlockedOnceStungAndIdleAllowsItAgain) {
  MainCharacter& character = StandingCharacter();
  GameObject& stinger = Stinger();
  Visit(stinger, character, kNearby);
  EXPECT_EQ(Playing(character), "fear");
  // Calming the character puts it back to idle and also re-arms fear; without this call the second
  // nearby visit would prove nothing, as "fear" would still be playing.
  game->current->MainCharacterLaugh();
  EXPECT_EQ(Playing(character), "idle");
  Visit(stinger, character, kNearby);
  EXPECT_EQ(Playing(character), "fear") << "idle allowed fear again";

  // Starts the sting from idle, so that "first_sting" afterwards can come only from the touch.
  game->current->MainCharacterLaugh();
  Visit(stinger, character, kOverTheHead);
  Visit(stinger, character, kNearby);
  // Fear is tried by both routes, the nearby stinger and the direct call, and neither may replace
  // the sting animation.
  game->current->ChangeAnimScare();
  EXPECT_EQ(Playing(character), "first_sting") << "a stung character is not frightened";
  game->current->MainCharacterLaugh();
  EXPECT_EQ(Playing(character), "first_sting") << "nor calmed";
}

TEST_F(CharacterTest, OnlySurvivorsCelebrate) {
  // Both characters are placed at y -3.4, the resting height on this ground, so no time is needed
  // for a fall.
  Level(std::string("[") + kGround +
        R"(, {"template": "Templates/Wumble", "position": [-2, -3.4]},
              {"template": "Templates/Wumble", "position": [2, -3.4]}])");
  Play();
  Character(0).DeadAction(DieReason::Laser);
  // The repeat names a different reason, so if it got through it would show as a second event or
  // as a changed pDIE.
  Character(0).DeadAction(DieReason::Bomb);  // told again: nothing more
  EXPECT_EQ(Playing(Character(0)), "death");
  EXPECT_EQ(EventCount("Level_Die_1"), 1);
  EXPECT_EQ(sdk().analytics().events().back()["params"]["pDIE"], 8);
  EXPECT_EQ(game->State(), STATE::ENDGAME);

  game->current->SetWinGame();
  // The win is forced after a loss was already recorded, to show that each character answers by
  // its own state: the dead one keeps its pose while the living one celebrates with either of two
  // animations.
  EXPECT_EQ(Playing(Character(0)), "death");
  EXPECT_TRUE(Playing(Character(1)) == "victory" || Playing(Character(1)) == "victory2") << Playing(Character(1));
}

TEST_F(CharacterTest, TheMarkOverTheHeadShowsTheStingAndTheDeathAndTheDeathPoseLoops) {
  Level(std::string("[") + kGround +
        R"(, {"template": "Templates/Wumble", "position": [-2, -3.4]},
              {"template": "Templates/Wumble", "position": [2, -3.4]}])");
  auto mark = [](MainCharacter& c) { return c.visualCharacter->mainSpr->sprite(); };
  EXPECT_EQ(mark(Character(0)), "") << "nothing while all is well";
  Play();
  Visit(Stinger(), Character(0), kOverTheHead);
  EXPECT_EQ(mark(Character(0)), "wumble_sting");
  Character(1).DeadAction(DieReason::Laser);
  EXPECT_EQ(mark(Character(1)), "wumble_ko");
  // Track 0 is the one that holds the reaction; it is asserted to be non-null before its loop flag
  // is read.
  TrackEntry* death = Character(1).visualCharacter->mainSkeleton->state()->GetCurrent(0);
  ASSERT_NE(death, nullptr);
  EXPECT_TRUE(death->loop()) << "played as every reaction is, looping";
}

TEST_F(CharacterTest, AKilledCharactersBodyLiesDownWithItsFigure) {
  MainCharacter& character = StandingCharacter();
  StepSeconds(0.5f);
  character.DeadAction(DieReason::Stone);
  StepSeconds(1.0f);  // the death pose is down after 0.8 s
  EXPECT_EQ(Playing(character), "death");
  // A block dropped on it comes to rest on the figure lying on the ground (its top about 0.4
  // over it), not on the head of a standing one (1.2 over it).
  GameObject& block = scene().CreateGameObject("Block");
  block.transform().SetPosition({0.0f, -1.0f, 0.0f});
  block.AddComponent<Rigidbody2D>();
  block.AddComponent<BoxCollider2D>().SetSize({0.4f, 0.4f});
  StepSeconds(2.0f);
  // The block is 0.4 high, so its underside lies 0.2 below its centre. On bare ground that would
  // be -4, on a standing head about -2.8; the accepted range of -3.75 to -3.5 fits only the lying
  // figure at about -3.6.
  const float bottom = block.transform().position().y - 0.2f;
  EXPECT_GT(bottom, -4.0f + 0.25f) << "it rests on the body";
  EXPECT_LT(bottom, -4.0f + 0.5f) << "the body lies down";
}

TEST_F(CharacterTest, ASkinChangeRedressesEveryShownCharacterAtOnce) {
  Level(R"([{"template": "Templates/Wumble", "position": [-2, 0]},
            {"template": "Templates/Wumble", "position": [2, 0]}])");
  // Hidden before the event is raised, so this character misses the change and has to catch up
  // when it wakes.
  Character(1).gameObject().SetActive(false);
  SLSystem::SetSkin("cap");
  // The choice is stored first and announced second. No frame is stepped before the checks, so the
  // new skin must be on as soon as Raise returns.
  GameManager::eventChanged.Raise();
  auto skin = [](MainCharacter& c) { return c.visualCharacter->mainSkeleton->skeleton()->skin()->name(); };
  EXPECT_EQ(skin(Character(0)), "cap");
  EXPECT_EQ(skin(Character(1)), "skin_1") << "a hidden character is re-dressed when it is shown again";
  Character(1).gameObject().SetActive(true);
  EXPECT_EQ(skin(Character(1)), "cap");
}

// A lethal touch, in the order the death area tests the tags.
struct LethalCase {
  const char* name;
  // GoogleTest finds this by argument lookup and prints the case's name in its messages; otherwise
  // it would dump the raw bytes of the struct.
  friend void PrintTo(const LethalCase& c, std::ostream* out) { *out << c.name; }
  const char* hazard;  // a level object under the character
  DieReason reason;
};

// Adds the parameter to the fixture, so the TEST_P body can use the level helpers together with
// GetParam.
class CharacterDeathTest : public CharacterTest, public ::testing::WithParamInterface<LethalCase> {};

TEST_P(CharacterDeathTest, FallingOntoItVanishesInABigPuffAndLosesTheLevel) {
  const LethalCase& c = GetParam();
  // No ground is loaded, so nothing stops the fall from y -7.5 before the hazard below.
  Level(std::string("[") + c.hazard + R"(, {"template": "Templates/Wumble", "position": [0, -7.5]}])");
  StepSeconds(0.3f);  // the bounds take their places from the camera
  Play();
  MainCharacter& character = Character();
  // Stops on the frame the character disappears, and after 120 frames at the latest, so a hazard
  // that fails to kill ends in a failed check and not in an endless loop.
  for (int frame = 0; frame < 120 && character.gameObject().activeSelf(); ++frame) Step();
  EXPECT_TRUE(character.IsDead());
  EXPECT_FALSE(character.gameObject().activeSelf()) << "it disappears";
  EXPECT_EQ(SmokeScales(), std::vector<float>{ActorTuning::CHARACTER_DEATH_SMOKE_SCALE});
  // Comparing the whole list checks the order of the two sounds and also that no third one played.
  EXPECT_EQ(GameplayClips(), (std::vector<std::string>{"wumble_hurt", "explosion_death"}));
  EXPECT_EQ(game->State(), STATE::ENDGAME);
  auto events = sdk().analytics().events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["name"], "Level_Die_1");
  EXPECT_EQ(events.back()["params"]["pDIE"], static_cast<int>(c.reason));
}

// Runs the test once per row. The lambda supplies the suffix of each test's name, so the names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Hazards, CharacterDeathTest,
    ::testing::Values(LethalCase{"LowerBound", R"({"template": "Templates/Bounds"})", DieReason::BoundDown},
                      LethalCase{"Spikes", R"({"template": "Templates/Spikes", "position": [0, -9]})", DieReason::Pike},
                      LethalCase{"Poison", R"({"template": "Templates/Poison", "position": [0, -9]})",
                                 DieReason::Poison}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ink
