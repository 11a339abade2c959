/*
 * Builds the protobuf messages that tell one viewer about the hand: the snapshot, the start, the
 * count of unseen cards and the end. Nothing is stored here; the table and the hand are read by
 * reference, so a message shows them as they stand at the moment of the call. addHands decides
 * which cards a viewer sees during the hand, and multipleOf is the common source of the multiples
 * in the snapshot, the end and withMultiples.
 */
#include "standin/games/landlord/LandlordReports.h"

#include "engine/Checked.h"

namespace parlour::standin {

using namespace land;
using Phase = LandlordHand::Phase;

// Before there is a landlord the common multiple stands for everybody. The landlord's own is the
// sum of the two farmers', so the recursion goes one level deep, and the cap applies to each
// farmer before the sum.
std::int64_t LandlordReports::multipleOf(int chair) const {
  if (hand_.landlord == LandlordHand::kNobody) return hand_.multiple;
  if (chair == hand_.landlord) return multipleOf((chair + 1) % GAME_PLAYER) + multipleOf((chair + 2) % GAME_PLAYER);
  // A doubled of 0 or 1 gives 1, 2 gives 2 and 3 gives 4. With a common multiple of 6, a farmer at
  // 2 and a landlord at 3, the result is 6 * 2 * 4 = 48, or 32 under a cap of 32.
  const auto factor = [this](int of) { return 1 << std::max(hand_.players[of].doubled - 1, 0); };
  const int multiple = hand_.multiple * factor(chair) * factor(hand_.landlord);
  return table_.rules().cap > 0 ? std::min(multiple, table_.rules().cap) : multiple;
}

bool LandlordReports::isSpring() const {
  const auto* landlord = elementAt(hand_.players, hand_.landlord);
  // A landlord with no cards left has played, so the two players without a play must be both
  // farmers.
  return landlord && landlord->cards.empty() && std::ranges::count(hand_.players, 0, &LandlordHand::Player::plays) == 2;
}

bool LandlordReports::isCounterSpring() const {
  const auto* landlord = elementAt(hand_.players, hand_.landlord);
  const bool farmerOut = std::ranges::any_of(hand_.players, [](const auto& player) { return player.cards.empty(); });
  // The landlord's one play was his lead, and a farmer went out before he could play again.
  return landlord && landlord->plays == 1 && !landlord->cards.empty() && farmerOut;
}

void LandlordReports::addHands(google::protobuf::RepeatedField<int>& positions, int viewer) const {
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    // Hidden cards go out as zeros in the same number of places, so a chair's cards start at chair
    // * CARD_COUNT_MAX whoever is looking.
    const bool seen = viewer == chair || viewer == Table::kReplay || hand_.players[chair].open;
    for (int place = 0; place < CARD_COUNT_MAX; ++place)
      positions.Add(seen ? valueAt(hand_.players[chair].cards, place) : 0);
  }
}

void LandlordReports::describeRoom(pb::LandStatus& status) const {
  const Rules& rules = table_.rules();
  status.set_whadplaycount(table_.config().whadplaycount());
  status.set_wtotalcount(rules.hands);
  status.set_wsubgameid(rules.subGame);
  status.set_wplayrule(rules.playRule);
  status.set_wmaxfanrule(rules.cap);
  status.set_cbtimejiabei(kLandlordDoublingSeconds);
  status.set_cbtimeoutcard(kLandlordTurnSeconds);
  status.set_cbtimecallscore(kLandlordCallSeconds);
  status.set_cbtimeheadoutcard(kLandlordLeadSeconds);
  status.set_lcellscore(table_.cellScore());
  for (int chair = 0; chair < GAME_PLAYER; ++chair) status.add_lcollectscore(table_.score(chair));
}

void LandlordReports::describeHand(pb::LandStatus& status, int viewer) const {
  status.set_wcurrentuser(hand_.current);
  status.set_wjiaobanker(hand_.caller);
  status.set_cbbankerscore(hand_.bid);
  addHands(*status.mutable_cbhandcarddata(), viewer);
  for (const LandlordHand::Player& player : hand_.players) {
    status.add_cbusertrustee(player.trustee);
    status.add_wopencardbeishu(player.open ? 2 : 0);
    status.add_cbjiaodizhu(player.called);
    status.add_cbqiangdizhu(player.grabbed);
    status.add_cbplayerjiabeiaction(player.doubled);
    status.add_cbhandcardcount(static_cast<int>(player.cards.size()));
  }
  // The bottom cards stay out of the message until there is a landlord, since they would give the
  // bidders a look at them.
  if (hand_.landlord == LandlordHand::kNobody) return;
  status.set_wbankeruser(hand_.landlord);
  status.mutable_cbbankercard()->Add(hand_.bottom.begin(), hand_.bottom.end());
  // An empty table means a lead, and then the player to move is named instead of the owner of a
  // play.
  status.set_wturnwiner(hand_.table.empty() ? hand_.current : hand_.tableOwner);
  status.set_cbturncardcount(static_cast<int>(hand_.table.size()));
  status.mutable_cbturncarddata()->Add(hand_.table.begin(), hand_.table.end());
}

