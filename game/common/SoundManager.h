#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace ink {

// The game's one way to sound: the music player, the effect channels and the shared clips. The
// player's sound and music switches are obeyed here. A clip field that nothing sets is filled at
// Awake with the library clip of the same name.
class SoundManager final : public Singleton<SoundManager> {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  Ref<AudioSource> bgmMusic;
  Ref<AudioSource> sfxGameplay;
  Ref<AudioSource> sfxWinLose;
  Ref<AudioSource> sfxBugSound;
  Ref<AudioSource> sfxOther;
  Ref<AudioSource> sfxDraw;
  std::vector<ClipPtr> listBGM;

  ClipPtr bug_fly, bug_collision, wumble_hurt, explosion_death, explosion_bomb, teleportSound, coinFly,
      claimCoinEffect, claimCoinBtn, hintShowEffect, claimCoinBtnNext, wumbleTrollLaugh, button_Open_Sound,
      button_Close_Sound, popup_Open_Sound, popup_Close_Sound, winAfterLaugh, winTing, win_Star, win_Handshake,
      win_MainSfx, lose_MainSfx, tickWin, tickLose;

  // Level sounds on or off (level objects with a loop of their own listen).
  static inline Event<bool> updateSoundEvent;

  // Plays `clip` once on `channel` over what plays there; nothing while sound is off.
  void PlaySfx(const Ref<AudioSource>& channel, const ClipPtr& clip);
  // Stops the channel and its one-shots, whatever the settings.
  void StopSfx(const Ref<AudioSource>& channel);
  // On: a track drawn at random from listBGM, from its start; off: silence.
  void TurnMusic(bool turn);
  // Applies the music setting.
  void UpdateMusic();
  // Moves the channel's volume to `fade` (0 to 1) over kFadeSeconds of game time, replacing a
  // fade already running; nothing when the volume is already exactly there.
  void FadeAudio(const Ref<AudioSource>& channel, float fade);
  // Starts the bees' buzz from its beginning, or stops it; nothing at all while sound is off.
  void ActiveBugSound(bool active);
  // The drawing sound plays while the finger moves and pauses when it rests.
  void DrawSound();
  void DrawStop();

  // The button click every screen makes.
  void Click() { PlaySfx(sfxOther, button_Open_Sound); }
  // The same from anywhere, silent before the sound manager exists.
  static void PlayClick() {
    if (SoundManager* sound = Instance()) sound->Click();
  }

  void Reflect(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace ink
