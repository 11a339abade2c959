/*
 * Requests the exchange goods and, when the digest of the answer differs from the last one,
 * regroups them by product type, with a second map for the tab names. resetData() clears the
 * digest along with the maps, so the next answer is rebuilt even if its bytes are the same.
 */
#include "client/app/Lobby/Data/ExchangeData.h"

#include "client/app/Lobby/Data/common.h"
#include "client/app/Lobby/LobbyService.h"
#include "host/Crypto.h"

namespace parlour {

void ExchangeData::reqExchangeShowList() {
  GLobbyService->reqExchangeShowList(this, [this](const std::string& body) {
    const Json reply = HttpClient::decoded(body);
    if (!reply.has("data")) return;
    const std::string digest = host::md5(body);  // of the bytes as they came: a change in any of them is taken
    if (std::exchange(responseMd5_, digest) != digest) constructShopData(reply["data"]);
  });
}

void ExchangeData::constructShopData(const Json& goods) {
  shopData.clear();
  tabData.clear();
  for (const Json& good : goods.items()) {
    const ExchangeShopTabType type{good["product_type_id"].int32()};
    shopData[type].push_back(good);
    // The first name seen for a type stays; goods that follow with another name don't replace it.
    if (good.has("product_type_name")) tabData.try_emplace(type, good["product_type_name"].text());
  }
  sortShopData();
}

void ExchangeData::sortShopData() {
  for (auto& [type, goods] : shopData) {
    if (type >= ExchangeShopTabType::SHIWU && type <= ExchangeShopTabType::HUAFEI) sortByPriority(goods);
  }
}

void ExchangeData::resetData() {
  responseMd5_.clear();
  shopData.clear();
  tabData.clear();
}

}  // namespace parlour