pb::SendGameScene_100_101 LandlordReports::snapshot(int viewer) const {
  pb::SendGameScene_100_101 scene;
  // Exactly one of the five lists gets an entry, and which one it is tells the phase.
  pb::LandStatus& status = *[&] {
    switch (hand_.phase) {
      case Phase::Bidding: return scene.add_statuscall();
      case Phase::Grabbing: return scene.add_statusqiang();
      case Phase::Doubling: return scene.add_statusjiabei();
      case Phase::Playing: return scene.add_statusplay();
      default: return scene.add_statusfree();
    }
  }();
  describeRoom(status);
  status.set_dwplayermutiple(multipleOf(viewer));
  // Once the hand is over, its cards and calls are left out and the room's description is enough.
  if (hand_.phase != Phase::Over) describeHand(status, viewer);
  return scene;
}

pb::CMDSGameStart_200_100 LandlordReports::start(int viewer) const {
  pb::CMDSGameStart_200_100 start;
  start.set_wstartuser(hand_.firstCaller);
  start.set_wcurrentuser(hand_.firstCaller);
  start.set_lservicescore(table_.serviceFee());
  addHands(*start.mutable_cbcarddata(), viewer);
  for (int chair = 0; chair < GAME_PLAYER; ++chair) *start.add_cbuserinfo() = table_.userInfo(chair);
  return start;
}

pb::SUBSRECORDCARD_200_112 LandlordReports::unseenCards(int viewer) const {
  std::array<int, kFaceCount> counts{};
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    // The comparison adds 1 for a card of another chair and 0 for the viewer's own. Face values
    // start at 1 and the array at 0. Bottom cards count once they are in somebody's hand.
    for (const PokerCard card : hand_.players[chair].cards) counts[GetCardValue(card) - 1] += chair != viewer;
  }
  pb::SUBSRECORDCARD_200_112 record;
  record.mutable_cbrecordcard()->Add(counts.begin(), counts.end());
  return record;
}

pb::CMDSGameConclude_200_105 LandlordReports::end(const std::array<std::int64_t, GAME_PLAYER>& scores) const {
  constexpr int kCapped = 2, kBankrupt = 4;
  pb::CMDSGameConclude_200_105 end;
  const bool endsRound = table_.room().isMatch() && table_.handsBegun() >= table_.rules().hands;
  end.set_cbfinsh(table_.isLastHand() || endsRound);
  end.set_lcellscore(table_.cellScore());
  end.set_cbbankerscore(hand_.bid);
  end.set_bchuntian(isSpring());
  end.set_bfanchuntian(isCounterSpring());
  // Players level at the top are all marked, as with 30, 30 and -60, but a best score of zero or
  // less marks nobody.
  const std::int64_t best = std::max({table_.score(0), table_.score(1), table_.score(2)});
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    const LandlordHand::Player& player = hand_.players[chair];
    end.add_lgamescore(scores[chair]);
    end.add_lcollectscore(table_.score(chair));
    end.add_cbbigwiner(best > 0 && table_.score(chair) == best);
    end.add_cbeachbombcount(player.bombs);
    end.set_cbbombcount(end.cbbombcount() + player.bombs);
    end.add_cbcardcount(static_cast<int>(player.cards.size()));
    end.mutable_cbhandcarddata()->Add(player.cards.begin(), player.cards.end());
    // The landlord is left out because his sum can equal the cap by chance: 16 + 16 under a cap of
    // 32. A cap of 0 means that there is none.
    const bool capped = chair != hand_.landlord && multipleOf(chair) == table_.rules().cap;
    // The two marks are separate bits, so a farmer who is both capped and broke gets 6.
    end.add_cbfengding((capped ? kCapped : 0) | (table_.isBroke(chair) ? kBankrupt : 0));
    pb::MultipleDetails& details = *end.add_lmultipledetails();
    details.set_ltotalmultiple(multipleOf(chair));
    details.set_cbfarmer(chair != hand_.landlord);
  }
  return end;
}

}  // namespace parlour::standin
