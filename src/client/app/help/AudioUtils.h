#pragma once

#include <optional>
#include <string>

#include "engine/Service.h"
#include "host/Audio.h"

namespace parlour {

// The sounds of the interface.
enum class Sound {
  None,
  Click,
  OpenWindow,
  CloseWindow,
  OpenPage,
  Package,
  Replace,
  Taotai,  // eliminated from a match
  Win,
  TimeOut,
  LuckyLottery,
  LuckyLotteryPointer,
  GetReward1,
  GetReward2,
};

inline constexpr const char* kLobbyMusic = "common/sounds/Bg.mp3";

// Plays effects and music as the player's settings allow. Effects give a handle unless they are switched off.
class SoundService {
 public:
  using Playing = std::optional<host::SoundId>;

  struct EffectOptions {
    bool loop = false;
    bool gendered = false;  // a male voice file, which has a female twin
  };

  Playing playEffect(const std::string& file) { return playEffect(file, {}); }
  Playing playEffect(const std::string& file, EffectOptions options);
  Playing playVoice(const std::string& file) { return playEffect(file, {.gendered = true}); }
  Playing play(Sound sound);
  void preloadSound(const std::string& file);
  void stopSound(Playing effect);
  void stopAllSounds();
  void stopAllEffects() { stopAllSounds(); }

  // Always loops. The file that was last started is not started again, even when it has been stopped since, and a file
  // asked for while music is off is not remembered.
  void playMusic(const std::string& file);
  void stopMusic();
  bool isMusicPlaying() const;

  void playClick() { play(Sound::Click); }
  void playOpenWindow() { play(Sound::OpenWindow); }
  void playCloseWindow() { play(Sound::CloseWindow); }
  void playOpenPage() { play(Sound::OpenPage); }
  void playPackage() { play(Sound::Package); }
  void playReplace() { play(Sound::Replace); }
  void playTaotai() { play(Sound::Taotai); }
  void playWin() { play(Sound::Win); }
  void playTimeOut() { play(Sound::TimeOut); }
  Playing playLuckyLottery() { return play(Sound::LuckyLottery); }
  void playLuckyLotteryPointer() { play(Sound::LuckyLotteryPointer); }
  void playGetReward1() { play(Sound::GetReward1); }
  void playGetReward2() { play(Sound::GetReward2); }

  // Volumes from 0 to 100 in a store of their own, apart from the user record's.
  void setSoundsVolume(int volume);
  void setMusicVolume(int volume);
  int getSoundsVolume() const;
  int getMusicVolume() const;

 private:
  std::string curBGM_;
};

inline constexpr Service<SoundService> AudioUtils;

}  // namespace parlour
