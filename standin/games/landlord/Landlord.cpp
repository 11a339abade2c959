/*
 * Runs a landlord hand from the deal through the auction, the optional doubling and the play to
 * the payment. Messages from players and the timers set by awaitMove end in the same methods (bid,
 * grab, play, pass), which check the phase or the cards themselves, change hand_ and broadcast the
 * result. Each accepted move either hands the turn on through awaitMove or moves the hand to its
 * next phase. The reports are drawn from the same hand_, so it has to be up to date before one is
 * built.
 */
#include "standin/games/landlord/Landlord.h"

#include "proto/GameServerProtobuf.pb.h"
#include "standin/games/Tables.h"
#include "standin/games/landlord/LandlordBot.h"
#include "standin/games/landlord/LandlordReports.h"

namespace parlour::standin {
namespace {

using namespace land;
using Phase = LandlordHand::Phase;

constexpr int kNobody = LandlordHand::kNobody;
constexpr int kSuperDoubleProp = 4;
constexpr Command kOpenOnFirstLead{200, 8};
// The client deals for this long, and shows the doubling buttons this long after the landlord is known.
constexpr double kDealSeconds = 4.2;
constexpr double kSecondsBeforeDoubling = 3;
constexpr double kThinkingSeconds = 1.2;

int nextAfter(int chair) { return (chair + 1) % GAME_PLAYER; }

// Referees the hands of one table. Whatever is out of turn or against the rules it ignores.
class LandlordDealer : public Dealer {
 public:
  LandlordDealer(Table& table, Landlord& game) : table_(table), game_(game) {}

  const LandlordHand& hand() const { return hand_; }
  int chairCount() const override { return GAME_PLAYER; }

  void sendSnapshot(int chair) override {
    table_.send(chair, reports_.snapshot(chair));
    // The counter is first sent once the landlord has the bottom cards, so a snapshot repeats it
    // only from then on.
    if (hand_.phase == Phase::Doubling || hand_.phase == Phase::Playing) sendCounter(chair);
    // The snapshot cannot tell of an offer that runs during the deal.
    if (offeringOpenCards_ && openOffer_ > 1) table_.send(chair, offerOf(openOffer_));
  }

  // Only a snapshot tells the others the newcomer's score.
  void onSeated(int chair) override {
    for (const int person : table_.people()) {
      if (person != chair) table_.sendSnapshot(person);
    }
  }

  void startHand() override {
    // The deal comes first because the reports read the new hand, and because it sets the flag
    // without which offerOpenCards returns at once.
    deal();
    table_.broadcastEach([this](int viewer) { return reports_.start(viewer); });
    for (int chair = 0; chair < GAME_PLAYER; ++chair) announceGold(chair, -table_.serviceFee());
    if (has(kOpenCards)) offerOpenCards(4);
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
      if (table_.seat(chair).openCards) openCards(chair);
    }
    // The first caller's time starts after the dealing: a bot speaks after 4.2 + 1.2 = 5.4
    // seconds.
    awaitMove(hand_.firstCaller, kDealSeconds);
  }

  void onMessage(int chair, const Incoming& message) override {
    if (hand_.phase == Phase::Over) return;
    // These three kinds of message are accepted out of turn, so they stand before the check for
    // the current chair.
    if (const auto* trustee = message.as<pb::CMDCTRUSTEE_200_4>()) return setTrustee(chair, trustee->btrustee());
    if (const auto* choice = message.as<pb::SUBCJIABEI_200_6>()) return chooseDouble(chair, choice->cbcuraction());
    if (message.as<pb::SUBCOPENCARDSEND_200_9>() && offeringOpenCards_) return openCards(chair);
    if (chair != hand_.current) return;
    // Calls need no phase check here, as bid and grab each refuse a phase that is not theirs.
    if (const auto* call = message.as<pb::CMDCCallScore_200_1>()) return bid(call->cbcallscore());
    if (const auto* call = message.as<pb::SUBCQIANG_200_5>()) return grab(call->cbcuraction());
    if (hand_.phase != Phase::Playing) return;
    if (const auto* out = message.as<pb::CMDCOutCard_200_2>()) {
      return play(SortCardList({out->cbcarddata().begin(), out->cbcarddata().end()}));
    }
    if (message.as<pb::CMDCGiveupCard_200_3>()) return pass();
    if (message.is(kOpenOnFirstLead) && has(kOpenCards) && player(chair).plays == 0) openCards(chair);
  }

