/*
 * Turns each player action into one protobuf message or bare command and hands it to
 * AllGameManager. Seat requests share one template and single-field messages another. What the
 * caller does not give, such as table, chair, user id or password, is read from the game manager
 * or the user record at the time of the call.
 */
#include "client/app/Common/msg.h"

#include "client/model/GlobalUserItem.h"
#include "client/net/AllGameManager.h"
#include "proto/PersonalTable.pb.h"
#include "proto/doudizhu.pb.h"
#include "proto/gameUserCmd.pb.h"

namespace parlour::msg {
namespace {

constexpr Command kReady{100, 2};
constexpr Command kOpenCardsOnLead{200, 8};
constexpr int kOpenCardMultiple = 2;
constexpr int kClassicSubGame = 0;

// Fits any message with these three setters, so that sitting down and sitting down with open cards
// are filled alike.
template <class Message>
Message seatRequest(int table, int chair, const std::string& password) {
  Message request;
  request.set_wtableid(table);
  request.set_wchairid(chair);
  request.set_szpassword(password);
  return request;
}

// The message type and the field's type are both deduced from the setter passed in; the int is
// converted to the field's type in the call.
template <class Message, class Value>
void sendWith(void (Message::*setField)(Value), int value) {
  Message message;
  (message.*setField)(value);
  AllGameManager->send(message);
}

}  // namespace

// Only an absent password falls back to the user record's; an empty one given explicitly is sent
// as it is.
SharedMessage createSitDown(int table, int chair, std::optional<std::string> password) {
  return share(seatRequest<pb::CMDGRUserSitDown_3_3>(table, chair, password.value_or(GlobalUserItem->szPassword)));
}

void sendSitDown(int table, int chair, std::optional<std::string> password) {
  AllGameManager->send(*createSitDown(table, chair, std::move(password)));
}

void sendReady() { AllGameManager->send(kReady); }

void sendDismiss() {
  pb::CMDGRCancelRequest_210_5 request;
  request.set_dwuserid(GlobalUserItem->dwUserID);
  request.set_dwtableid(AllGameManager->GetTableID());
  request.set_dwchairid(AllGameManager->GetMeChairID());
  request.set_dwcurtime(0);
  AllGameManager->send(request);
}

void sendExit(std::uint32_t ownerId, int chair) {
  // This way out never forces the leave, as forceLeave keeps its default of false.
  if (ownerId != GlobalUserItem->dwUserID) return sendStandUp(chair);
  pb::CMDGRHostDissumeGame_210_11 request;
  request.set_dwtableid(AllGameManager->GetTableID());
  request.set_dwuserid(GlobalUserItem->dwUserID);
  AllGameManager->send(request);
}

void sendStandUp(int chair, bool forceLeave) {
  pb::CMDGRUserStandUp_3_4 request;
  request.set_wtableid(AllGameManager->GetTableID());
  request.set_wchairid(chair);
  request.set_cbforceleave(forceLeave ? 1 : 0);
  AllGameManager->send(request);
}

void sendMingCard(MingType kind, std::optional<int> table, std::optional<int> chair) {
  switch (kind) {
    case MingType::AtStart:
      // Table and chair fall back separately, so a caller may give one and leave the other to the
      // game manager.
      return AllGameManager->send(seatRequest<pb::SUBGRUSERSITDOWNMINGPAI_3_17>(
          table.value_or(AllGameManager->GetTableID()), chair.value_or(AllGameManager->GetMeChairID()),
          GlobalUserItem->szPassword));
    case MingType::DuringDeal: return sendWith(&pb::SUBCOPENCARDSEND_200_9::set_wopencardmultiple, kOpenCardMultiple);
    case MingType::OnFirstLead: return AllGameManager->send(kOpenCardsOnLead);
    case MingType::None: return;
  }
}

// Sub-game 0 sends the value as a score; any other sub-game sends it as an action, in a different
// message.
void sendCallScore(int subGame, int value) {
  if (subGame == kClassicSubGame) {
    sendWith(&pb::CMDCCallScore_200_1::set_cbcallscore, value);
  } else {
    sendWith(&pb::SUBCQIANG_200_5::set_cbcuraction, value);
  }
}

void sendJiaScore(int action) { sendWith(&pb::SUBCJIABEI_200_6::set_cbcuraction, action); }

void sendGiveupCard() { sendWith(&pb::CMDCGiveupCard_200_3::set_giveup, 1); }

void sendOutCard(const std::vector<int>& cards) {
  pb::CMDCOutCard_200_2 play;
  // The count comes from the same vector as the cards, so the two agree; an empty vector sends 0
  // and no cards.
  play.set_cbcardcount(static_cast<int>(cards.size()));
  play.mutable_cbcarddata()->Add(cards.begin(), cards.end());
  AllGameManager->send(play);
}

}  // namespace parlour::msg
