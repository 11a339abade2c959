#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/app/Lobby/Data/PersonalInfoUpdater.h"
#include "client/app/Lobby/Data/PlayerProfile.h"

namespace parlour {

namespace pb {
class CMDMBSetUserInfoReply_3_655;
class LogonSucess_100_100;
}  // namespace pb

// One package of the recharge screens.
struct RechargeGear {
  std::string id;
  CurrencyType recharge_type_id{};
  std::string recharge_type_name;
  std::int64_t par_value = 0;
  std::int64_t par_value_add = 0;  // the bonus
  double money = 0;                // yuan
};

struct MarqueeEntry {
  std::string msg;
  int loopCount = 0;  // showings left; 0 or less shows once
};

// What is left out stays as it is.
struct ProfileChange {
  std::string szName;
  std::optional<int> cbGender;
  std::string szHeadUrl;
};

// What belongs to the player rather than to a screen: balances (which it copies into the user record), recharge
// packages, the server's notices, the own profile, chests and the daily share.
class PlayerData : public Owner {
 public:
  PlayerData();
  void reset();

  void reqUpdateResource();
  void reqUpdateResourceFromHttp();
  void reqRechargeInfo();

  // The next notice to scroll, which uses up one of its showings. Notices take turns.
  std::optional<MarqueeEntry> fetchNextMarquee();
  void resetMarqueeIndex() { marqueeIndex_ = 0; }

  // Without an id, the own profile. Only that one is kept; a view hears the replies about others itself.
  void reqPlayerInfo(std::optional<std::uint32_t> userId = {});
  void reqSavePlayerInfo(const ProfileChange& change);
  // Fills the widgets with a user's head and name, as soon as those are known.
  void refeshInfo(std::uint32_t userId, Sprite* headIcon, Label* nameText = nullptr) {
    personalInfoUpdater.refresh(userId, headIcon, nameText);
  }

  // Prop 0 is none.
  void reqOpenChest(int propId, int count = 1);

  // Reports a share for the share task.
  void reqTaskShare();
  // Asks whether today's share has been made, and reports today's first.
  void reqPersonalShare();
  void reqDailyFirstShare();

  std::map<CurrencyType, std::vector<RechargeGear>> rechargeMap;
  PlayerProfile playerInfo;
  PersonalInfoUpdater personalInfoUpdater;

 private:
  void onLogon(const pb::LogonSucess_100_100& logon);
  template <class Notice>
  void onGetGlobalMessage(const Notice& notice);
  void queueMarquee(MarqueeEntry entry);
  void onGetMJPlayerInfo(const pb::DboGpMJUserInfo_3_650& reply);
  void onSavePlayerInfo(const pb::CMDMBSetUserInfoReply_3_655& reply);
  void announceProfile() const;

  std::deque<MarqueeEntry> marqueeData_;
  // The texts that the login server has sent to scroll once, in the earlier logons of this login and in this one.
  std::set<std::string> earlierLogons_;
  std::set<std::string> thisLogon_;
  std::size_t marqueeIndex_ = 0;  // of the next entry to show
};

}  // namespace parlour
