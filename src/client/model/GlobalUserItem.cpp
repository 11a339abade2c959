#include "client/model/GlobalUserItem.h"

#include <algorithm>

#include "client/config.h"
#include "client/services.h"
#include "proto/Login.pb.h"

namespace parlour {
namespace {

constexpr int kFullVolume = 100;

int clampedVolume(std::int64_t volume) { return static_cast<int>(std::clamp<std::int64_t>(volume, 0, kFullVolume)); }

float gain(bool able, int volume) { return able ? static_cast<float>(volume) / kFullVolume : 0; }

void reportLogon(const UserRecord& user) {
  host::Bridges& bridges = GHost->bridges;
  const std::string id = std::to_string(user.dwUserID);
  const std::string loginType = std::to_string(user.cbLoginType);
  if (isAndroid()) {
    if (user.isNewPlayer) bridges.android_user_region(id, user.szNickName, loginType, user.createTime);
    bridges.android_user_login(id, user.szNickName, loginType, user.createTime);
  } else if (isIOS()) {
    if (user.isNewPlayer) bridges.iosUserRegion(id, user.szNickName, loginType);
    bridges.iosUserLogin(id, user.szNickName, loginType);
  }
}

}  // namespace

void UserRecord::LoadData() {
  const host::Store& store = GHost->store;
  bVoiceManOrWoman = store.getBool("voicemanorwoman", true);
  bEffectAble = store.getBool("effectable", true);
  bMusicAble = store.getBool("musicable", true);
  bSoundAble = store.getBool("soundable", true);
  nSound = clampedVolume(store.getInteger("soundvalue", kFullVolume));
  nMusic = clampedVolume(store.getInteger("musicvalue", kFullVolume));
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
  GHost->audio.setEffectsVolume(gain(true, nSound));
  setSoundAble(nSound > 0);
}

void UserRecord::setMusicVolume(int volume) {
  nMusic = clampedVolume(volume);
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

  if (GConfig->hasAnalytics()) reportLogon(*this);
  if (isNewPlayer) isFirstLogon = true;
}

}  // namespace parlour
