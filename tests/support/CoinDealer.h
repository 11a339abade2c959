#pragma once

#include "proto/GameServerProtobuf.pb.h"
#include "standin/games/Table.h"

namespace parlour::test {

// The least a dealer can be, for tests of what surrounds a game. A hand lasts a few seconds, or until a player sends
// `kFinish`; then one chair is paid by all the others. It speaks in system texts: "snapshot", "deal", "end", "final".
class CoinDealer : public standin::Dealer {
 public:
  static constexpr standin::Command kFinish{200, 99};
  struct Script {
    int chairs = 4;
    double seconds = 5;
    int winner = 0;
    int stakeInCells = 1;
  };

  // The script is read at each hand, so a test may change it in between.
  static standin::DealerFactory factory(const Script& script) {
    return [&script](standin::Table& table) { return std::make_unique<CoinDealer>(table, script); };
  }

  CoinDealer(standin::Table& table, const Script& script) : table_(table), script_(script) {}

  int chairCount() const override { return script_.chairs; }
  void sendSnapshot(int chair) override { table_.send(chair, say("snapshot")); }
  void onDismissed() override { announceEnd(); }

  void startHand() override {
    table_.broadcast(say("deal"));
    if (table_.room().type != standin::RoomType::Gold) table_.after(script_.seconds, [this] { settle(); });
  }

  void onMessage(int, const standin::Incoming& message) override {
    if (message.is(kFinish) && table_.inHand()) settle();
  }

 private:
  static standin::Outgoing say(const std::string& text) {
    pb::CMDCMSystemMessage_100_200 message;
    message.set_szstring(text);
    return message;
  }

  void settle() {
    for (int chair = 0; chair < table_.chairCount(); ++chair) {
      if (chair != script_.winner) table_.pay(chair, script_.winner, script_.stakeInCells * table_.cellScore());
    }
    for (const int chair : table_.people()) {
      if (table_.isBroke(chair)) return table_.awaitRecharge(chair, [this] { end(); });
    }
    end();
  }

  void end() {
    announceEnd();
    table_.endHand();
  }

  void announceEnd() { table_.broadcast(say(table_.isLastHand() ? "final" : "end")); }

  standin::Table& table_;
  const Script& script_;
};

}  // namespace parlour::test
