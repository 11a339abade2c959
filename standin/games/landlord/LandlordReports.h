#pragma once

#include "proto/doudizhu.pb.h"
#include "standin/games/Table.h"
#include "standin/games/landlord/Landlord.h"

namespace parlour::standin {

// A call or a grab, the landlord's first lead, and every other play.
inline constexpr int kLandlordCallSeconds = 15;
inline constexpr int kLandlordLeadSeconds = 25;
inline constexpr int kLandlordTurnSeconds = 20;
inline constexpr int kLandlordDoublingSeconds = 8;

// Describes a hand of Dou Di Zhu to one viewer, who sees only his own cards and the open ones.
class LandlordReports {
 public:
  LandlordReports(const Table& table, const LandlordHand& hand) : table_(table), hand_(hand) {}

  pb::SendGameScene_100_101 snapshot(int viewer) const;
  pb::CMDSGameStart_200_100 start(int viewer) const;
  pb::SUBSRECORDCARD_200_112 unseenCards(int viewer) const;
  pb::CMDSGameConclude_200_105 end(const std::array<std::int64_t, land::GAME_PLAYER>& scores) const;

  // What a farmer pays or gets, in cell scores; for the landlord, both farmers' together.
  std::int64_t multipleOf(int chair) const;
  template <class Message>
  Message withMultiples(Message message) const {
    for (int chair = 0; chair < land::GAME_PLAYER; ++chair) message.add_dwusermutilple(multipleOf(chair));
    return message;
  }
  bool isSpring() const;
  bool isCounterSpring() const;

 private:
  void addHands(google::protobuf::RepeatedField<int>& positions, int viewer) const;
  void describeRoom(pb::LandStatus& status) const;
  void describeHand(pb::LandStatus& status, int viewer) const;

  const Table& table_;
  const LandlordHand& hand_;
};

}  // namespace parlour::standin
