#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/global.h"
#include "client/net/HttpManager.h"
#include "client/net/Offers.h"

namespace parlour {

// The requests of the HTTP API that the lobby needs. A request that takes a callback hands it the decoded reply; the
// others act on their replies themselves.
class LobbyService : public Owner {
 public:
  using Callback = HttpClient::ApiCallback;

  enum class VerifyStage { Binding = 1, Login = 2 };
  enum class PayType { SeasonPermit = 1, Experience = 2 };

  // Mail. The replies go to the mailbox.
  void reqMessageShow();
  void reqDeleteMessage(const std::string& id);
  void reqDeleteAllMessages(const Owner* owner, std::function<void()> done);
  void reqGetAttachMessage(std::int64_t id, int position, Json attach);
  void reqSetMessageRead(const std::string& id);

  void reqAddFeedback(const std::string& mobile, const std::string& weixin, const std::string& text, const Owner* owner,
                      Callback callback);

  // Phone numbers.
  void reqIsBindedMobile(const Owner* owner, Callback callback, std::optional<std::uint32_t> userId = {});
  void reqSendVerifyCode(const std::string& phone, VerifyStage stage, const Owner* owner, Callback callback);
  void reqVerifyCode(const std::string& phone, const std::string& code, const Owner* owner, Callback callback);
  void reqbindSuccess(const Owner* owner, Callback callback);

  // Catalogues and gifts. The exchange catalogue comes as the text that arrived, since its bytes tell a change.
  void reqExchangeShowList(const Owner* owner, HttpClient::Callback callback);
  void reqChargeItem(GameKindID kind, const Owner* owner, Callback callback);
  void reqGetMemberCurrency(const Owner* owner, Callback callback, int type = 1);
  void reqActivityShow(const Owner* owner, Callback callback);
  void reqCDKeyGiftExchange(const std::string& code, const Owner* owner, Callback callback);
  void reqFirstRechargeInfo(int stage, const Owner* owner, Callback callback);
  void reqNewbieGiftInfo(const Owner* owner, Callback callback);

  // Orders whose reply the caller hands to `startPayment`.
  void reqChargePay(GameKindID kind, const std::string& gearId, const Owner* owner, Callback callback);
  void reqChargeFirstPay(GameKindID kind, int stage, const Owner* owner, Callback callback);
  // Orders that start their own payment.
  void reqGiftRecharge(OfferID offer, const std::string& serialNumber);
  void reqPrepay(const std::string& identifier, PayType payType = PayType::SeasonPermit);

  // The name under which an ordering path is paid in this build; "" for any other path.
  static std::string getPayName(std::string_view path);
};

inline constexpr Service<LobbyService> GLobbyService;

}  // namespace parlour