  void onDismissed() override {
    // Between hands the finished one is wiped first, so that the closing report does not carry its
    // cards. conclude then sets the phase to Over again.
    if (hand_.phase == Phase::Over) hand_ = {};
    conclude({});
  }

 private:
  bool has(PlayRule rule) const { return table_.rules().playRule & rule; }
  bool isHappy() const { return table_.rules().subGame == 1; }
  bool isBot(int chair) const { return table_.seat(chair).account->isBot; }
  LandlordHand::Player& player(int chair) { return hand_.players[chair]; }

  void deal() {
    Cards deck = fullDeck();
    table_.random().shuffle(deck);
    int first = table_.random().between(0, GAME_PLAYER - 1);
    // A stacked deal is used once, and only when the first person at the table plays for himself;
    // otherwise it waits for a later hand. That person becomes first caller and so gets the first
    // cards of the deck.
    if (!game_.stackedDeals.empty() && !table_.people().empty() && !table_.isAutomatic(table_.people().front())) {
      deck = game_.stackedDeals.front().deck;
      first = table_.people().front();
      game_.stackedDeals.pop_front();
    }
    hand_ = {.phase = isHappy() ? Phase::Grabbing : Phase::Bidding, .firstCaller = first};
    auto next = deck.begin();
    // The deck is handed out in blocks, starting with the first caller; what is left over is the
    // bottom.
    for (const int chair : {first, nextAfter(first), nextAfter(nextAfter(first))}) {
      player(chair).cards = SortCardList({next, next + CARD_COUNT_NORMAL});
      next += CARD_COUNT_NORMAL;
    }
    hand_.bottom = {next, deck.end()};
    offeringOpenCards_ = has(kOpenCards);
  }

  // Counts the offer down by a third of the deal at a time: 4 at the start, 3 after 1.4 seconds, 2
  // after 2.8 and 1 after 4.2. The 1 is still sent, but closes the offer, and the next call
  // returns at once. A bid or grab closes it early by clearing the flag.
  void offerOpenCards(int multiple) {
    if (!offeringOpenCards_) return;
    offeringOpenCards_ = multiple > 1;
    openOffer_ = multiple;
    table_.sendToAll(offerOf(multiple));
    table_.after(kDealSeconds / 3, [this, multiple] { offerOpenCards(multiple - 1); });
  }

  pb::SUBSOPENSENDMULTIPLE_200_114 offerOf(int multiple) const {
    pb::SUBSOPENSENDMULTIPLE_200_114 offer;
    offer.set_wmultiple(multiple);
    offer.set_wcurrentuser(hand_.firstCaller);
    return offer;
  }

  void openCards(int chair) {
    // Opening counts once per player; a repeated request must not double the multiple again.
    if (std::exchange(player(chair).open, true)) return;
    hand_.multiple *= 2;
    pb::SUBSOPENCARD_200_113 opened;
    opened.set_wchairid(chair);
    opened.set_wmultiple(2);
    opened.set_wcurrentuser(hand_.firstCaller);
    opened.mutable_cbcarddata()->Add(player(chair).cards.begin(), player(chair).cards.end());
    table_.broadcast(reports_.withMultiples(opened));
  }

  // The turn passes to `chair`. An automatic seat moves soon; a person who lets his time run out becomes one.
  void awaitMove(int chair, double notBefore = 0) {
    hand_.current = chair;
    const bool automatic = isBot(chair) || player(chair).trustee || table_.seat(chair).conceded;
    // The timer keeps the number of its own turn. When a move or a new awaitMove has raised turn_
    // meanwhile, it does nothing, so calling this again for the same chair restarts his time.
    table_.after(notBefore + (automatic ? kThinkingSeconds : secondsFor(chair)), [this, chair, turn = ++turn_] {
      if (turn != turn_) return;
      // Only a time-out during play makes a person automatic. In the auction he merely declines,
      // and keeps control of his later turns.
      if (!isBot(chair) && !player(chair).trustee && hand_.phase == Phase::Playing) announceTrustee(chair, true);
      moveAutomatically(chair);
    });
  }

