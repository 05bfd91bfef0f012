#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/session/GameMode.h"

namespace ink {

// One level of a chapter's level list: its number, preview and stars, locked until the level
// before it is passed. Pressed, it plays the level in its mode or says why it is locked.
class TW_LevelButton final : public Behaviour {
 public:
  Ref<ui::Text> labelLevelText;
  Ref<ui::RawImage> previewLevelImage;
  std::array<Ref<ui::Image>, 3> starsImage;
  Ref<GameObject> lockedObject;
  std::string highlighImg = "star";
  std::string unHighlightImg = "star_empty";
  Ref<ui::Image> panelBackground;
  // Backgrounds of a passed, a locked and the current level, under each theme.
  Color panelUnlock, panelLock, panelCurrent;
  Color panelUnlockHalloween, panelLockHalloween, panelCurrentHalloween;
  int levelId = 1;
  GameMode gameMode = GameMode::NORMAL;

  void LoadData(int pLevel, GameMode mode);
  void LevelButtonOnClicked();
  bool locked() const;

 protected:
  void Update() override;

 private:
  void SetStarsImageLevel();
  void SetTextLevel();
  void SetPreviewLevel();
  bool loaded_ = false;
};

}  // namespace ink
