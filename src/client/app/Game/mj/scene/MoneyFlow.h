#pragma once

#include <cstdint>
#include <string>

#include "client/app/Game/mj/scene/HeldSeats.h"
#include "client/routes/NetMessage.h"

namespace parlour::pb {
class CMDGRActZPStatus_14_3;
class SUBGRBASEENSUREPARAMETER_11_262;
class SUBGRPLAYERBERESULT_11_264;
class SUBGRWARORDERGETEXP_3_106;
class SUBSGOLDCHANGE_200_113;
}  // namespace parlour::pb

namespace parlour::mj {

class MahjongScene;

// What the table pays and earns besides the play itself. A player whose gold runs out at a free table takes a relief,
// recharges or concedes, while the others wait for him.
class MoneyFlow {
 public:
  explicit MoneyFlow(MahjongScene& scene) : scene_(scene) {}

  bool route(const std::string& name, const NetMessage& message, const BeforeRow& before);
  // The two games have messages of their own for these.
  void onOutOfGold(int chair, std::int64_t secondsToDecide);
  void onDecided(int chair, std::int64_t balance, bool conceded);

 private:
  void onReliefOffer(const pb::SUBGRBASEENSUREPARAMETER_11_262& relief);
  void onReliefPaid(const pb::SUBGRPLAYERBERESULT_11_264& payment);
  void onGoldChange(const pb::SUBSGOLDCHANGE_200_113& change);
  void onSeasonExperience(const pb::SUBGRWARORDERGETEXP_3_106& experience);
  void onWheelCounter(const pb::CMDGRActZPStatus_14_3& wheel);

  MahjongScene& scene_;
};

}  // namespace parlour::mj