  double secondsFor(int chair) const {
    if (hand_.phase != Phase::Playing) return kLandlordCallSeconds;
    const bool firstLead = chair == hand_.landlord && hand_.players[chair].plays == 0 && hand_.table.empty();
    return firstLead ? kLandlordLeadSeconds : kLandlordTurnSeconds;
  }

  void moveAutomatically(int chair) {
    // For a person, or when bots may not bid, the strength stays 0, which declines in either kind
    // of auction.
    const int strength = isBot(chair) && game_.botsBid ? landlord_bot::strengthOf(player(chair).cards) : 0;
    if (hand_.phase == Phase::Bidding) return bid(strength > hand_.bid ? strength : 0);
    // This relies on kCall and kGrab each being one more than their refusals, so adding true turns
    // a refusal into acceptance.
    if (hand_.phase == Phase::Grabbing) return grab((hand_.caller == kNobody ? kNoCall : kNoGrab) + (strength >= 2));
    const Cards cards = landlord_bot::choosePlay(hand_, chair);
    // choosePlay has to return cards when the table is empty: pass ignores a leader, and no new
    // timer would be started.
    cards.empty() ? pass() : play(cards);
  }

  void announceTrustee(int chair, bool on) {
    player(chair).trustee = on;
    pb::CMDSTRUSTEE_200_108 trustee;
    trustee.set_wtrusteeuser(chair);
    trustee.set_btrustee(on);
    table_.broadcast(trustee);
  }

  void setTrustee(int chair, bool on) {
    announceTrustee(chair, on);
    // The wait starts anew, so that switching on moves soon and switching off gives the full time
    // again.
    if (chair == hand_.current) awaitMove(chair);
  }

  void bid(int score) {
    // A bid has to beat the highest so far, while 0 declines at any time. Negative scores fail the
    // same comparison.
    if (hand_.phase != Phase::Bidding || score > 3 || (score != 0 && score <= hand_.bid)) return;
    offeringOpenCards_ = false;
    const int chair = hand_.current;
    if (score > 0) std::tie(hand_.bid, hand_.caller) = std::pair(score, chair);
    // A 3 cannot be beaten and ends the auction at once; otherwise it ends when the turn would
    // return to the first caller. After 1, 0 and 2 the third player is landlord at 2.
    const bool last = score == 3 || nextAfter(chair) == hand_.firstCaller;
    pb::CMDSCallScore_200_101 call;
    call.set_wcallscoreuser(chair);
    call.set_wcurrentuser(last ? kNobody : nextAfter(chair));
    call.set_cbcurrentscore(hand_.bid);
    call.set_cbusercallscore(score > 0 ? score : kNoBid);
    table_.broadcast(call);
    last ? appoint(hand_.caller) : awaitMove(nextAfter(chair));
  }

  void grab(int action) {
    const bool calling = hand_.caller == kNobody;
    // Setting the lowest bit maps a refusal onto its acceptance, so this one test lets through
    // both answers to the question being asked and nothing else.
    if (hand_.phase != Phase::Grabbing || (action | 1) != (calling ? kCall : kGrab)) return;
    offeringOpenCards_ = false;
    const int chair = hand_.current;
    (calling ? player(chair).called : player(chair).grabbed) = action;
    // From here on the others are asked to grab instead of call. The question for this move was
    // settled above, before the caller changes.
    if (action == kCall) hand_.caller = chair;
    if (action == kGrab) hand_.multiple *= 2;
    if (action == kCall || action == kGrab) claimant_ = chair;

    const int next = nextGrabber(chair);
    pb::SUBSQIANG_200_109 call;
    call.set_wcurplayer(chair);
    call.set_cbcuraction(action);
    call.set_wnextplayer(next);
    table_.broadcast(reports_.withMultiples(call));
    // The last to call or grab wins. If A calls, B grabs and C declines, A is asked again;
    // grabbing then makes him landlord with the multiple doubled twice.
    next != kNobody ? awaitMove(next) : appoint(hand_.caller == kNobody ? kNobody : claimant_);
  }

  // Each speaks once, and the caller once more when he has been outgrabbed.
  int nextGrabber(int chair) {
    const int next = nextAfter(chair);
    if (player(next).called == kNoBid && player(next).grabbed == kNoBid) return next;
    const bool lastWord =
        hand_.caller != kNobody && claimant_ != hand_.caller && player(hand_.caller).grabbed == kNoBid;
    return lastWord ? hand_.caller : kNobody;
  }

