#include "client/app/help/AudioUtils.h"

#include <algorithm>
#include <utility>

#include "client/extend/stringEx.h"
#include "client/model/GlobalUserItem.h"
#include "client/services.h"

namespace parlour {
namespace {

constexpr std::pair<Sound, const char*> kSoundFiles[] = {
    {Sound::Click, "common/sounds/btnclick.mp3"},
    {Sound::OpenWindow, "common/sounds/open_window.mp3"},
    {Sound::CloseWindow, "common/sounds/close_window.mp3"},
    {Sound::OpenPage, "common/sounds/open_page.mp3"},
    {Sound::Package, "common/sounds/package.mp3"},
    {Sound::Replace, "common/sounds/replace.mp3"},
    {Sound::Taotai, "common/sounds/taotai.mp3"},
    {Sound::Win, "common/sounds/sl.mp3"},
    {Sound::TimeOut, "common/sounds/timeout.mp3"},
    {Sound::LuckyLottery, "common/sounds/luck_lottery.mp3"},
    {Sound::LuckyLotteryPointer, "common/sounds/luck_lottery_pointer.mp3"},
    {Sound::GetReward1, "common/sounds/getreward1.mp3"},
    {Sound::GetReward2, "common/sounds/getreward2.mp3"},
};

constexpr const char* kEffectVolumeKey = "LocalData_effect";
constexpr const char* kMusicVolumeKey = "LocalData_music";
constexpr int kFullVolume = 100;
constexpr int kStoredSilence = -1;  // a stored 0 means that nothing was chosen

std::string femaleVoice(const std::string& file) {
  if (GlobalUserItem->dwGameID == GameKindID::JXMJ) return strings::replace({"sound/pt_B"}, "sound/pt_G", file).text;
  return strings::replace({"sound/B"}, "sound/G", file).text;
}

// Returns the volume as the audio device takes it.
float storeVolume(const char* key, int volume) {
  GHost->store.setInteger(key, volume > 0 ? volume : kStoredSilence);
  GHost->store.flush();
  return static_cast<float>(std::clamp(volume, 0, kFullVolume)) / kFullVolume;
}

int storedVolume(const char* key) {
  const auto stored = GHost->store.getInteger(key);
  return stored == 0 ? kFullVolume : static_cast<int>(std::clamp<std::int64_t>(stored, 0, kFullVolume));
}

}  // namespace

SoundService::Playing SoundService::playEffect(const std::string& file, EffectOptions options) {
  if (!GlobalUserItem->bSoundAble) return std::nullopt;
  const bool female = options.gendered && !GlobalUserItem->bVoiceManOrWoman;
  return GHost->audio.playEffect(female ? femaleVoice(file) : file, options.loop);
}

SoundService::Playing SoundService::play(Sound sound) {
  for (const auto& [name, file] : kSoundFiles) {
    if (name == sound) return playEffect(file);
  }
  return std::nullopt;
}

void SoundService::preloadSound(const std::string& file) { GHost->audio.preloadEffect(file); }

void SoundService::stopSound(Playing effect) {
  if (effect) GHost->audio.stopEffect(*effect);
}

void SoundService::stopAllSounds() { GHost->audio.stopAllEffects(); }

void SoundService::playMusic(const std::string& file) {
  if (!GlobalUserItem->bMusicAble || file.empty() || file == curBGM_) return;
  curBGM_ = file;
  GHost->audio.playMusic(file);
}

void SoundService::stopMusic() { GHost->audio.stopMusic(); }

bool SoundService::isMusicPlaying() const { return GHost->audio.isMusicPlaying(); }

void SoundService::setSoundsVolume(int volume) { GHost->audio.setEffectsVolume(storeVolume(kEffectVolumeKey, volume)); }

void SoundService::setMusicVolume(int volume) { GHost->audio.setMusicVolume(storeVolume(kMusicVolumeKey, volume)); }

int SoundService::getSoundsVolume() const { return storedVolume(kEffectVolumeKey); }

int SoundService::getMusicVolume() const { return storedVolume(kMusicVolumeKey); }

}  // namespace parlour
