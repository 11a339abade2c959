/*
 * Queues widgets under a user id, asks for that user's name and head if they aren't known, and
 * fills the queue when the reply arrives. Later calls for the same user are served from the kept
 * answer until reset().
 */
#include "client/app/Lobby/Data/PersonalInfoUpdater.h"

#include <utility>

#include "client/app/Data/HeadIcon.h"
#include "client/net/Dispatcher.h"
#include "client/net/LoginNetManager.h"
#include "proto/Login.pb.h"

namespace parlour {

PersonalInfoUpdater::PersonalInfoUpdater() {
  GDispatcher->subscribe<pb::UserNameAndURLResp_3_601>(this, &PersonalInfoUpdater::onGetInfo);
}

void PersonalInfoUpdater::refresh(std::uint32_t userId, Sprite* headIcon, Label* nameText) {
  if (userId == 0) return;
  User& user = users_[userId];
  user.headIcons.emplace_back(headIcon);
  user.nameTexts.emplace_back(nameText);
  if (user.info) {
    fillWidgets(user);
  } else if (!std::exchange(user.req, true)) {
    reqUserInfo(userId);
  }
}

void PersonalInfoUpdater::reqUserInfo(std::uint32_t userId) {
  pb::UserNameAndURL_3_600 request;
  request.set_dwuserid(userId);
  LoginNetManager->send(request);
}

void PersonalInfoUpdater::onGetInfo(const pb::UserNameAndURLResp_3_601& reply) {
  User& user = users_[reply.dwuserid()];
  // Cleared on failure as well, so the next refresh() asks again; the widgets queued so far stay
  // and are filled by the reply that succeeds.
  user.req = false;
  if (!reply.bsuccess()) return;
  user.info = {reply.sznickname(), reply.szheadurl()};
  fillWidgets(user);
}

void PersonalInfoUpdater::fillWidgets(User& user) {
  // The queue is emptied as it is taken, so a later reply doesn't write to widgets already filled.
  for (const auto& icon : std::exchange(user.headIcons, {})) {
    LobbyUtils::updateHeadIcon(icon.get(), user.info->szHeadURL);
  }
  for (const auto& text : std::exchange(user.nameTexts, {})) {
    if (text) text->setText(user.info->szUserName);
  }
}

}  // namespace parlour