  // When nobody wants to be the landlord, the first caller has to.
  void appoint(int chair) {
    hand_.landlord = chair != kNobody ? chair : hand_.firstCaller;
    // The grabbing auction sets no bid, and neither does one where all decline. Since settle
    // multiplies by the bid, it must be at least 1.
    hand_.bid = std::max(hand_.bid, 1);
    Cards& cards = player(hand_.landlord).cards;
    cards.insert(cards.end(), hand_.bottom.begin(), hand_.bottom.end());
    cards = SortCardList(cards);
    pb::CMDSBankerInfo_200_102 info;
    info.set_wbankeruser(hand_.landlord);
    info.set_cbbankerscore(hand_.bid);
    info.mutable_cbbankercard()->Add(hand_.bottom.begin(), hand_.bottom.end());
    table_.broadcast(reports_.withMultiples(info));
    for (const int person : table_.people()) sendCounter(person);
    isHappy() && has(kDoublingRule) ? beginDoubling() : beginPlay();
  }

  void sendCounter(int chair) {
    if (has(kCardCounter)) table_.send(chair, reports_.unseenCards(chair));
  }

  void beginDoubling() {
    hand_.phase = Phase::Doubling;
    // With no current chair, calls and cards are ignored during the doubling, and raising turn_
    // voids the last time-out of the auction.
    hand_.current = kNobody;
    ++turn_;
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
      const bool confident = isBot(chair) && landlord_bot::strengthOf(player(chair).cards) == 3;
      const double thinking = isBot(chair) || player(chair).trustee ? kThinkingSeconds : kLandlordDoublingSeconds;
      // Every chair gets a timer, even one that will answer himself: chooseDouble ignores the
      // second choice. Someone who stays silent ends with 1.
      table_.after(kSecondsBeforeDoubling + thinking, [this, chair, confident] { chooseDouble(chair, 1 + confident); });
    }
  }

  void chooseDouble(int chair, int action) {
    if (hand_.phase != Phase::Doubling || player(chair).doubled != 0 || action < 1 || action > 3) return;
    if (action == 3) {
      auto& props = table_.seat(chair).account->props;
      // A player without the prop has made no choice yet, so he may still pick another or leave it
      // to the timer. The lookup creates a missing entry as 0.
      if (props[kSuperDoubleProp] <= 0) return;
      --props[kSuperDoubleProp];
    }
    player(chair).doubled = action;
    pb::SUBSJIABEI_200_110 choice;
    choice.set_wcurplayer(chair);
    choice.set_wcuraction(action);
    // The choice is stored before this count, so the last player to choose finds no zeros left and
    // starts the play.
    choice.set_bisallplayeraction(std::ranges::count(hand_.players, 0, &LandlordHand::Player::doubled) == 0);
    table_.broadcast(reports_.withMultiples(choice));
    if (choice.bisallplayeraction()) beginPlay();
  }

  void beginPlay() {
    // The phase is set first because awaitMove takes the time limit from it.
    hand_.phase = Phase::Playing;
    awaitMove(hand_.landlord);
  }

  void play(const Cards& cards) {
    const int chair = hand_.current;
    // The order matters: RemoveCard changes the hand, so it comes last, after the cards have
    // proved valid and good enough for the table.
    if (!std::ranges::all_of(cards, isCard) || !CompareCard(hand_.table, cards)) return;
    if (!RemoveCard(cards, player(chair).cards)) return;
    const bool bomb = GetCardType(cards) >= CT_BOMB_CARD;
    const bool out = player(chair).cards.empty();
    ++player(chair).plays;
    player(chair).bombs += bomb;
    hand_.multiple *= bomb ? 2 : 1;
    hand_.table = cards;
    hand_.tableOwner = chair;

    pb::CMDSOutCard_200_103 played;
    played.set_woutcarduser(chair);
    played.set_wcurrentuser(out ? kNobody : nextAfter(chair));
    played.set_cbcardcount(static_cast<int>(cards.size()));
    played.mutable_cbcarddata()->Add(cards.begin(), cards.end());
    table_.broadcast(reports_.withMultiples(played));
    // A bomb that empties the hand still doubles the multiple, but is not paid for separately.
    if (out) return settle(chair);
    // The turn passes on before the bomb is paid, because a recharge restarts the time of whoever
    // is current by then.
    awaitMove(nextAfter(chair));
    if (bomb && table_.room().type == RoomType::Free) payForBomb(chair);
  }

