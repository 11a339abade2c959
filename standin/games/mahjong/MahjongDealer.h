#pragma once

#include "proto/Mahjong.pb.h"
#include "standin/games/mahjong/Mahjong.h"
#include "standin/games/mahjong/Scoring.h"

namespace parlour::standin::mahjong {

// The turns of any mahjong: draw, discard, claims, melds and wins, with time-outs, trusteeship and hints. A variant
// adds its opening, its prices and its messages.
class MahjongDealer : public Dealer {
 public:
  const Hand& hand() const { return hand_; }

  int chairCount() const final { return static_cast<int>(hand_.players.size()); }
  void startHand() final;
  void onDismissed() final;
  void onPresenceChanged(int chair) final;

 protected:
  struct WinningTile {
    TileValue tile;
    int multiple;
    int unseen;
  };
  using Changes = std::vector<std::int64_t>;  // of the scores, by chair

  MahjongDealer(Table& table, Mahjong& area, int chairs, Tiles values);

  // The tiles have been dealt. Ends with `beginPlay`.
  virtual void open(const Stack& stack) = 0;
  // What these standing tiles and one more are worth, if they win.
  virtual std::optional<Value> valueOf(const Player& player, const Tiles& tiles, TileValue last,
                                       const Circumstances& circumstances) const = 0;
  virtual bool allowsChows() const { return false; }
  virtual bool allowsSharedWins() const { return true; }
  virtual void payKong(int chair, const Meld& meld, const Changes& changes, int multiple) = 0;
  virtual void onWin(int chair, const Win& win) = 0;
  virtual void afterWins();
  // The wall or the players have run out. Ends with `endHand`.
  virtual void close() = 0;
  virtual void moveFor(int chair);

  virtual Outgoing drawMessage(int viewer) const = 0;
  virtual Outgoing discardMessage(TileValue tile) const = 0;
  virtual Outgoing claimOffer(const Options& options) const = 0;
  virtual Outgoing meldMessage(int chair, const Meld& meld) const = 0;
  virtual Outgoing trusteeMessage(int chair) const = 0;
  virtual Outgoing arrowMessage(const Tiles& discards) const = 0;
  virtual Outgoing hintMessage(const std::vector<WinningTile>& tiles) const = 0;
  virtual Outgoing endMessage() const = 0;

  // What the players ask for. An illegal move is answered with a snapshot, since the client has already shown it.
  void onDiscard(int chair, TileValue tile);
  void onChoice(int chair, const Choice& choice);
  void onHintRequest(int chair, TileValue discard);
  void setTrustee(int chair, bool trustee);

  // The banker's first turn. `delay` is the time for which the clients are still busy with an animation.
  void beginPlay(double delay = 0);
  // Waits for a move of this chair, and makes it for him if he is automatic or too slow.
  void await(int chair, double delay = 0);
  bool awaitsAnybody() const;
  void endHand();

  Changes collect(int payee, const std::vector<int>& payers, std::int64_t cells);
  // Of a win of this chair's on the tile that `provider` has drawn or discarded.
  Circumstances circumstancesOf(int chair, int provider) const;
  // The tiles that complete these standing tiles, and what each wins when drawn or, unless `drawn`, on a discard.
  std::vector<WinningTile> winningTiles(int chair, const Tiles& tiles, bool drawn = true) const;
  // The chair whose turn a snapshot shows.
  int shownTurn() const;
  // What a player who has just been sent the table still needs: the discards that would make his hand ready.
  void sendAfterSnapshot(int chair);
  void sendArrows(int chair);
  bool hasRule(int bit) const { return (table_.rules().playRule & bit) != 0; }
  Player& player(int chair) { return hand_.players.at(chair); }
  const Player& player(int chair) const { return hand_.players.at(chair); }

  static constexpr double kSecondsOfStartAnimation = 3;

  Table& table_;
  Mahjong& area_;
  const Tiles values_;  // of the tiles in play
  Hand hand_;
  std::vector<pb::tagActionCensus> census_;

 private:
  // The counts as they stood when the hand began, to which a dissolution in the hand goes back.
  std::vector<pb::tagActionCensus> censusBeforeHand_;

  bool isAutomatic(int chair) const { return table_.isAutomatic(chair) || player(chair).trustee; }
  bool isIdle(int chair) const;
  void onTimeout(int chair, const std::function<bool()>& isOpen);
  void advance();
  void draw(int chair, bool forKong);
  void beginTurn(double delay = 0);
  Options optionsInTurn() const;
  Options optionsOnDiscard(int chair, TileValue tile) const;
  void discard(TileValue tile);
  void chooseInTurn(const Choice& choice);
  void claim(int chair, const Choice& choice);
  void resolveClaims();
  void meld(int chair, const Choice& choice);
  void win(const std::vector<int>& winners, TileValue tile);
  void pause();

  std::vector<int> requests_;  // by chair; a timer belongs to the request that it was started for
  std::optional<int> nextBanker_;
};

}  // namespace parlour::standin::mahjong
