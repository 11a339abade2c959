/*
 * Keeps the user's record and sound settings in step with the store, the audio output and the
 * logon reply. `LoadData` reads the settings and applies the volumes; the setters change field and
 * output together but leave the store alone until `saveSettings` is called. `onLoadData` copies a
 * logon message into the record, settles which game is current and then reports the logon to the
 * platform. A volume is kept as 0 to 100 beside its on/off flag, and `gain` joins the two into
 * what the audio gets.
 */
#include "client/model/GlobalUserItem.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <type_traits>

#include "client/config.h"
#include "client/services.h"
#include "engine/Log.h"
#include "host/Settings.h"
#include "proto/Login.pb.h"

namespace parlour {
namespace {

constexpr int kFullVolume = 100;

// Clamps in 64 bits before narrowing, so a huge stored number becomes 100 instead of wrapping; -5
// becomes 0.
int clampedVolume(std::int64_t volume) { return static_cast<int>(std::clamp<std::int64_t>(volume, 0, kFullVolume)); }

// Volume 40 gives 0.4 while switched on and 0 while off. The stored volume is untouched, so
// switching on again brings it back.
float gain(bool able, int volume) { return able ? static_cast<float>(volume) / kFullVolume : 0; }

// A setting that the store holds in a form it cannot be read in counts as its default, and the log says so.
template <class Value>
Value storedSetting(std::string_view key, Value fallback) {
  const auto text = GHost->store.find(key);
  // A missing key is the normal case on a first start and is not logged; only an unreadable text
  // is.
  if (!text) return fallback;
  std::optional<Value> value;
  if constexpr (std::is_same_v<Value, bool>) {
    value = host::parseBool(*text);
  } else {
    value = host::parseInteger(*text);
  }
  if (!value)
    logWarning("The setting {} cannot be read from \"{}\"; it is taken as {}", key, loggable(*text), fallback);
  return value.value_or(fallback);
}

void reportLogon(const UserRecord& user) {
  host::Bridges& bridges = GHost->bridges;
  const std::string id = std::to_string(user.dwUserID);
  const std::string loginType = std::to_string(user.cbLoginType);
  if (isAndroid()) {
    // A new player is reported twice, first as registered and then as logged in. The iOS calls
    // take no creation time.
    if (user.isNewPlayer) bridges.android_user_region(id, user.szNickName, loginType, user.createTime);
    bridges.android_user_login(id, user.szNickName, loginType, user.createTime);
  } else if (isIOS()) {
    if (user.isNewPlayer) bridges.iosUserRegion(id, user.szNickName, loginType);
    bridges.iosUserLogin(id, user.szNickName, loginType);
  }
}

}  // namespace

void UserRecord::LoadData() {
  bVoiceManOrWoman = storedSetting("voicemanorwoman", true);
  bEffectAble = storedSetting("effectable", true);
  bMusicAble = storedSetting("musicable", true);
  bSoundAble = storedSetting("soundable", true);
  nSound = clampedVolume(storedSetting<std::int64_t>("soundvalue", kFullVolume));
  nMusic = clampedVolume(storedSetting<std::int64_t>("musicvalue", kFullVolume));
  // Must follow the reads above, since the gain depends on both flag and volume.
  GHost->audio.setMusicVolume(gain(bMusicAble, nMusic));
  GHost->audio.setEffectsVolume(gain(bSoundAble, nSound));
}

void UserRecord::saveSettings() const {
  host::Store& store = GHost->store;
  store.setBool("voicemanorwoman", bVoiceManOrWoman);
  store.setBool("effectable", bEffectAble);
  store.setBool("soundable", bSoundAble);
  store.setBool("musicable", bMusicAble);
  store.setInteger("soundvalue", nSound);
  store.setInteger("musicvalue", nMusic);
}

void UserRecord::setSoundAble(bool able) {
  // An unchanged flag returns early, so this alone cannot carry a new volume to the output.
  if (able == bSoundAble) return;
  bSoundAble = able;
  GHost->audio.setEffectsVolume(gain(able, nSound));
}

void UserRecord::setMusicAble(bool able) {
  if (able == bMusicAble) return;
  bMusicAble = able;
  GHost->audio.setMusicVolume(gain(able, nMusic));
}

void UserRecord::setSoundVolume(int volume) {
  nSound = clampedVolume(volume);
  // Needed because `setSoundAble` does nothing when the flag stays the same: going from 80 to 40
  // would otherwise not be heard.
  GHost->audio.setEffectsVolume(gain(true, nSound));
  // The volume decides the flag: 0 switches sound off, and anything above switches it on, even if
  // the user had turned it off before.
  setSoundAble(nSound > 0);
}

void UserRecord::setMusicVolume(int volume) {
  nMusic = clampedVolume(volume);
  // Applied directly for the same reason as in `setSoundVolume`; the flag then follows the volume.
  GHost->audio.setMusicVolume(gain(true, nMusic));
  setMusicAble(nMusic > 0);
}

void UserRecord::onLoadData(const pb::LogonSucess_100_100& logon, bool reconnecting) {
  dwUserID = logon.dwuserid();
  dwCustomID = logon.dwcustomid();
  szAccount = logon.szaccounts();
  szNickName = logon.sznickname();
  szThirdPartyUrl = logon.szheadurl();
  szDynamicPass = logon.szdynamicpass();
  cbGender = logon.cbgender();
  wFaceID = logon.wfaceid();
  dwExperience = logon.dwexperience();
  dwLoveLiness = logon.lloveliness();
  bIsAngentAccount = logon.cbisagent() == 1;
  isNewPlayer = logon.isnewplayer();
  cbLoginType = logon.cblogintype();
  cbGuideID = logon.cbguideid();
  cbLockMachine = logon.cbmoormachine();
  cbInsureEnabled = logon.cbinsureenabled();
  createTime = logon.dwcreatetime();

  dwLockServerID = logon.dwlockserverid();
  dwLockKindID = static_cast<GameKindID>(logon.dwkindid());
  // On a reconnect `dwGameID` stays as it was, so the player keeps the current game, and a lock
  // kind of MAIN is left as received. On a fresh logon MAIN becomes MJ, and the lock kind becomes
  // the current game.
  if (!reconnecting) {
    if (dwLockKindID == GameKindID::MAIN) dwLockKindID = GameKindID::MJ;
    dwGameID = dwLockKindID;
  }
  setMatchLimitTimes(logon.wmatchlimittime());

  lGold = logon.lgold();
  lRoomCard = logon.lroomcard();
  dUserBeans = logon.duserbeans();
  lUserScore = logon.luserscore();
  lUserIngot = logon.luseringot();
  lDiamonds = logon.ldiamonds();
  lUserInsure = logon.luserinsure();

  // Comes after the copying, because `reportLogon` reads the id, name, login type and creation
  // time from the record.
  if (GConfig->hasAnalytics()) reportLogon(*this);
  // Only ever sets the flag. A later logon of a known player does not clear it; that is left to
  // other code, such as `Application::openRequestedView`.
  if (isNewPlayer) isFirstLogon = true;
}

}  // namespace parlour
