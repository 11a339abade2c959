/*
 * Converts reward lists and wraps the tips and loading views in short calls.
 */
#include "client/routes/Common.h"

#include <utility>

#include "engine/Json.h"

namespace parlour {

// Null gives no data, while an empty list gives data with two empty arrays. A reward with both ids
// goes into both arrays with the same `num`.
std::optional<ObtainRewardData> convertToObtainRewardData(const Json& rewards) {
  if (rewards.isNull()) return std::nullopt;
  ObtainRewardData data;
  for (const Json& reward : rewards.items()) {
    const std::int64_t num = reward["num"].integer();
    if (reward.has("currency_type_id")) data.currencyArray.push_back({reward["currency_type_id"].int32(), num});
    if (reward.has("prop_type_id")) data.propArray.push_back({reward["prop_type_id"].int32(), num});
  }
  return data;
}

Handle<routes::TipsOps> showTips(std::string text, std::function<void()> onOk) {
  return openUI(routes::TipsView, {.msg = std::move(text), .onYes = std::move(onOk)});
}

Handle<routes::TipsOps> askYesNo(std::string text, std::function<void()> onYes, std::function<void()> onNo) {
  return openUI(routes::TipsView,
                {.msg = std::move(text), .isYesNoConfirm = true, .onYes = std::move(onYes), .onNo = std::move(onNo)});
}

void Loading::show(bool invisible) {
  // Closing first makes a repeated call start with a new indicator.
  hide();
  if (const auto indicator = openUI(routes::LoadingView)) indicator->setVisible(!invisible);
}

void Loading::hide() { closeUI(routes::LoadingView); }

// True for an invisible indicator too, since that one is also open.
bool Loading::isShowing() { return static_cast<bool>(getUI(routes::LoadingView)); }

}  // namespace parlour
