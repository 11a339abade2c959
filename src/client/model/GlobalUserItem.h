#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "client/global.h"
#include "engine/Service.h"

namespace parlour {

namespace pb {
class LogonSucess_100_100;
}

// The order that was last handed to a payment bridge.
struct RechargeData {
  std::string orderid, money, desc, payid;
};

// The one record of the logged-in user, and the player's sound settings. Logging out leaves it as it is; the next
// logon overwrites it.
struct UserRecord {
  std::uint32_t dwUserID = 0;
  std::uint32_t dwCustomID = 0;
  std::string szAccount;
  std::string szNickName;
  std::string szThirdPartyUrl;  // the head: a picture's URL or the number of a built-in one
  std::string szMobilePhone;
  int cbGender = 0;
  int wFaceID = 0;
  std::uint32_t dwExperience = 0;
  std::int64_t dwLoveLiness = 0;
  bool bIsAngentAccount = false;
  bool isNewPlayer = false;
  int cbLoginType = 0;
  int cbGuideID = 0;
  int cbLockMachine = 0;
  int cbInsureEnabled = 0;
  std::int64_t createTime = 0;

  // The game kind that the user is in or entering.
  GameKindID dwGameID = GameKindID::MAIN;
  // The game server where the user is still seated (0: none), and its kind.
  std::uint32_t dwLockServerID = 0;
  GameKindID dwLockKindID = GameKindID::MAIN;
  // The daily free entries left, by a match's `wMatchLimitID`, which counts from 1.
  std::map<int, int> wMatchLimitTime;

  std::int64_t lGold = 0;
  std::int64_t lRoomCard = 0;
  double dUserBeans = 0;        // match tickets
  std::int64_t lUserScore = 0;  // phone-credit fragments
  std::int64_t lUserIngot = 0;  // CurrencyType::ZOBEAN
  std::int64_t lDiamonds = 0;
  std::int64_t lUserInsure = 0;
  RechargeData rechargeData;

  std::string szMachine;      // the device id
  std::string szDynamicPass;  // for game-server logons
  // The server password of a game logon, and the password of a sit-down, which both stay empty: a private room's is
  // the setting `ROOM_PASSWORD`, which its creation and its entry by number send in its place.
  std::string szRoomPasswd, szPassword;
  std::optional<std::string> desktopId;  // see Utils::getPCUnionID
  std::string mobileLoginNum, mobileLoginCode;

  // Whether the lobby's first popups are still to be shown.
  bool isFirstLogon = true;
  bool isAutoActivity = true;

  bool bVoiceManOrWoman = true;  // true: the male voice
  bool bSoundAble = true;
  bool bMusicAble = true;
  bool bEffectAble = true;
  int nSound = 100;
  int nMusic = 100;

  // Reads the sound settings from the store and applies them.
  void LoadData();
  void saveSettings() const;

  void setVoiceManOrWoman(bool male) { bVoiceManOrWoman = male; }
  void setEffectAble(bool able) { bEffectAble = able; }
  void setSoundAble(bool able);
  void setMusicAble(bool able);
  // From 0, which also switches off, to 100.
  void setSoundVolume(int volume);
  void setMusicVolume(int volume);

  // Takes over a logon. A reconnection keeps the game kind that the user is in.
  void onLoadData(const pb::LogonSucess_100_100& logon, bool reconnecting);

  // Overwrites the first entries of `wMatchLimitTime` and keeps those behind them.
  template <class List>
  void setMatchLimitTimes(const List& entriesLeft) {
    int id = 0;
    for (const auto left : entriesLeft) wMatchLimitTime[++id] = static_cast<int>(left);
  }

  bool isLandGame() const { return isLandGame(dwGameID); }
  static bool isLandGame(GameKindID kind) { return kind == GameKindID::DDZ || kind == GameKindID::HLDDZ; }
};

inline constexpr Service<UserRecord> GlobalUserItem;

}  // namespace parlour
