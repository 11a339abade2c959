#pragma once

#include <set>

#include "proto/SparrowJXNC.pb.h"
#include "standin/games/mahjong/MahjongDealer.h"

namespace parlour::standin::mahjong {

// Jiangxi mahjong: honours, chows, a pair of wild tiles, and payments for holding them. The first win ends the hand.
// The clients take their time to show the wild tiles, so the opening and the end both wait for their word.
class JiangxiDealer : public MahjongDealer {
 public:
  JiangxiDealer(Table& table, Mahjong& area);

  void sendSnapshot(int chair) override;
  void onMessage(int chair, const Incoming& message) override;

 private:
  enum class Round { Upper = 0, Lower = 1, Mirror = 3, SameSong = 4, Mines = 5 };
  struct Earnings {
    std::int64_t upper = 0, lower = 0, kongs = 0, win = 0;
  };

  void open(const Stack& stack) override;
  std::optional<Value> valueOf(const Player& player, const Tiles& tiles, TileValue last,
                               const Circumstances& circumstances) const override;
  bool allowsChows() const override { return true; }
  bool allowsSharedWins() const override { return false; }
  void payKong(int chair, const Meld& meld, const Changes& changes, int multiple) override;
  void onWin(int chair, const Win& win) override;
  void afterWins() override { close(); }
  void close() override;

  Outgoing drawMessage(int viewer) const override;
  Outgoing discardMessage(TileValue tile) const override;
  Outgoing claimOffer(const Options& options) const override;
  Outgoing meldMessage(int chair, const Meld& meld) const override;
  Outgoing trusteeMessage(int chair) const override;
  Outgoing arrowMessage(const Tiles& discards) const override;
  Outgoing hintMessage(const std::vector<WinningTile>& tiles) const override;
  Outgoing endMessage() const override;

  void revealLowerPair();
  void payFor(TilePair pair, Round round);
  void announce(const Changes& changes, std::int64_t Earnings::*kind);
  void whenShown(std::function<void()> then);
  void onShown(int chair);

  TilePair hiddenPair_ = {};        // the lower pair, revealed or not
  std::vector<Earnings> earnings_;  // by chair
  int storeys_ = 0;                 // the banker's wins in a row, at a table that climbs
  std::set<int> watching_;
  std::function<void()> afterShow_;
};

}  // namespace parlour::standin::mahjong
