/*
 * Makes the shared data objects early and empties them at logout. The login data is kept by
 * LoginNetManager, outside the registry.
 */
#include "client/app/DataCenter.h"

#include "client/Utils.h"
#include "client/net/LoginNetManager.h"

namespace parlour {

// The getters are called for their side effect: the first call makes the object.
void DataCenter::init() {
  getSSQData();
  getPlayerData();
  getMessage();
  getTaskData();
  getActivityData();
  getExchangeData();
  getWarfareData();
}

void DataCenter::reset() {
  getLoginData().saveLastLoginData();
  Utils::setPCUnionID(std::nullopt);
  for (const auto& [type, entry] : objects_) {
    // Empty for a type without a reset method, and calling it then would throw.
    if (entry.reset) entry.reset();
  }
}

LoginData& DataCenter::getLoginData() { return LoginNetManager->lastLogin; }

}  // namespace parlour
