/*
 * Puts the ways out of an empty purse before a player at a table: a popup whose OK sends the take
 * command, or a yes/no question in which yes sends the caller's recharge command and opens the
 * recharge view, and no sends the concede command.
 */
#include "client/app/Common/TableRelief.h"

#include "client/net/AllGameManager.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "client/routes/Shop.h"
#include "engine/Checked.h"
#include "proto/GameServerProtobuf.pb.h"

namespace parlour {

void offerRelief(const pb::SUBGRBASEENSUREPARAMETER_11_262& relief) {
  constexpr Command kTakeRelief{11, 261};
  const auto popup = openUI(routes::BankruptcyView);
  if (!popup) return;
  // Starting with 1.0 makes the whole sum floating point, so it cannot wrap below zero: 3 and 1
  // give 3, 3 and 5 give -1.
  const int ordinal = saturatedCast<int>(1.0 + relief.cbtaketimes() - relief.cbcantaketimes());
  popup->setData(relief.lscoreamount(), ordinal, relief.cbtaketimes());
  popup->setOnYes([=] { AllGameManager->send(kTakeRelief); });
  popup->setOnNo({});  // declined at a table, it is done with; only the lobby's waits hidden
}

void openGoldRecharge() { openUI(routes::RechargeView); }

void askToRechargeOrConcede(Command recharge, Command concede) {
  const auto goToRecharge = [recharge] {
    AllGameManager->send(recharge);
    openGoldRecharge();
  };
  askYesNo(std::string(kOutOfGoldText) + "\n(确认前往充值,取消马上认输)", goToRecharge,
           [concede] { AllGameManager->send(concede); });
}

}  // namespace parlour
