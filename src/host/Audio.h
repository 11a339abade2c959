#pragma once

#include <string>

namespace parlour::host {

// Names one playing of an effect. It is never reused, so stopping an effect that has ended does nothing.
using SoundId = int;

// Plays effects and one piece of music, each named by its resource path. Volumes run from 0 to 1, and music plays on
// at volume 0. Without an audio device everything succeeds in silence.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual SoundId playEffect(const std::string& file, bool loop) = 0;
  virtual void preloadEffect(const std::string& file) = 0;
  virtual void stopEffect(SoundId id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;

  // Loops, and replaces the music that was playing.
  virtual void playMusic(const std::string& file) = 0;
  virtual void stopMusic() = 0;
  virtual bool isMusicPlaying() const = 0;
  virtual void setMusicVolume(float volume) = 0;
};

}  // namespace parlour::host
