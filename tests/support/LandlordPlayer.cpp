#include "support/LandlordPlayer.h"

#include "client/app/Common/msg.h"
#include "client/model/GlobalUserItem.h"
#include "client/net/AllGameManager.h"
#include "client/net/LoginNetManager.h"
#include "client/routes/TableScenes.h"
#include "standin/games/PrivateRooms.h"
#include "standin/games/landlord/LandlordBot.h"
#include "support/Poker.h"

namespace parlour::test {

using namespace land;
using Phase = standin::LandlordHand::Phase;

// Builds a whole deck in dealing order: the player's cards, the next chair's, the third chair's
// and last the bottom. Three times seventeen and three make 54.
void LandlordPlayer::stack(std::string_view own, std::string_view bottom, std::string_view nextChair) {
  Cards deck = fullDeck();
  std::array<Cards, GAME_PLAYER + 1> piles;
  // The named cards of every pile are drawn before any pile is filled up, so that filling one
  // cannot use up a card named for another.
  piles[0] = drawCards(own, deck);
  piles[1] = drawCards(nextChair, deck);
  piles.back() = drawCards(bottom, deck);
  standin::Landlord::Deal deal;
  for (Cards& pile : piles) {
    // The last pile is told apart by its address and stops at three cards. A pile already named in
    // full takes nothing more.
    for (; std::ssize(pile) < (&pile == &piles.back() ? 3 : CARD_COUNT_NORMAL); deck.pop_back())
      pile.push_back(deck.back());
    deal.deck.insert(deal.deck.end(), pile.begin(), pile.end());
  }
  dealer.stackedDeals.push_back(deal);
}

void LandlordPlayer::logInOnce() {
  // Without a UIManager the client is not running yet; a second login is avoided when a test joins
  // again.
  if (!UIManager) player_.logIn();
}

void LandlordPlayer::join(int kind, const standin::Rules& rules) {
  logInOnce();
  player_.tap("Button_Join");
  for (const char digit : rig_.standin.area<standin::PrivateRooms>().openForGuests(kind, rules)) {
    player_.tap(std::string("app.Lobby.JoinRoomView/") + digit);
  }
  player_.waitForView("app.Game.wait.WaitLayer");
}

void LandlordPlayer::enter(const standin::Room& freeTableOrMatch) {
  logInOnce();
  const RoomEntry room = *LoginNetManager->getRoomByServerID(freeTableOrMatch.id);
  const MatchEntry match = *LoginNetManager->getMatchByServerID(freeTableOrMatch.id);
  GlobalUserItem->dwGameID = room.wKindID;
  // A free table needs no request to sit down, while a match is joined with one.
  AllGameManager->joinMatch(room, match, GameSession::logonTo(room.wKindID),
                            match.isFreeTable() ? nullptr : msg::createSitDown());
  player_.waitForView(routes::DDZGameScene);
}

standin::Table& LandlordPlayer::table() const {
  standin::Table* table = rig_.standin.area<standin::Tables>().tableOf(rig_.standin.player());
  // Thrown here so that a test that asks too early gets a clear message instead of a null table.
  if (!table) throw std::logic_error("the player is at no table");
  return *table;
}

DDZPoker& LandlordPlayer::area(Seat seat) const {
  return *getView(routes::DDZGameScene)->find<DDZPoker>(fmt::format("cards_{}", static_cast<int>(seat)));
}

bool LandlordPlayer::sees(std::string_view group) const {
  const auto scene = getView(routes::DDZGameScene);
  // False as well when the scene is not open, so it can be polled while the table is still
  // loading. The group itself must exist in the scene.
  return scene && scene->find(group)->shown();
}

void LandlordPlayer::joinToCall(int kind, const standin::Rules& rules) {
  // Set before joining, because the bots could otherwise bid before the player is asked. It stays
  // off for later hands.
  dealer.botsBid = false;
  join(kind, rules);
  awaitMove();
}

void LandlordPlayer::joinToLead(int kind, const standin::Rules& rules) {
  joinToCall(kind, rules);
  player_.tap("Node_call/btn_3");
  awaitMove();
}

bool LandlordPlayer::awaitMove() {
  const auto asked = [this] {
    return sees("Node_call") || sees("Node_call_hl") || sees("Node_jia") || sees("Node_outcard");
  };
  // The end of the hand also stops the wait, as no buttons would follow it.
  player_.waitUntil([&] { return asked() || getUI(routes::DDZGameScene)->gameStatus == GameControl::kHandOver; }, 120);
  player_.settle();
  // Asked again after settling, since either condition may have ended the wait; this answer tells
  // them apart.
  return asked();
}

void LandlordPlayer::move() {
  if (sees("Node_call")) return player_.tap("Node_call/btn_3");
  if (sees("Node_call_hl")) return player_.tap("Node_call_hl/btn_1");
  if (sees("Node_jia")) return player_.tap("Node_jia/btn_2");
  // When btn_3, which plays the cards, is not offered, the only thing left is to pass.
  if (!sees("Node_outcard/btn_3")) return player_.tap("Node_outcard/btn_2");
  // With no hint to take, the cards are chosen and tapped one by one. Both ways only select them,
  // and btn_3 below plays them.
  sees("Node_outcard/btn_1") ? player_.tap("Node_outcard/btn_1") : lead();
  player_.tap("Node_outcard/btn_3");
}

void LandlordPlayer::lead() {
  // Borrows the bot's judgement on the dealer's copy of the hand, so the choice is a play that the
  // rules allow.
  const Cards play = standin::landlord_bot::choosePlay(hand(), *table().chairOf(rig_.standin.player()));
  const Cards& held = area(kOwnSeat).handCards();
  // Turns each chosen card into its position in the hand on the screen, since a touch needs a
  // place and not a card.
  for (const PokerCard card : play)
    player_.tapAt(placeOf(static_cast<int>(std::ranges::find(held, card) - held.begin())));
}

// The strip that the next card leaves uncovered.
Vec2 LandlordPlayer::placeOf(int card) const { return area(kOwnSeat).handCardNodes().at(card)->toWorld({25, 130}); }

void LandlordPlayer::sweep(int firstCard, int lastCard) { player_.drag(placeOf(firstCard), placeOf(lastCard)); }

void LandlordPlayer::playHand() {
  // Waits for cards and for the last hand's ending to clear. Otherwise awaitMove() could still see
  // the old hand as over, and the loop would end before a move.
  player_.waitUntil([this] {
    return area(kOwnSeat).cardCount() > 0 && getUI(routes::DDZGameScene)->gameStatus != GameControl::kHandOver;
  });
  while (awaitMove()) {
    if (const auto alike = seesTheDealersTable(); !alike) throw std::runtime_error(alike.message());
    move();
  }
}

// Writes both sides as text in the same form, seat by seat: card count, ranks held, cards on the
// table and score. A failure then prints the two lines for comparison.
testing::AssertionResult LandlordPlayer::seesTheDealersTable() const {
  std::string seen, dealt;
  const int own = *table().chairOf(rig_.standin.player());
  for (const Seat seat : kSeats) {
    // Seats count from the player, starting at 1, and chairs from the table. With the player on
    // chair 2 of three, seats 1, 2 and 3 are chairs 2, 0 and 1.
    const int chair = (own + seat - 1) % GAME_PLAYER;
    const auto& held = hand().players[chair];
    // A hidden hand is compared by count alone. Once the screen shows faces for a seat, they must
    // match the dealer's cards, even if that hand is not open.
    const bool shown = seat == kOwnSeat || held.open || !area(seat).handCards().empty();
    // Only the seat that owns the cards on the table is compared; for the others both sides stay
    // blank.
    const bool onTable = !hand().table.empty() && chair == hand().tableOwner;
    seen += fmt::format(
        "{} [{}] {} {}; ", area(seat).cardCount(), ranksOf(area(seat).handCards()),
        onTable ? ranksOf(area(seat).outCards()) : "",
        player_.textOf(fmt::format("app.Game.land.DDZGameScene/player_{}/Text_score", static_cast<int>(seat))));
    dealt += fmt::format("{} [{}] {} {}; ", held.cards.size(), shown ? ranksOf(held.cards) : "",
                         onTable ? ranksOf(hand().table) : "", table().score(chair));
  }
  if (seen == dealt) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the screen shows " << seen << "\nthe dealer has   " << dealt;
}

}  // namespace parlour::test
