#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "client/routes/ReplayData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace parlour {

namespace pb {
class UserNameAndURLResp_3_601;
}

// Fetches any user's nickname and head once, and fills the widgets that wait for them.
class PersonalInfoUpdater : public Owner {
 public:
  PersonalInfoUpdater();

  // Either widget may be null, and may be gone before the answer comes. User 0 is nobody.
  void refresh(std::uint32_t userId, Sprite* headIcon, Label* nameText);
  void reset() { users_.clear(); }

  // Asks the login server; the reply reaches everybody who subscribes to it.
  static void reqUserInfo(std::uint32_t userId);

 private:
  struct User {
    bool req = false;  // a request is in flight
    std::optional<PlayerName> info;
    std::vector<Handle<Sprite>> headIcons;
    std::vector<Handle<Label>> nameTexts;
  };

  void onGetInfo(const pb::UserNameAndURLResp_3_601& reply);
  static void fillWidgets(User& user);

  std::map<std::uint32_t, User> users_;
};

}  // namespace parlour
