/*
 * Plays music and effects through separate audio sources and checks the saved sound and music
 * settings on the way. Awake fills the unset clips by running a visitor over Reflect, and Start
 * then applies the music setting. Callers pass a channel and a clip to PlaySfx, while the bug and
 * drawing sounds have methods of their own that drive a source directly. A null channel makes a
 * call do nothing.
 */
#include "game/common/SoundManager.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/progress/SLSystem.h"

namespace ink {

namespace {

// Fills every clip field nothing has set with the library clip named like the field.
struct ClipFiller : FieldVisitor {
  void Visit(std::string_view name, const FieldRef& field) override {
    // The type must match ClipPtr exactly, so the audio sources and the listBGM vector pass by
    // untouched.
    if (field.kind() != FieldKind::Custom || field.customType() != typeid(ClipPtr)) return;
    auto& clip = field.AsCustom<ClipPtr>();
    // A clip that is already set wins; an unset bug_fly becomes the library's "bug_fly". The names
    // given in Reflect are therefore lookup keys as well, and renaming one changes which clip is
    // fetched.
    if (!clip) clip = ClipLibrary::Shared().Get(name);
  }
};

}  // namespace

void SoundManager::Reflect(FieldVisitor& v) {
  v.Field("bgmMusic", bgmMusic);
  v.Field("sfxGameplay", sfxGameplay);
  v.Field("sfxWinLose", sfxWinLose);
  v.Field("sfxBugSound", sfxBugSound);
  v.Field("sfxOther", sfxOther);
  v.Field("sfxDraw", sfxDraw);
  v.Field("listBGM", listBGM);
  v.Field("bug_fly", bug_fly);
  v.Field("bug_collision", bug_collision);
  v.Field("wumble_hurt", wumble_hurt);
  v.Field("explosion_death", explosion_death);
  v.Field("explosion_bomb", explosion_bomb);
  v.Field("teleportSound", teleportSound);
  v.Field("coinFly", coinFly);
  v.Field("claimCoinEffect", claimCoinEffect);
  v.Field("claimCoinBtn", claimCoinBtn);
  v.Field("hintShowEffect", hintShowEffect);
  v.Field("claimCoinBtnNext", claimCoinBtnNext);
  v.Field("wumbleTrollLaugh", wumbleTrollLaugh);
  v.Field("button_Open_Sound", button_Open_Sound);
  v.Field("button_Close_Sound", button_Close_Sound);
  v.Field("popup_Open_Sound", popup_Open_Sound);
  v.Field("popup_Close_Sound", popup_Close_Sound);
  v.Field("winAfterLaugh", winAfterLaugh);
  v.Field("winTing", winTing);
  v.Field("win_Star", win_Star);
  v.Field("win_Handshake", win_Handshake);
  v.Field("win_MainSfx", win_MainSfx);
  v.Field("lose_MainSfx", lose_MainSfx);
  v.Field("tickWin", tickWin);
  v.Field("tickLose", tickLose);
}

void SoundManager::Awake() {
  Singleton::Awake();
  ClipFiller filler;
  // Reflect hands out the fields by reference, so the same list that names them also lets the
  // filler write to them.
  Reflect(filler);
}

void SoundManager::Start() { UpdateMusic(); }

void SoundManager::PlaySfx(const Ref<AudioSource>& channel, const ClipPtr& clip) {
  if (AudioSource* source = channel.get(); source && SLSystem::Sound()) source->PlayOneShot(clip);
}

void SoundManager::StopSfx(const Ref<AudioSource>& channel) {
  // The sound setting is not consulted, so an effect begun before sound was switched off can still
  // be stopped.
  if (AudioSource* source = channel.get()) source->Stop();
}

void SoundManager::TurnMusic(bool turn) {
  AudioSource* music = bgmMusic.get();
  if (!music) return;
  if (!turn) {
    music->Stop();
    return;
  }
  if (listBGM.empty()) return;  // nothing to play: stay silent
  music->SetClip(listBGM[static_cast<size_t>(Random::Range(0, static_cast<int>(listBGM.size())))]);
  music->Play();
}

void SoundManager::UpdateMusic() { TurnMusic(SLSystem::Music()); }

void SoundManager::FadeAudio(const Ref<AudioSource>& channel, float fade) {
  AudioSource* source = channel.get();
  if (!source || source->volume() == fade) return;
  // The new tween below names this source as its target, which is how a later call finds and ends
  // it here. Two fades would otherwise both write the volume.
  Tweens::Kill(*source);
  Tweens::To([source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, fade,
             kFadeSeconds, source);
}

void SoundManager::ActiveBugSound(bool active) {
  AudioSource* buzz = sfxBugSound.get();
  if (!buzz || !SLSystem::Sound()) return;
  buzz->Stop();
  if (active) buzz->Play();
}

void SoundManager::DrawSound() {
  AudioSource* draw = sfxDraw.get();
  // Drawer calls this on each frame the finger moves, so a sound already playing is left to run
  // on.
  if (SLSystem::Sound() && draw && !draw->isPlaying()) draw->Play();
}

void SoundManager::DrawStop() {
  AudioSource* draw = sfxDraw.get();
  if (SLSystem::Sound() && draw) draw->Pause();
}

INK_REGISTER_COMPONENT(SoundManager)

}  // namespace ink
