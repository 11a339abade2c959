/*
 * Copies the profile replies of two servers into one PlayerProfile, so that the views needn't know
 * which one answered. The two message types share most field names, so templates do the copying
 * from the reply down to records, hands and weaves, and the overloads of codeOf() absorb the
 * difference in how a tile is stored.
 */
#include "client/app/Lobby/Data/PlayerProfile.h"

#include "client/app/Lobby/Data/common.h"
#include "proto/MixDataServerProtobuf.pb.h"

namespace parlour {
namespace {

PlayerProfile::Weave toWeave(const pb::tagProfileWeave& weave) {
  return {weave.cbweavekind(), weave.cbcentercard(), weave.cbpubliccard(), toVector(weave.cbeatcards())};
}

int codeOf(int tile) { return tile; }
// Must be declared before toHand() along with the int overload, which takes the tiles that come as
// plain numbers.
int codeOf(const pb::tagBattleTile& tile) { return tile.pbbyte(); }

template <class Hand>
PlayerProfile::Hand toHand(const Hand& hand) {
  const auto toTile = [](const auto& tile) { return codeOf(tile); };
  PlayerProfile::Hand copy{toVector(hand.stweave(), toWeave), toVector(hand.icardidata(), toTile),
                           toVector(hand.ihucard(), toTile)};
  // Copied only when sent: an absent value stays empty and can be told from a 0 that was sent.
  if (hand.has_dwchihuright()) copy.dwChiHuRight = hand.dwchihuright();
  if (hand.has_cbpram1()) copy.cbPram1 = hand.cbpram1();
  if (hand.has_cbpram2()) copy.cbPram2 = hand.cbpram2();
  return copy;
}

// Fields are set by name, as a long row of counters of the same type could be swapped unnoticed. A
// record without a hand gets an empty one.
template <class Record>
PlayerProfile::Record toRecord(const Record& record) {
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

// The price is a parameter because only one of the replies has a field for it.
template <class Reply>
PlayerProfile toProfile(const Reply& reply, std::int64_t changeNameCost) {
  const auto& user = reply.userinfo();
  return {.UserInfo = {user.dwuserid(), user.sznickname(), user.szheadurl(), user.isex(), user.szphonenumber()},
          .iChangeNameCost = changeNameCost,
          .iLeavel = reply.ileavel(),
          .StartTime = reply.starttime(),
          .EndTime = reply.endtime(),
          .recordArray = toVector(reply.recordarray(), [](const auto& record) { return toRecord(record); })};
}

}  // namespace

PlayerProfile PlayerProfile::from(const pb::DboGpMJUserInfo_3_650& reply) {
  return toProfile(reply, reply.ichangenamecost());
}

PlayerProfile PlayerProfile::from(const pb::CmdSBattleRecord_3_19& reply) { return toProfile(reply, 0); }

}  // namespace parlour
