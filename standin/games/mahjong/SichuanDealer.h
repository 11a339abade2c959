#pragma once

#include "client/app/Game/mj/rules/Flow.h"
#include "proto/xuezhandaodi.pb.h"
#include "standin/games/mahjong/MahjongDealer.h"

namespace parlour::standin::mahjong {

// Sichuan mahjong: the swap of three tiles, the missing suit, and a hand that goes on after a win, in blood battle
// without the winner and in blood flow with him.
class SichuanDealer : public MahjongDealer {
 public:
  SichuanDealer(Table& table, Mahjong& area);

  void sendSnapshot(int chair) override;
  void onMessage(int chair, const Incoming& message) override;

 private:
  struct Kong {
    int chair;
    int provider;     // of the tile that made it, his own chair for one of his own tiles
    Changes changes;  // what is still owed to its money
  };

  void open(const Stack& stack) override;
  std::optional<Value> valueOf(const Player& player, const Tiles& tiles, TileValue last,
                               const Circumstances& circumstances) const override;
  void payKong(int chair, const Meld& meld, const Changes& changes, int multiple) override;
  void onWin(int chair, const Win& win) override;
  void close() override;
  void moveFor(int chair) override;

  Outgoing drawMessage(int viewer) const override;
  Outgoing discardMessage(TileValue tile) const override;
  Outgoing claimOffer(const Options& options) const override;
  Outgoing meldMessage(int chair, const Meld& meld) const override;
  Outgoing trusteeMessage(int chair) const override;
  Outgoing arrowMessage(const Tiles& discards) const override;
  Outgoing hintMessage(const std::vector<WinningTile>& tiles) const override;
  Outgoing endMessage() const override;
  Outgoing dealMessage(int viewer) const;
  Outgoing swapMessage(int viewer, int dice, const std::vector<Tiles>& received) const;
  void describePlay(pb::tagStatusPlay& status, int viewer) const;

  void askEverybody(Stage stage, double delay);
  void noteChoice(int chair, int notice);
  void handOver(int chair, const Tiles& three);
  void exchange();
  void chooseSuit(int chair, int suit);
  void announceSuits();
  void passKongMoney(int from, int to);
  void returnKongMoney(int chair);
  void report(int payee, const std::vector<int>& payers, const Changes& changes, FlowKind flow, Value value,
              bool capped = false);
  bool isReady(int chair) const { return !winningTiles(chair, player(chair).tiles).empty(); }
  bool hasTwoSuits() const { return chairCount() < 4; }

  std::vector<std::vector<pb::sFLOWRECORD_200_109>> flows_;  // by chair
  std::vector<Kong> kongs_;                                  // of this hand
};

}  // namespace parlour::standin::mahjong
