/*
 * Runs the session around one level at a time. A coroutine builds the level and makes it current,
 * StartGame sets it in motion, and OnClockEnd or LoseGame moves the state to ENDGAME and queues
 * the delayed follow-ups. Those follow-ups are coroutines of this object, so stopping its
 * coroutines is what keeps an old level's ending from reaching the next one. Questions about
 * characters, bees and teleports are passed to the current level, with a fallback answer while
 * there is none. Screens and services are told through events, raised after the state they may
 * want to read has been set.
 */
#include "game/session/GameManager.h"

#include <fmt/format.h>

#include "engine/assets/PrefabLoader.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/WaitFor.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/common/SoundManager.h"
#include "game/drawing/Drawer.h"
#include "game/drawing/HandTutorial.h"
#include "game/drawing/HintCurve.h"
#include "game/drawing/HintLineObj.h"
#include "game/progress/SLSystem.h"
#include "game/session/GameConfig.h"
#include "game/session/LevelManager.h"
#include "game/session/LevelPaths.h"
#include "game/session/PoolingSystem.h"
#include "game/session/WinSettlement.h"

namespace ink {

namespace {

float ParseOr(const std::string& text, float fallback) { return NumberText::Parse<float>(text).value_or(fallback); }

}  // namespace

void GameManager::Reflect(FieldVisitor& v) {
  v.Field("levelEditor", levelEditor);
  v.Field("isMarketingTest", isMarketingTest);
  v.Field("isScreenShot", isScreenShot);
  v.Field("massPerUnit", massPerUnit);
  v.Field("lineMassChanged", lineMassChanged);
}

float GameManager::MassPerUnit() const { return ParseOr(massPerUnit, 3.5f); }

float GameManager::LineMassChanged() const { return ParseOr(lineMassChanged, 0.25f); }

void GameManager::Start() {
  SLSystem::LoadData();
  state = STATE::INGAME;
  Application::SetTargetFrameRate(60);
  Application::SetVSyncCount(0);
  Application::SetMultiTouchEnabled(false);
  isStartedGame = false;
  if (levelEditor) {
    if (GameObject* hud = scene().Find("CanvasGameplayTemplate")) hud->SetActive(false);
  } else {
    dataLevel.Generate();
  }
  if (!startAtReachedLevel) return;
  int reached = levelEditor ? 1 : SLSystem::GetLevelCurrentMode(gameMode);
  // Designers' mode needs no existence check here: its level comes from levelEditorFile, not from
  // a numbered asset.
  if (levelEditor || LevelExists(reached)) {
    LoadLevel(reached, true, false);
  } else {
    // Every shipped level is won: nothing to play until more levels come.
    Log::Info("level {} has no file yet; the game opens without a level", reached);
    eventLevelUnavailable.Raise(reached, false);
  }
}

void GameManager::LoadLevel(int pLevel, bool canRandom, bool isReplay) {
  StartCoroutine(LoadLevelIE(pLevel, canRandom, isReplay));
}

void GameManager::JoinGameEditor(int level) {
  SLSystem::SetLevelCurrentMode(gameMode, level);
  StartCoroutine(LoadLevelIE(level, false, false));
}

int GameManager::AssetNumberFor(int pLevel) const {
  if (isScreenShot || gameMode != GameMode::NORMAL || dataLevel.levelIndex.empty()) return pLevel;
  // Level 1 reads entry 0. A number below 1 turns into a huge index in the unsigned cast, so the
  // bounds check below catches it as well as numbers past the end.
  auto index = static_cast<size_t>(pLevel - 1);
  if (index >= dataLevel.levelIndex.size()) {
    Log::Error("level order has {} entries; level {} plays its own asset", dataLevel.levelIndex.size(), pLevel);
    return pLevel;
  }
  return dataLevel.levelIndex[index];
}

bool GameManager::LevelExists(int pLevel) const {
  // Clamped just as LoadLevelIE does, so the answer is about the level that would really be
  // loaded: in NORMAL, asking for 301 checks the asset of level 300.
  int level = std::clamp(pLevel, 1, GameConfig::TOTAL_LEVEL());
  return Resources::Exists(LevelPaths::Level(AssetNumberFor(level), gameMode));
}

// Reads the maxLength that LevelManager::Load fills from the draw data, so it has to be asked
// after Load. Levels 1 and 2 get the fixed length of 30 whatever their data says.
float GameManager::ThreeStarLengthFor(int pLevel) const {
  if (isMarketingTest) return 9999.0f;
  LevelManager* level = current.get();
  if (pLevel < 3 || !level) return static_cast<float>(kEarlyLevelThreeStarLength);
  return level->maxLength;
}

// The level is created inactive and without a parent, so it can be built while the old one still
// stands; LoadLevelIE activates it once the old one is gone. Returns null on failure.
LevelManager* GameManager::InstantiateLevel(int assetNumber) {
  LoadError error;
  GameObject* root = levelEditor
                         ? PrefabLoader::InstantiateFile(levelEditorFile, scene(), {nullptr, false}, error)
                         : PrefabLoader::Instantiate(LevelPaths::Level(assetNumber, gameMode), scene(),
                                                     {nullptr, false}, error);
  if (!root) {
    Log::Error("level not loaded: {}", error.ToString());
    return nullptr;
  }
  auto* level = root->GetComponent<LevelManager>();
  if (!level) {
    Log::Error("level not loaded: {} has no LevelManager on its root object", error.file.empty() ? root->name() : error.file);
    // A root without a LevelManager could never become current, and so would never be torn down by
    // DestroyCurrentLevel; it is removed here.
    scene().Destroy(*root);
  }
  return level;
}

void GameManager::DestroyCurrentLevel() {
  if (LevelManager* level = current.get()) scene().Destroy(level->gameObject());
  // Cleared at once, so that whatever asks during the frame wait in LoadLevelIE finds no level
  // rather than one on its way out.
  current.reset();
}

Routine GameManager::LoadLevelIE(int pLevel, bool canRandom, bool isReplay) {
  // The level to play is settled first, so that a level file that cannot be loaded leaves the
  // game as it was instead of tearing the current level down.
  int level = std::clamp(pLevel, 1, GameConfig::TOTAL_LEVEL());
  // Once the saved progress is past the last level, the requested number gives way to a random
  // one. With 300 levels and progress at 301, the pick is 1 to 300; Range leaves out its upper
  // bound, hence the + 1.
  if (canRandom && SLSystem::GetLevelCurrentMode(gameMode) > GameConfig::TOTAL_LEVEL()) {
    level = Random::Range(1, GameConfig::TOTAL_LEVEL() + 1);
  }
  int asset = AssetNumberFor(level);
  LevelManager* next = InstantiateLevel(asset);
  if (!next) {
    eventLevelUnavailable.Raise(level, true);
    co_return;
  }
  // Held as a Ref across the wait below, so that a level destroyed in the meantime reads as null
  // afterwards instead of leaving a stale pointer.
  Ref<LevelManager> nextRef(next);
  if (!levelEditor) {
    LogAnalytics(fmt::format("Level_{}_{}", ToInt(gameMode) + 1, ThreeDigits(level)));
  }

  if (PoolingSystem* pools = PoolingSystem::Instance()) pools->RePool();
  DestroyCurrentLevel();
  // Until current is set again below, GetTarget and GetTeleportAvailable return null and
  // IsDeadAllBee returns true.
  co_await NextFrame{};

  if (HandTutorial* hand = handTutorial.get()) hand->StopHand();
  isFinishWin = isFinishGame = false;
  if (!isReplay) eventNewLevelStarted.Raise();
  isStartedGame = false;
  // Nothing after this point may wait, since this routine is among those stopped.
  StopAllCoroutines();  // pending wins and losses of the previous level; this routine ends below
  pLevelCurrent = level;
  state = STATE::INGAME;
  current = nextRef;
  LevelManager* loaded = current.get();
  if (!loaded) co_return;
  if (Drawer* drawer = Drawer::Instance()) drawer->Init();
  // It wakes now, as a freshly made level would, so that Load finds its parts awake.
  loaded->gameObject().SetActive(true);
  // Must come before Load and ShowBackdrop: the first builds the draw data path from the level's
  // mode, the second picks its scenery list by it.
  loaded->SetGameMode(gameMode);
  loaded->Load(levelEditor ? 1 : asset);
  // Load gets the asset number, the backdrop the shown one. If level 12 plays asset 40, it uses
  // the draw data of 40 but the scenery of the second chapter, where level 12 belongs.
  loaded->ShowBackdrop(pLevelCurrent);
  if (levelEditor) {
    eventLevelReady.Raise(asset, kEarlyLevelThreeStarLength, kEarlyLevelThreeStarLength);
  } else {
    // Raised after Load, which may replace both the length and the percent with those of the draw
    // data.
    eventLevelReady.Raise(pLevelCurrent, ThreeStarLengthFor(pLevelCurrent), static_cast<int>(loaded->maxPercent3Star));
  }
  if (auto* sound = SoundManager::Instance()) {
    sound->StopSfx(sound->sfxGameplay);
    sound->ActiveBugSound(false);
  }

  // Level 5 unless level_show_rate says otherwise. The mark is set before the event is raised, so
  // it holds whatever the subscribers do.
  if (pLevelCurrent == PlayerPrefs::GetInt("level_show_rate", 5) && gameMode == GameMode::NORMAL &&
      !SLSystem::IsShowRate()) {
    SLSystem::SetRated();
    eventReviewDue.Raise();
  }
  if (pLevelCurrent == 1 && gameMode == GameMode::NORMAL) StartHandTutorial(*loaded);
}

// Relies on Load having gathered hintLineLevel. Each link from hint to line to curve may be
// missing, and then the level simply opens without the hand.
void GameManager::StartHandTutorial(LevelManager& level) {
  HandTutorial* hand = handTutorial.get();
  HintLineObj* hint = level.hintLineLevel.get();
  GameObject* drawing = hint ? hint->line.get() : nullptr;
  auto* curve = drawing ? drawing->GetComponent<HintCurve>() : nullptr;
  if (!hand || !curve) return;
  hand->StartTutorial(curve->spline(), curve->transform());
}

// An action whose routine is stopped before the time is up never runs; Replay and ClearGame cancel
// a pending settlement or lose screen this way.
Routine GameManager::WaitForAction(float time, std::function<void()> action) {
  co_await WaitFor::Seconds(time);
  if (action) action();
}

void GameManager::StartGame() {
  if (HandTutorial* hand = handTutorial.get()) hand->StopHand();
  isStartedGame = true;
  // Comes before the level starts its hives, because the line has just become a body and the
  // earlier scan was made without it.
  RescanGraph();
  if (state == STATE::INGAME) {
    if (auto* sound = SoundManager::Instance()) sound->ActiveBugSound(true);
  }
  if (LevelManager* level = current.get()) level->StartGame();
  // Kept because a win is paid before it is shown: with 20 coins here, SettleWin still reports 20
  // as the starting balance after the payment.
  coinsAtStart_ = SLSystem::pCoin();
  eventPlayStarted.Raise();
}

void GameManager::OnClockEnd() {
  if (Drawer* drawer = Drawer::Instance()) drawer->PauseLine();
  isFinishGame = true;
  auto* sound = SoundManager::Instance();
  if (sound) {
    sound->ActiveBugSound(false);
    sound->StopSfx(sound->sfxGameplay);
    sound->PlaySfx(sound->sfxWinLose, sound->tickWin);
  }
  // From here on LogEventDie ignores deaths and LevelManager::Update stops rescanning the graph.
  state = STATE::ENDGAME;
  int star = GetStarCurrent();
  // The claim is worked out from the stars saved so far, and as an argument it is evaluated before
  // the save changes them.
  SavePassedLevel(star, ClaimFor(gameMode, pLevelCurrent, star));
  SoundManager::updateSoundEvent.Raise(false);
  if (LevelManager* level = current.get()) level->SetWinGame();
  EndGame();
  StartCoroutine(WaitForAction(kWinLaughDelay, [] {
    if (auto* s = SoundManager::Instance()) s->PlaySfx(s->sfxWinLose, s->wumbleTrollLaugh);
  }));
  // Runs 1.1 seconds after the laugh. The win is already saved, so cancelling this loses only the
  // screens.
  StartCoroutine(WaitForAction(kWinSettleDelay, [this] { SettleWin(); }));
}

// Winds the level down without touching the state, which OnClockEnd has set by then. LoseGame does
// not come through here, as it stops the characters and bees only when the lose screen is due.
void GameManager::EndGame() {
  if (auto* sound = SoundManager::Instance()) {
    sound->ActiveBugSound(false);
    sound->FadeAudio(sound->bgmMusic, 0.5f);
  }
  if (LevelManager* level = current.get()) {
    level->EndGame();
    level->DeactivateMainCharacter();
    level->StopBeesMovement();
  }
}

int GameManager::GetStarCurrent() const {
  // Without a play screen no ink was spent: a full bar is worth three stars.
  return inkStarsOnScreen ? inkStarsOnScreen() : 3;
}

void GameManager::SavePassedLevel(int star, int coinClaim) {
  // Saved the moment the level is passed and in one piece, so that leaving or a kill before the
  // settlement neither loses nor splits it; the win screens only show what was paid.
  lastStar_ = star;
  lastCoinClaim_ = coinClaim;
  SLSystem::SaveWin(gameMode, pLevelCurrent, lastStar_, lastCoinClaim_, !levelEditor);
}

// Call it before SaveWin for the same level: it weighs the new stars against the saved ones.
int GameManager::ClaimFor(GameMode mode, int pLevel, int star) {
  return WinSettlement::For(star, SLSystem::GetStarInLevel(pLevel, mode)).coinClaim;
}

int GameManager::CollectThreeStars(GameMode mode, int pLevel) {
  int extra = ClaimFor(mode, pLevel, 3);
  // The false leaves the reached level alone. lastStar_ and lastCoinClaim_ are not updated either,
  // so they still describe the win itself.
  SLSystem::SaveWin(mode, pLevel, 3, extra, false);
  return extra;
}

void GameManager::SkipLevel() {
  LogAnalytics(fmt::format("Level_Skip_{}_{}", ToInt(gameMode) + 1, ThreeDigits(pLevelCurrent)));
  Log::Info("Skip Clicked");
  // The amount is fixed and ClaimFor is not asked, so stars already saved for the level do not
  // lower it.
  SavePassedLevel(kSkipStars, kSkipCoins);
}

std::string GameManager::ThreeDigits(int n) { return fmt::format("{:03d}", n); }

void GameManager::LogAnalytics(const std::string& name, const AnalyticsService::Params& params) {
  eventAnalytics.Raise(name, params);
}

void GameManager::SettleWin() {
  // Set before the events, so that their subscribers already see the win as finished.
  isFinishWin = true;
  eventAdBreak.Raise();
  eventWinSettled.Raise(coinsAtStart_, pLevelCurrent, lastCoinClaim_, lastStar_);
}

// Works in two steps: music, line and level objects stop at once, while the characters and bees go
// on until the delay has passed.
void GameManager::LoseGame() {
  state = STATE::ENDGAME;
  if (auto* sound = SoundManager::Instance()) sound->FadeAudio(sound->bgmMusic, 0.5f);
  if (Drawer* drawer = Drawer::Instance()) drawer->PauseLine();
  if (LevelManager* level = current.get()) level->EndGame();
  StartCoroutine(WaitForAction(kLoseScreenDelay, [this] {
    eventAdBreak.Raise();
    // Looked up again rather than captured, since the level may have changed during the delay.
    if (LevelManager* level = current.get()) {
      level->DeactivateMainCharacter();
      level->StopBeesMovement();
    }
    if (auto* sound = SoundManager::Instance()) {
      sound->StopSfx(sound->sfxGameplay);
      sound->ActiveBugSound(false);
    }
    eventLoseScreen.Raise();
  }));
}

void GameManager::WinGame() { Log::Info("WIn Game"); }

void GameManager::Replay() {
  // Stops a pending settlement or lose screen before loading begins, so neither can appear over
  // the replayed level.
  StopAllCoroutines();
  eventPlayScreenAlone.Raise();
  StartCoroutine(LoadLevelIE(pLevelCurrent, false, true));
}

// After level 300 the request for 301 is clamped back to 300, unless the saved progress is already
// past the end and a random level is drawn.
void GameManager::NextLevel() {
  if (auto* sound = SoundManager::Instance()) sound->FadeAudio(sound->bgmMusic, 1.0f);
  // The level moves on only once the next one has loaded: one that cannot be leaves it here.
  StartCoroutine(LoadLevelIE(pLevelCurrent + 1, true, false));
}

// Takes the level down without building another, so current stays empty until the next load.
void GameManager::ClearGame() {
  isStartedGame = false;
  StopAllCoroutines();
  state = STATE::INGAME;
  if (Drawer* drawer = Drawer::Instance()) drawer->Init();
  if (PoolingSystem* pools = PoolingSystem::Instance()) pools->RePool();
  DestroyCurrentLevel();
}

// Leaves the level standing; the next load removes it once its successor has been built.
void GameManager::ClearGameToJoinOtherMode() {
  StopAllCoroutines();
  eventPlayScreenAlone.Raise();
}

void GameManager::ShowHint() {
  if (!current) {
    Log::Error("No level created!!");
    return;
  }
  if (auto* sound = SoundManager::Instance()) sound->PlaySfx(sound->sfxOther, sound->hintShowEffect);
  current->ShowHintLevel();
}

void GameManager::LogEventDie(DieReason reason) {
  // Deaths and stings count only while the level can still be lost.
  if (state == STATE::ENDGAME) return;
  LogAnalytics(fmt::format("Level_Die_{}", ToInt(gameMode) + 1), {{"pLEVEL", pLevelCurrent}, {"pDIE", static_cast<int>(reason)}});
}

GridGraph* GameManager::Graph() const { return GridGraph::active(); }

void GameManager::RescanGraph() {
  if (GridGraph* graph = Graph()) graph->Scan();
}

bool GameManager::IsGraphScanning() const {
  GridGraph* graph = Graph();
  return graph && graph->IsScanning();
}

// Without an active graph the answer is no, which makes CheckFindPath fail and
// GetTeleportAvailable return null too.
bool GameManager::IsPathAvailable(Vector2 from, Vector2 to) const {
  GridGraph* graph = Graph();
  return graph && graph->IsPathPossible(graph->GetNearest(from), graph->GetNearest(to));
}

// The level goes through its characters and calls back into IsPathAvailable for each until one can
// be reached.
bool GameManager::CheckFindPath(Vector2 from) const {
  LevelManager* level = current.get();
  return level && level->CheckFindPathWumble(from);
}

Transform* GameManager::GetTeleportAvailable(Vector2 from) const {
  LevelManager* level = current.get();
  return level ? level->GetTeleportAvailable(from) : nullptr;
}

Transform* GameManager::GetTarget() const {
  LevelManager* level = current.get();
  return level ? level->GetTarget() : nullptr;
}

bool GameManager::IsDeadAllBee() const {
  LevelManager* level = current.get();
  return !level || level->IsDeadAllBee();
}

INK_REGISTER_COMPONENT(GameManager)

}  // namespace ink