  void pass() {
    // The leader has nothing to pass on and must play.
    if (hand_.table.empty()) return;
    const int next = nextAfter(hand_.current);
    // When the turn comes back to the owner of the last cards, both others have passed. If chair 0
    // played and 1 and 2 pass, the table is cleared and 0 leads with anything.
    if (next == hand_.tableOwner) hand_.table.clear();
    pb::CMDSPassCard_200_104 passed;
    passed.set_wpasscarduser(hand_.current);
    passed.set_wcurrentuser(next);
    passed.set_cbturnover(hand_.table.empty());
    table_.broadcast(passed);
    awaitMove(next);
  }

  // At a free table a bomb is paid at once, which is how a player runs out of gold in the middle of a hand.
  void payForBomb(int bomber) {
    for (const int chair : {nextAfter(bomber), nextAfter(nextAfter(bomber))}) {
      if (table_.isBroke(chair)) continue;
      // What pay returns is announced, not the amount asked for.
      const std::int64_t paid = table_.pay(chair, bomber, 2 * table_.cellScore());
      announceGold(chair, -paid);
      announceGold(bomber, paid);
      // Once the wait for the recharge is over, the current player gets his time afresh. The chair
      // is read when the callback runs.
      if (table_.isBroke(chair)) table_.awaitRecharge(chair, [this] { awaitMove(hand_.current); });
    }
  }

  void announceGold(int chair, std::int64_t change) {
    pb::SUBSGOLDCHANGE_200_113 gold;
    gold.set_wchairid(chair);
    gold.set_lchangescore(change);
    if (change != 0) table_.sendToAll(gold);
  }

  void settle(int winner) {
    // The doubling has to come before the payments, which read the multiple for each farmer.
    if (reports_.isSpring() || reports_.isCounterSpring()) hand_.multiple *= 2;
    std::array<std::int64_t, GAME_PLAYER> scores{};
    for (const int farmer : {nextAfter(hand_.landlord), nextAfter(nextAfter(hand_.landlord))}) {
      // The landlord settles with each farmer separately, whichever farmer went out. At a cell
      // score of 100, a bid of 2 and a multiple of 4, each pair moves up to 800, so a winning
      // landlord gets up to 1600.
      const auto [from, to] = winner == hand_.landlord ? std::pair(farmer, winner) : std::pair(hand_.landlord, farmer);
      const std::int64_t paid = table_.pay(from, to, table_.cellScore() * hand_.bid * reports_.multipleOf(farmer));
      scores[from] -= paid;
      scores[to] += paid;
    }
    conclude(scores);
    table_.endHand();
  }

  void conclude(const std::array<std::int64_t, GAME_PLAYER>& scores) {
    hand_.phase = Phase::Over;
    hand_.current = kNobody;
    table_.broadcast(reports_.end(scores));
  }

  Table& table_;
  Landlord& game_;
  LandlordHand hand_;
  // Built from table_ and hand_, so it has to be declared after them. A new hand is assigned into
  // hand_ rather than replacing the object.
  LandlordReports reports_{table_, hand_};
  // Rises with every turn, which voids the time-out of the one before.
  int turn_ = 0;
  // The last to call or grab. It is not reset between hands, but is read only when there is a
  // caller, and the call sets it.
  int claimant_ = kNobody;
  bool offeringOpenCards_ = false;
  // The multiple that the running offer is at.
  int openOffer_ = 0;
};

}  // namespace

Landlord::Landlord(Standin& owner) : Area(owner) {
  standin.area<Tables>().deal({kinds::kLandlord, kinds::kHappyLandlord},
                              [this](Table& table) { return std::make_unique<LandlordDealer>(table, *this); });
}

// Throws when the account has no seat, and also when its table plays another game, since the cast
// to a reference then fails. The result belongs to the dealer and changes as the hand goes on.
const LandlordHand& Landlord::handOf(const Account& account) {
  Table* table = standin.area<Tables>().tableOf(account);
  if (!table) throw std::runtime_error("the account has no seat");
  return dynamic_cast<LandlordDealer&>(table->dealer()).hand();
}

STANDIN_AREA(Landlord);

}  // namespace parlour::standin
