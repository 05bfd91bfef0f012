#pragma once

#include <cstdint>

namespace ink {

class AudioClip;

// The sound device. Closed until Open() is called at start-up; headless runs never open it.
// Without a device nothing is heard, yet every AudioSource keeps its playing state by the real
// clock, so what plays and when it ends is the same with and without sound. Main thread only.
//
// Each playing voice (a source's clip or one of its one-shots) takes one mixer channel while the
// device is open. A channel belongs to the voice that started on it last, so a voice whose sound
// has already ended on the device can never stop or change another voice's sound.
class AudioMixer {
 public:
  // Opens the default sound device unless Application::isHeadless(). On failure logs a warning
  // and plays silently. Returns whether a device is open.
  static bool Open();
  // Stops every sound and closes the device (clips stay usable; they convert again on reopening).
  static void Close();
  static bool isOpen();
  // Mixer channels sounding or paused on the device now (0 without a device).
  static int activeChannels();

  // For voices: starts `clip` on a free channel at `volume` (0 to 1), looping forever if `loop`.
  // Returns the channel, or -1 when no device is open or every channel is busy.
  static int Start(uint64_t voice, const AudioClip& clip, bool loop, float volume);
  // Cuts the voice's sound at once.
  static void Halt(int channel, uint64_t voice);
  // Gives the channel up without touching the sound (it has ended or ends by itself).
  static void Release(int channel, uint64_t voice);
  static void Pause(int channel, uint64_t voice);
  static void Resume(int channel, uint64_t voice);
  static void SetVolume(int channel, uint64_t voice, float volume);
};

}  // namespace ink
