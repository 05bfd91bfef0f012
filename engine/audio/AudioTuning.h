#pragma once

namespace ink::audio {

// Rate of every synthesised clip and of the sound device, in samples per second.
inline constexpr int SAMPLE_RATE = 44100;
// Channels the device mixes at once; one voice (a played clip or a one-shot) takes one.
inline constexpr int MIXER_CHANNELS = 48;
// Device buffer in sample frames: about 23 ms at 44.1 kHz, short enough for button clicks.
inline constexpr int DEVICE_BUFFER_FRAMES = 1024;
// Length of the silent clip that stands in for a missing or broken recipe, in seconds.
inline constexpr float SILENT_CLIP_SECONDS = 0.1f;
// Fades laid over the very start and end of every one-shot clip so it never clicks, in seconds.
inline constexpr float EDGE_FADE_IN_SECONDS = 0.002f;
inline constexpr float EDGE_FADE_OUT_SECONDS = 0.006f;
// Shortest attack and release a synthesised note may have, in seconds (a step is a click).
inline constexpr float MIN_ENVELOPE_SECONDS = 0.002f;
// Cross-fade that joins the end of a sustained loop layer to its start, in seconds.
inline constexpr float LOOP_CROSSFADE_SECONDS = 0.05f;
// Peak level a clip is normalised to unless its recipe says otherwise, in dBFS.
inline constexpr float DEFAULT_PEAK_DB = -1.0f;
// Longest clip a recipe may ask for, in seconds (a typo must not allocate minutes of sound).
inline constexpr float MAX_CLIP_SECONDS = 60.0f;

}  // namespace ink::audio
