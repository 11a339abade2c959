#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/global.h"
#include "engine/Json.h"
#include "engine/Owner.h"

namespace parlour {

// The exchange shop's catalogue, grouped by product type and rebuilt only when the server's answer has changed.
class ExchangeData : public Owner {
 public:
  void reqExchangeShowList();
  void constructShopData(const Json& goods);
  void resetData();

  std::map<ExchangeShopTabType, std::vector<Json>> shopData;
  std::map<ExchangeShopTabType, std::string> tabData;  // the types' display names

 private:
  void sortShopData();

  std::string responseMd5_;
};

}  // namespace parlour
