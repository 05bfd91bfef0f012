/*
 * Plays clips on SDL_mixer channels and guards each channel with the id of the voice that started
 * on it. The methods share one file-level device record, which Open fills and Close resets. Start
 * gets the clip's device samples from ChunkFor, which keeps them on the clip for the next play,
 * then picks an idle channel and writes the voice's id into the owner list. Later calls on that
 * channel pass through Owns first, so a voice holding an outdated channel number changes nothing.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTuning.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace ink {

namespace {

struct Device {
  bool open = false;
  int generation = 0;  // grows at every Open, so clips converted for an older device convert again
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  std::vector<uint64_t> owners;  // the voice that holds each mixer channel, 0 for none
};

Device device;

// A clip in the device's own format, as Mix_QuickLoad_RAW wants it.
struct DeviceClip {
  // Copy of device.generation from when the bytes were made; ChunkFor converts again once the two
  // differ.
  int generation = 0;
  // Mix_QuickLoad_RAW does not copy its input, so the chunk points into these bytes and they must
  // stay put and unchanged while it exists.
  std::vector<Uint8> bytes;
  Mix_Chunk* chunk = nullptr;
};

void FreeDeviceClip(void* p) {
  auto* data = static_cast<DeviceClip*>(p);
  // Mix_FreeChunk stops every channel still reading the chunk before it goes.
  if (data->chunk) Mix_FreeChunk(data->chunk);
  // The sample bytes go last, after the chunk that points into them.
  delete data;
}

// Converts the clip's float samples to the device's rate, format and channels.
bool Convert(const AudioClip& clip, std::vector<Uint8>& out) {
  SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.channels()), clip.sampleRate(),
                                               device.format, static_cast<Uint8>(device.channels), device.frequency);
  if (!stream) return false;
  auto input = clip.samples();
  // The flush makes the stream give out samples it still holds back for resampling; without it the
  // clip's end could be missing.
  bool ok = SDL_AudioStreamPut(stream, input.data(), static_cast<int>(input.size_bytes())) == 0 &&
            SDL_AudioStreamFlush(stream) == 0;
  if (ok) {
    out.resize(static_cast<size_t>(std::max(0, SDL_AudioStreamAvailable(stream))));
    int got = out.empty() ? 0 : SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
    ok = got >= 0;
    out.resize(static_cast<size_t>(std::max(0, got)));
  }
  SDL_FreeAudioStream(stream);
  return ok;
}

// Returns the chunk cached in the slot if it was made for the current device, otherwise converts
// the clip and replaces the cache. A failure leaves the slot as it was and is not remembered, so
// the next play tries again.
Mix_Chunk* ChunkFor(const AudioClip& clip, std::shared_ptr<void>& slot) {
  auto* data = static_cast<DeviceClip*>(slot.get());
  if (data && data->generation == device.generation) return data->chunk;
  auto fresh = std::make_unique<DeviceClip>();
  fresh->generation = device.generation;
  if (!Convert(clip, fresh->bytes) || fresh->bytes.empty()) {
    Log::Warning("audio: clip \"{}\" could not be converted for the sound device: {}", clip.name(), SDL_GetError());
    return nullptr;
  }
  fresh->chunk = Mix_QuickLoad_RAW(fresh->bytes.data(), static_cast<Uint32>(fresh->bytes.size()));
  if (!fresh->chunk) return nullptr;
  Mix_Chunk* chunk = fresh->chunk;
  // The slot holds a plain void pointer, so FreeDeviceClip must go in as its deleter. The
  // assignment also drops the slot's hold on the data made for an earlier device.
  slot = std::shared_ptr<void>(fresh.release(), FreeDeviceClip);
  return chunk;
}

bool Owns(int channel, uint64_t voice) {
  return device.open && channel >= 0 && channel < static_cast<int>(device.owners.size()) &&
         device.owners[static_cast<size_t>(channel)] == voice;
}

// Maps 0..1 to SDL_mixer's 0..128 and rounds to the nearest step: 0.3 gives 38.4, so 38.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

bool AudioMixer::Open() {
  if (device.open) return true;
  if (Application::isHeadless()) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("audio: no sound system ({}); the game plays silently", SDL_GetError());
    return false;
  }
  // No format changes allowed: SDL converts for the hardware itself, continuously, so a looping
  // clip's seamless join stays seamless whatever the hardware's rate.
  if (Mix_OpenAudioDevice(audio::SAMPLE_RATE, AUDIO_S16SYS, 2, audio::DEVICE_BUFFER_FRAMES, nullptr, 0) != 0) {
    Log::Warning("audio: the sound device did not open ({}); the game plays silently", Mix_GetError());
    // Undoes the SDL_InitSubSystem above, since Close does nothing while device.open is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_QuerySpec(&device.frequency, &device.format, &device.channels);
  int channels = Mix_AllocateChannels(audio::MIXER_CHANNELS);
  // The list's size is also the channel count that Start searches and Owns checks against.
  device.owners.assign(static_cast<size_t>(channels), 0);
  device.open = true;
  ++device.generation;
  Log::Info("audio: device open at {} Hz, {} channels, {} voices", device.frequency, device.channels, channels);
  return true;
}

void AudioMixer::Close() {
  if (!device.open) return;
  // Silences every channel while the device is still there, before the mixer and then SDL's audio
  // are shut down.
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device.open = false;
  device.owners.clear();
}

bool AudioMixer::isOpen() { return device.open; }

int AudioMixer::activeChannels() { return device.open ? Mix_Playing(-1) : 0; }

int AudioMixer::Start(uint64_t voice, const AudioClip& clip, bool loop, float volume) {
  if (!device.open) return -1;
  Mix_Chunk* chunk = ChunkFor(clip, clip.deviceData_);
  if (!chunk) return -1;
  // Choose the channel here rather than in Mix_PlayChannel, so its volume is set before the
  // first sample is mixed.
  int count = static_cast<int>(device.owners.size());
  // Mix_Playing counts a paused channel as playing, so a paused voice keeps its place and cannot
  // be overwritten.
  int channel = 0;
  while (channel < count && Mix_Playing(channel)) ++channel;
  if (channel == count) return -1;
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) return -1;
  // This replaces an earlier voice that ended without giving the channel up; from here on Owns
  // refuses that voice.
  device.owners[static_cast<size_t>(channel)] = voice;
  return channel;
}

void AudioMixer::Halt(int channel, uint64_t voice) {
  if (!Owns(channel, voice)) return;
  Mix_HaltChannel(channel);
  device.owners[static_cast<size_t>(channel)] = 0;
}

void AudioMixer::Release(int channel, uint64_t voice) {
  if (Owns(channel, voice)) device.owners[static_cast<size_t>(channel)] = 0;
}

void AudioMixer::Pause(int channel, uint64_t voice) {
  if (Owns(channel, voice)) Mix_Pause(channel);
}

void AudioMixer::Resume(int channel, uint64_t voice) {
  if (Owns(channel, voice)) Mix_Resume(channel);
}

void AudioMixer::SetVolume(int channel, uint64_t voice, float volume) {
  if (Owns(channel, voice)) Mix_Volume(channel, MixVolume(volume));
}

}  // namespace ink
