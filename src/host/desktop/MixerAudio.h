#pragma once

#include <SDL_mixer.h>

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "host/Audio.h"

namespace parlour::host {

// Sound through SDL_mixer. Effects are decoded once and kept; music is streamed from its file.
class MixerAudio : public Audio {
 public:
  // Gives the file of a resource path, or "" when there is none.
  using Resolver = std::function<std::string(const std::string& resource)>;

  explicit MixerAudio(Resolver resolve);
  ~MixerAudio() override;

  SoundId playEffect(const std::string& file, bool loop) override;
  void preloadEffect(const std::string& file) override { effect(file); }
  void stopEffect(SoundId id) override;
  void stopAllEffects() override;
  void setEffectsVolume(float volume) override;

  void playMusic(const std::string& file) override;
  void stopMusic() override;
  bool isMusicPlaying() const override { return musicPlaying_; }
  void setMusicVolume(float volume) override;

 private:
  static constexpr int kChannels = 32;

  struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  // Null without a device, and for a file that cannot be played, which is logged once.
  Mix_Chunk* effect(const std::string& file);

  Resolver resolve_;
  bool started_ = false;  // SDL's audio subsystem
  bool open_ = false;     // its device
  std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
  std::array<SoundId, kChannels> playing_{};
  SoundId lastId_ = 0;
  std::unique_ptr<Mix_Music, Free> music_;
  bool musicPlaying_ = false;
};

}  // namespace parlour::host
