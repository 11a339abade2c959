#include "client/app/Lobby/Data/PlayerProfile.h"

#include "client/app/Lobby/Data/common.h"
#include "proto/MixDataServerProtobuf.pb.h"

namespace parlour {
namespace {

PlayerProfile::Weave toWeave(const pb::tagProfileWeave& weave) {
  return {weave.cbweavekind(), weave.cbcentercard(), weave.cbpubliccard(), toVector(weave.cbeatcards())};
}

PlayerProfile::Hand toHand(const pb::tagProfileHand& hand) {
  PlayerProfile::Hand copy{toVector(hand.stweave(), toWeave), toVector(hand.icardidata()), toVector(hand.ihucard())};
  if (hand.has_dwchihuright()) copy.dwChiHuRight = hand.dwchihuright();
  if (hand.has_cbpram1()) copy.cbPram1 = hand.cbpram1();
  if (hand.has_cbpram2()) copy.cbPram2 = hand.cbpram2();
  return copy;
}

PlayerProfile::Record toRecord(const pb::tagProfileRecord& record) {
  return {.wKindID = GameKindID{record.wkindid()},
          .uWin = record.uwin(),
          .uLose = record.ulose(),
          .uDraw = record.udraw(),
          .uFlee = record.uflee(),
          .uMaxComboWin = record.umaxcombowin(),
          .uComboWin = record.ucombowin(),
          .uMaxComboWinStamp = record.umaxcombowinstamp(),
          .uMatchFirst = record.umatchfirst(),
          .uMatchSecond = record.umatchsecond(),
          .uMatchThird = record.umatchthird(),
          .uMaxFan = record.umaxfan(),
          .uMatchTotal = record.umatchtotal(),
          .stUserCard = toHand(record.stusercard())};
}

}  // namespace

PlayerProfile PlayerProfile::from(const pb::DboGpMJUserInfo_3_650& reply) {
  const auto& user = reply.userinfo();
  return {.UserInfo = {user.dwuserid(), user.sznickname(), user.szheadurl(), user.isex(), user.szphonenumber()},
          .iChangeNameCost = reply.ichangenamecost(),
          .iLeavel = reply.ileavel(),
          .StartTime = reply.starttime(),
          .EndTime = reply.endtime(),
          .recordArray = toVector(reply.recordarray(), toRecord)};
}

}  // namespace parlour
