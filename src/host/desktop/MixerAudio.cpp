#include "host/desktop/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace parlour::host {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)); }

void ignoreAlsaLine(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                    ...) {}

// ALSA prints every step of a vain search for a sound card to stderr, past the log, whose one line from `MixerAudio`
// carries SDL's account of it. So its own lines are dropped. Where there is no ALSA this does nothing.
void quietenAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  // Kept loaded, since the library keeps the handler: SDL loads the same one later.
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  const auto setHandler =
      alsa ? reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler")) : nullptr;
  if (setHandler) setHandler(&ignoreAlsaLine);
  SDL_ClearError();
}

}  // namespace

MixerAudio::MixerAudio(Resolver resolve) : resolve_(std::move(resolve)) {
  quietenAlsa();
  started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  open_ = started_ && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
  if (open_) {
    Mix_AllocateChannels(kChannels);
  } else {
    logInfo("no audio device ({}); playing in silence", SDL_GetError());
  }
}

MixerAudio::~MixerAudio() {
  music_.reset();
  effects_.clear();
  if (open_) Mix_CloseAudio();
  Mix_Quit();
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId MixerAudio::playEffect(const std::string& file, bool loop) {
  ++lastId_;
  if (Mix_Chunk* chunk = effect(file)) {
    // With every channel busy, one more effect would not be heard anyway.
    const int channel = Mix_PlayChannel(kAnyChannel, chunk, loop ? kForever : 0);
    if (channel >= 0) playing_.at(static_cast<std::size_t>(channel)) = lastId_;
  }
  return lastId_;
}

void MixerAudio::stopEffect(SoundId id) {
  const auto channel = std::ranges::find(playing_, id);
  if (open_ && channel != playing_.end()) Mix_HaltChannel(static_cast<int>(channel - playing_.begin()));
}

void MixerAudio::stopAllEffects() {
  if (open_) Mix_HaltChannel(kAnyChannel);
}

void MixerAudio::setEffectsVolume(float volume) {
  if (open_) Mix_Volume(kAnyChannel, mixerVolume(volume));
}

void MixerAudio::playMusic(const std::string& file) {
  musicPlaying_ = true;
  if (!open_) return;
  music_.reset(Mix_LoadMUS(resolve_(file).c_str()));
  musicPlaying_ = music_ && Mix_PlayMusic(music_.get(), kForever) == 0;
  if (!musicPlaying_) logError("cannot play the music {}: {}", file, Mix_GetError());
}

void MixerAudio::stopMusic() {
  music_.reset();
  musicPlaying_ = false;
}

void MixerAudio::setMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* MixerAudio::effect(const std::string& file) {
  if (!open_) return nullptr;
  const auto [entry, isNew] = effects_.try_emplace(file);
  if (isNew) {
    entry->second.reset(Mix_LoadWAV(resolve_(file).c_str()));
    if (!entry->second) logError("cannot play the sound {}: {}", file, Mix_GetError());
  }
  return entry->second.get();
}

}  // namespace parlour::host
