/*
 * Holds the parts of one level and passes the session's orders on to them. Load gathers
 * characters, hives, objects, teleports and the hint into Refs, and the later calls work on those
 * lists, so a part that appears afterwards gets no orders. GameManager calls SetGameMode, Load and
 * ShowBackdrop in that order, and StartGame when play begins. During play, Update has the path
 * graph rescanned at intervals, and reachability questions go back through GameManager, which owns
 * access to the graph.
 */
#include "game/session/LevelManager.h"

#include <algorithm>

#include "engine/assets/DataAsset.h"
#include "engine/assets/PrefabLoader.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/actors/EnemiesSpawn.h"
#include "game/common/ThemeGround.h"
#include "game/actors/MainCharacter.h"
#include "game/drawing/HintLineObj.h"
#include "game/level_objects/ObjectBase.h"
#include "game/level_objects/TeleportObject.h"
#include "game/session/ChapterBackdropSO.h"
#include "game/session/GameConfig.h"
#include "game/session/GameManager.h"
#include "game/session/LevelPaths.h"

namespace ink {

namespace {

// The components T on the level's active objects, in tree order.
template <class T>
std::vector<Ref<T>> GatherActive(const GameObject& root) {
  std::vector<Ref<T>> found;
  for (T* component : root.GetComponentsInChildren<T>()) found.emplace_back(component);
  return found;
}

}  // namespace

void LevelManager::Reflect(FieldVisitor& v) {
  v.Field("gameMode", gameMode);
  v.Field("supportLevel", supportLevel);
  v.Field("maxLength", maxLength);
  v.Field("maxPercent3Star", maxPercent3Star);
  v.Field("backdrop", backdrop);
}

void LevelManager::SetGameMode(GameMode mode) {
  gameMode = mode;
  themeGrounds = GatherActive<ThemeGround>(gameObject());
  for (const Ref<ThemeGround>& ground : themeGrounds) ground->PostInit(mode);
}

void LevelManager::Load(int level) {
  std::string path = LevelPaths::DrawData(level, gameMode);
  LoadError error;
  // Without a draw data file, or with one that fails to load, maxLength and maxPercent3Star keep
  // the values they had from the level itself.
  if (Resources::Exists(path)) {
    pencilLengthSO = DataAsset::Load<PencilLengthSO>(path, error);
    if (pencilLengthSO) {
      maxLength = pencilLengthSO->ThreeStarLength;
      maxPercent3Star = static_cast<float>(pencilLengthSO->PercentThreeStarLength);
    } else {
      Log::Error("{}", error.ToString());
    }
  }
  GameManager* game = GameManager::Instance();
  if (game && game->levelEditor) {
    std::string designer = LevelPaths::DesignerDrawData(supportLevel, level);
    if (Resources::Exists(designer)) pencilLengthSO = DataAsset::Load<PencilLengthSO>(designer, error);
  }
  // Must precede HideHintLevel, which does nothing until hintLineLevel has been found.
  Gather();
  HideHintLevel();
}

// Finds parts on active objects only, so the level has to be awake by now; LoadLevelIE activates
// it first.
void LevelManager::Gather() {
  mainCharacter = GatherActive<MainCharacter>(gameObject());
  enemiesHomes = GatherActive<EnemiesSpawn>(gameObject());
  allObjectsInGame = GatherActive<ObjectBase>(gameObject());
  hintLineLevel = GetComponentInChildren<HintLineObj>();
  // Emptied by hand because it is appended to, while the lists above are replaced whole. Teleports
  // are taken from the gathered objects, so one that is inactive at load is not offered to the
  // bees.
  teleportObjects.clear();
  for (const Ref<ObjectBase>& object : allObjectsInGame) {
    if (auto* teleport = object->GetComponent<TeleportObject>()) teleportObjects.emplace_back(teleport);
  }
  warnedNoTarget_ = false;
}

void LevelManager::ShowBackdrop(int pLevel) {
  // A backdrop named by the level itself wins, and the chapter table is then not read.
  std::string path = backdrop;
  if (path.empty()) {
    if (!Resources::Exists(ChapterBackdropSO::kPath)) {
      // A data folder without scenery (a test's): the level stands on plain paper.
      Log::Info("no chapter backdrop table at {}", ChapterBackdropSO::kPath);
      return;
    }
    LoadError error;
    auto table = DataAsset::Load<ChapterBackdropSO>(ChapterBackdropSO::kPath, error);
    if (!table) {
      Log::Error("no chapter backdrops: {}", error.ToString());
      return;
    }
    const std::vector<std::string>& list = gameMode == GameMode::HALLOWEEN ? table->HALLOWEEN : table->NORMAL;
    // Also keeps list.size() - 1 below from wrapping round to a huge index.
    if (list.empty()) return;
    // Levels 1 to 10 give chapter 0 and level 11 gives 1. Chapters past the end of the list reuse
    // its last entry: with four entries, level 95 is chapter 9 and shows entry 3.
    auto chapter = static_cast<size_t>(std::max(pLevel - 1, 0) / GameConfig::LevelPerChapter);
    path = list[std::min(chapter, list.size() - 1)];
  }
  LoadError error;
  // Made a child of the level, so that it is destroyed along with it.
  if (!PrefabLoader::Instantiate(path, scene(), {&transform(), true}, error)) {
    Log::Error("backdrop not shown: {}", error.ToString());
  }
}

void LevelManager::ShowHintLevel() {
  if (HintLineObj* hint = hintLineLevel.get()) hint->ShowHint();
}

void LevelManager::HideHintLevel() {
  if (HintLineObj* hint = hintLineLevel.get()) hint->DisableHint();
}

void LevelManager::StartGame() {
  // Lets Update begin its rescans. It is not set back when play ends, as ENDGAME stops them and a
  // replay builds a new level.
  isStartGame = true;
  for (const Ref<EnemiesSpawn>& hive : enemiesHomes) {
    if (EnemiesSpawn* h = hive.get()) h->StartGame(gameMode);
  }
  for (const Ref<MainCharacter>& character : mainCharacter) {
    if (MainCharacter* c = character.get()) c->Active();
  }
  for (const Ref<ObjectBase>& object : allObjectsInGame) {
    if (ObjectBase* o = object.get()) o->StartGame();
  }
}

// Reaches the level objects only. Characters and bees have calls of their own, which lets a loss
// stop them later than the objects.
void LevelManager::EndGame() {
  for (const Ref<ObjectBase>& object : allObjectsInGame) {
    if (ObjectBase* o = object.get()) o->EndGame();
  }
}

void LevelManager::DeactivateMainCharacter() {
  for (const Ref<MainCharacter>& character : mainCharacter) {
    if (MainCharacter* c = character.get()) c->Deactivate();
  }
}

void LevelManager::StopBeesMovement() {
  for (const Ref<EnemiesSpawn>& hive : enemiesHomes) {
    if (EnemiesSpawn* h = hive.get()) h->StopEnemies();
  }
}

void LevelManager::SetWinGame() {
  for (const Ref<MainCharacter>& character : mainCharacter) {
    if (MainCharacter* c = character.get()) c->Win();
  }
}

void LevelManager::ChangeAnimScare() {
  for (const Ref<MainCharacter>& character : mainCharacter) {
    if (MainCharacter* c = character.get()) c->Scare();
  }
}

void LevelManager::MainCharacterLaugh() {
  for (const Ref<MainCharacter>& character : mainCharacter) {
    if (MainCharacter* c = character.get()) c->Idle();
  }
}

Transform* LevelManager::GetTarget() const {
  if (mainCharacter.empty()) {
    // Warned once per Gather, as the bees may ask again and again.
    if (!warnedNoTarget_) Log::Warning("level '{}' has no character for the bees to chase", gameObject().name());
    warnedNoTarget_ = true;
    return nullptr;
  }
  // Range leaves out its upper bound, so three characters give 0, 1 or 2.
  auto index = static_cast<size_t>(Random::Range(0, static_cast<int>(mainCharacter.size())));
  const Ref<MainCharacter>& pick = mainCharacter[index];
  // A picked character that no longer exists gives null, so callers must expect null even in a
  // level that has characters.
  return pick ? &pick->transform() : nullptr;
}

// A hive that no longer exists counts as dead, and a level without hives gives true.
bool LevelManager::IsDeadAllBee() const {
  for (const Ref<EnemiesSpawn>& hive : enemiesHomes) {
    if (EnemiesSpawn* h = hive.get(); h && !h->IsDeadAllBee()) return false;
  }
  return true;
}

bool LevelManager::CheckFindPathWumble(Vector2 from) const {
  GameManager* game = GameManager::Instance();
  if (!game) return false;
  for (const Ref<MainCharacter>& character : mainCharacter) {
    if (MainCharacter* c = character.get(); c && game->IsPathAvailable(from, c->transform().position().xy())) {
      return true;
    }
  }
  return false;
}

Transform* LevelManager::GetTeleportAvailable(Vector2 from) const {
  GameManager* game = GameManager::Instance();
  if (!game) return nullptr;
  std::vector<Transform*> reachable;
  for (const Ref<TeleportObject>& teleport : teleportObjects) {
    if (!teleport) continue;
    Transform& t = teleport->transform();
    if (game->IsPathAvailable(from, t.position().xy())) reachable.push_back(&t);
  }
  // Has to be ruled out before the draw, which has no valid index to give for an empty list. With
  // two of three teleports reachable, the draw is 0 or 1.
  if (reachable.empty()) return nullptr;
  return reachable[static_cast<size_t>(Random::Range(0, static_cast<int>(reachable.size())))];
}

void LevelManager::Update() {
  GameManager* game = GameManager::Instance();
  if (!isStartGame || !game || game->State() == STATE::ENDGAME) return;
  if (timeControl >= kRescanInterval) {
    timeControl = 0.0f;
    // A scan still running is left to finish. The timer is already back at zero, so the next try
    // comes a full interval later.
    if (game->IsGraphScanning()) return;
    game->RescanGraph();
  }
  timeControl += Time::deltaTime();
}

INK_REGISTER_COMPONENT(LevelManager)

}  // namespace ink
