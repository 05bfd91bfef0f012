#pragma once

#include <functional>
#include <string>

#include "engine/core/Singleton.h"

namespace ink {

class RateMessage;
class UiGameplay;
class UiMessage;
class UiPanel;

// The hub of the screens: it holds every screen and offers the operations the rest of the game
// uses to show them. Screens are shown by activating their objects.
class UiController final : public Singleton<UiController> {
 public:
  Ref<UiGameplay> gameplayUi;
  Ref<RateMessage> rateUi;
  Ref<UiMessage> unlockAllLevelPopup;
  Ref<UiMessage> unlockNewChapter;
  bool unlockNewSkinIsLater = false;
  bool unlockNewSkinIsCheckIt = false;

  // Pushes the panel on the stack, then shows or hides it.
  void ShowPanel(UiPanel& panel, bool active);
  // The play screen for a new level: its number and `lengthDraw` units of ink.
  void LoadUi(int pLevel, float lengthDraw);
  void SetupThreeStarLength(float threeStarLength, int percentThreeStarLength);
  // The six-second clock of play; `callback` is the win at its end.
  void RequestTimerEndGame(std::function<void()> callback);
  // A character died: the clock shows the loss (once) and the level is lost.
  void LoseShow();
  void SetShowUnlockNewSkinEvents(bool isLater, bool isCheckIt);
  void OpenUnlockAllLevel(const std::string& content, std::function<void()> callback);
  void OpenUnlockNewChapter(int chapterUnlock, std::function<void()> callbackPlayNow,
                            std::function<void()> callbackLater);
  void ShowRateUi();
  // The ink the stroke has used so far, in world units, for the ink meter.
  void UpdateLengthPencil(float currentLength);
};

}  // namespace ink
