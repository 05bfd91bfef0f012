#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/session/GameMode.h"

namespace ink {

// One chapter of the chapter list: the preview of its first level, its level range, the stars
// earned in it, and whether it is locked, the current one or completed. Pressed, it opens the
// chapter's level list or says why it is locked.
class TW_UiChapterButton final : public Behaviour {
 public:
  // The tint of a locked chapter's preview.
  static constexpr Color kLockedTint{0.18f, 0.18f, 0.18f, 1.0f};

  Ref<ui::Text> labelLevelChapterText;
  Ref<ui::Text> labelStarCountChapterText;
  Ref<ui::RawImage> previewChapterImage;
  Ref<GameObject> lockedObject;
  Ref<GameObject> completedLabel;
  Ref<ui::Image> panelBackground;
  // Backgrounds of a locked, an open and the current chapter, under each theme.
  Color panelLock, panelUnlock, panelCurrentChapter;
  Color panelLockHalloween, panelUnlockHalloween, panelCurrentChapterHalloween;
  int chapterId = 1;
  bool isLoaded = false;
  bool isLocked = false;
  GameMode gameMode = GameMode::NORMAL;

  void LoadData(int chapter, GameMode mode);
  void ChapterButtonOnClicked();

  // Whether chapter `chapter` of `mode` is locked at the saved progress.
  static bool IsChapterLocked(int chapter, GameMode mode);
  // The message a locked chapter answers a press with.
  static std::string LockedMessage(int chapter, GameMode mode);
  static int FirstLevel(int chapter);
  // The chapter's last level, cut at the mode's level count.
  static int LastLevel(int chapter, GameMode mode);

 protected:
  void Update() override;

 private:
  void CheckLockChapter();
  void SetPreviewChapter();
  void SetLabelLevelChapter();
  void SetStarCountLevelChapter();
  void CheckCompletedChapter();
};

}  // namespace ink
