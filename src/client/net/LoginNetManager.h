#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/net/Link.h"
#include "client/net/LoginData.h"
#include "client/net/Offers.h"
#include "client/routes/ServerLists.h"
#include "engine/Service.h"
#include "host/Host.h"

namespace parlour {

class LoginRouter;

// A user of the channel SDK.
struct ChannelUser {
  std::string uid, username, token;
};

// The session with the login server. It logs on, watches every request for its reply, and logs in again from the last
// login when the link is lost. What arrives goes to `LoginRouter`, which fills the lists below.
class LoginSession : public Link {
 public:
  explicit LoginSession(host::Host& host);
  ~LoginSession() override;

  void init();
  void update(float seconds);

  // Connects, and runs the callback on the first frame that finds the connection up.
  void login(LogonCallback callback);
  // The same with the record's logon message; the record becomes the last login once that is sent.
  void loginAs(const LastLoginData& record);
  void loginWithChannel(const ChannelUser& user);
  // Logs in from the stored last login, as it is; false when there is none.
  bool resumeLastLogin();
  void relogin();
  // The logon has completed or been refused, which is what answers a relogin.
  void onLogonEnded(const std::optional<std::string>& refusal = std::nullopt);

  void disconnect(bool stopHeartbeat = false);
  // Closes the link for good: nothing pending is tried again.
  void giveUp();
  // Gives the link up, forgets the user and returns to the login view.
  void logOut();
  // The same, but the desktop keeps its id for the rest of the run.
  void returnToLogin();

  // Unless silent, shows the busy indicator until anything arrives, and logs in again when nothing does.
  void send(const NetMessage& message, bool silent = false);
  void send(Command command, bool silent = false);
  void dispatch(const NetMessage& message);

  // Null when there is none. The pointers hold until the next list arrives.
  const RoomEntry* getRoomByServerID(std::int64_t serverId) const;
  const RoomEntry* getRoomByKindID(GameKindID kind, int serverType) const;
  const RoomEntry* getRoomByKindIDAndLevel(GameKindID kind, int serverType, int level) const;
  const MatchEntry* getMatchByServerID(std::int64_t serverId) const;

  // The configured address, unless a tester has typed another.
  std::string loginAddress() const;
  void setLoginAddress(std::string address) { typedAddress_ = std::move(address); }

  LoginData lastLogin;
  // From a relogin until the next disconnect.
  bool bReconnect = false;
  // The channel SDK has logged the user out, perhaps for another one. The next frame acts on it.
  bool bQuickOut = false;
  std::optional<ChannelUser> bChangeUserData;

  std::vector<RoomEntry> _RoomList;  // by wSortID
  std::vector<MatchEntry> _MatchList;
  std::optional<std::vector<LimitGift>> LimitBuyGift;
  std::map<OfferID, Json> newActive;

 private:
  void onMessage(const NamedMessage& received) override;
  void onSilence() override;

  void connect();
  void connectProtected();
  void awaitReply(std::string request);
  void showBusy() const;
  void checkWatchdog();
  void followChannelLogout();

  std::unique_ptr<LoginRouter> router_;
  LogonCallback loginCallback_;
  std::optional<std::int64_t> sendTime_;  // of the oldest unanswered request
  std::string unanswered_;                // its message
  bool retrying_ = false;                 // a relogin has not ended its logon yet
  std::optional<std::string> typedAddress_;
};

inline constexpr Service<LoginSession> LoginNetManager;

inline constexpr const char* kLoginAddressKey = "LOGIN_IP";

}  // namespace parlour
