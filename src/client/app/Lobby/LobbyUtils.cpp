/*
 * Maps currencies, props and order states to the texts and icons that screens show, and hands
 * shares to the platform. Names and icons come from one constant table, searched by currency type;
 * balances come from `GlobalUserItem`. An order's state is settled in stages: payment first, then
 * review, then delivery, each stage consulted when the one before has passed. The share functions
 * hand a card or a screenshot to the host bridges and report the share through the player data.
 */
#include "client/app/Lobby/LobbyUtils.h"

#include <algorithm>
#include <array>
#include <utility>

#include "client/Utils.h"
#include "client/app/Common/prop.h"
#include "client/app/DataCenter.h"
#include "client/app/help/CommonUtils.h"
#include "client/config.h"
#include "client/model/GlobalUserItem.h"
#include "client/model/TextTable.h"
#include "client/net/HttpManager.h"
#include "client/routes/Activities.h"
#include "client/services.h"
#include "engine/Armature.h"
#include "engine/Checked.h"
#include "engine/Stage.h"

namespace parlour::LobbyUtils {
namespace {

// The length of each `levelsFrom` array and the cap for level icons, so the thresholds and the
// icon files have to grow together with it.
constexpr int kTopLevel = 5;

struct Currency {
  CurrencyType type;
  const char* levelIcon;  // followed by the level
  const char* plainIcon;
  const char* nameKey;
  // The least amount of each level, in ascending order. The first is 0, so an amount of nothing
  // still reaches level 1. Empty for a currency whose icon does not depend on the amount.
  std::optional<std::array<std::int64_t, kTopLevel>> levelsFrom;
};

constexpr Currency kCurrencies[] = {
    {CurrencyType::ROOMCARD, "j", "Icon_Card", "Text_Currency_ROOMCARD", {{0, 20, 40, 80, 150}}},
    {CurrencyType::MATCHTICKET, "s", "Icon_Ticket_Signal", "Text_Currency_MATCHTICKET", {{0, 2, 5, 10, 15}}},
    {CurrencyType::CALLTICKET, "h", "Icon_FunBean", "Text_Currency_CALLTICKET", {{0, 10, 30, 100, 200}}},
    {CurrencyType::ZOBEAN, "f", "Icon_Bean", "Text_Currency_ZOBEAN", {{0, 2, 6, 20, 40}}},
    {CurrencyType::DIAMOND, "diamond", "Icon_Diamond", "Text_Currency_DIAMOND", std::nullopt},
    {CurrencyType::GOLD, "gold", "Icon_Gold", "Text_Currency_GOLD", {{0, 2000, 4000, 7000, 10000}}},
};

// Null for a type that is not in the table; the callers turn that into an empty string.
const Currency* findCurrency(CurrencyType type) {
  const auto* found = std::ranges::find(kCurrencies, type, &Currency::type);
  return found == std::end(kCurrencies) ? nullptr : found;
}

OrderState orderState(bool ok, std::string_view key) { return {ok, lobbyText(key)}; }

// The delivery state's number is the index into the keys, so their order must follow the enum. A
// number outside the array falls back to the empty key.
OrderState getDeliveryStatus(DeliveryStatus delivery) {
  static constexpr std::array kKeys = {"DEL_UNDEFINRED", "WAITED_DELI", "HAD_DELI", "HAD_RECEIVED", "HAD_RETURN"};
  return orderState(delivery != DeliveryStatus::UNDEFINRED, valueAt(kKeys, toInt(delivery), ""));
}

// The delivery counts only once the review has passed. A failed review gives its own text,
// whatever the delivery says.
OrderState getReviewStatus(ReviewStatus review, DeliveryStatus delivery) {
  switch (review) {
    case ReviewStatus::UNREVIEW: return orderState(false, "REVIEW_UNREVIEW");
    case ReviewStatus::FAILED: return orderState(false, "REVIEW_FAILED");
    case ReviewStatus::PASS: return getDeliveryStatus(delivery);
  }
  return {};
}

void reportShare() { GDataCenter->getPlayerData().reqTaskShare(); }

// `shareType` reaches the iOS bridge alone; the Android call passes just the path. On any other
// platform nothing is sent.
void sendImageToWx(const std::string& path, int shareType) {
  if (isAndroid()) {
    const char* bridge = GConfig->isSecondBrand() ? "/AppActivity" : "/CCall";
    GHost->bridges.callAndroid(CommonUtils::ANDROID_NATIVE_PACKAGE_NAME() + bridge, "sendImageToWx", {path});
  } else if (isIOS()) {
    GHost->bridges.callIOS("AppController", "shareimgToweixin", {{"path", path}, {"ntype", std::to_string(shareType)}});
  }
}

}  // namespace

void loadText() { GTextTable->load(stage().resources().document("json/LobbyText.json")); }

const Json& blockSiteCfg() { return stage().resources().document("json/blockSiteCfg.json"); }

std::string readJson(std::string_view resource) {
  const Resources& resources = stage().resources();
  return resources.exists(resource) ? resources.read(resource).value_or("") : "";
}

// A missing resource is read as "", so it takes the same way through the parser as an empty one.
std::optional<Json> loadJson(std::string_view resource) { return Json::parse(readJson(resource)); }

std::unique_ptr<EditBox> createEditBox(EditBoxConfig config) {
  auto box = std::make_unique<EditBox>(config.size, config.bg);
  // Starts from the box's own style, so what the config does not mention keeps its value.
  TextStyle style = box->style();
  style.font = config.fontName;
  style.fontSize = config.fontSize;
  style.color = config.fontColor;
  box->setStyle(style);
  if (config.anchor) box->setAnchor(*config.anchor);
  box->setPosition(config.position);
  box->setPassword(config.password);
  box->setNumeric(config.numeric);
  box->setMultiline(config.multiline);
  box->setMaxLength(config.maxLen);
  box->setPlaceholder(config.placeholder);
  if (config.placeholderFontColor) box->setPlaceholderColor(*config.placeholderFontColor);
  box->onEdit(std::move(config.handler));
  return box;
}

void updateTextValue(Label* label, const Json& value) {
  if (label) label->setText(value.text());
}

std::int64_t getCurrencyNumber(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::ROOMCARD: return GlobalUserItem->lRoomCard;
    // The beans are converted with saturation, so a balance beyond the 64-bit range stops at its
    // limit instead of overflowing.
    case CurrencyType::MATCHTICKET: return saturatedCast<std::int64_t>(GlobalUserItem->dUserBeans);
    case CurrencyType::CALLTICKET: return GlobalUserItem->lUserScore;
    case CurrencyType::ZOBEAN: return GlobalUserItem->lUserIngot;
    case CurrencyType::GOLD: return GlobalUserItem->lGold;
    default: return 0;
  }
}

// Compares as double because prices may have fractions. A currency that reads 0, such as diamonds,
// suffices only for amounts of 0 or less.
bool isCurrencySufficient(CurrencyType currency, double amount) {
  return amount <= static_cast<double>(getCurrencyNumber(currency));
}

std::string getCurrencyName(CurrencyType currency) {
  const Currency* found = findCurrency(currency);
  return found ? lobbyText(found->nameKey) : "";
}

std::string getCurrencyIconPath(CurrencyType currency, int level) {
  const Currency* found = findCurrency(currency);
  if (!found) return "";
  if (level <= 0) return fmt::format("common/common/{}.png", found->plainIcon);
  // Levels above the top share its icon: gold at level 7 gives "common/common/gold5.png".
  return fmt::format("common/common/{}{}.png", found->levelIcon, std::min(level, kTopLevel));
}

std::string getCurrencyRes(CurrencyType currency, std::int64_t amount) {
  const Currency* found = findCurrency(currency);
  // A negative amount would reach no threshold and so get the plain icon; it is turned away here
  // to give "" instead.
  if (!found || !found->levelsFrom || amount < 0) return "";
  // The level is the number of thresholds reached. For 5000 gold these are 0, 2000 and 4000, which
  // makes level 3 and "common/common/gold3.png".
  const auto level = std::ranges::count_if(*found->levelsFrom, [&](std::int64_t from) { return from <= amount; });
  return getCurrencyIconPath(currency, static_cast<int>(level));
}

// The amount picks the icon of a currency but not that of a prop. With the default amount of 0, a
// currency that has levels shows its level 1 icon.
ItemRecord getItemInfo(int currencyId, int propId, std::int64_t currencyAmount, std::int64_t propAmount) {
  if (currencyId != 0) {
    const auto currency = static_cast<CurrencyType>(currencyId);
    return {currencyId, CurrencyString(currency), getCurrencyRes(currency, currencyAmount), currencyAmount};
  }
  if (propId == 0) return {};
  const PropParameter* parameter = prop->getparam(propId);
  return {propId, parameter ? parameter->szName : "", Props::res(propId), propAmount};
}

void addItemInfo(Widget* widget, int currencyType, int propId, bool swallow) {
  if (!widget) return;
  widget->setSwallowTouches(swallow);
  // The handler is set whatever the ids are. Without a prop it returns before the click sound, so
  // the tap stays silent.
  widget->onTap([=] {
    if (propId <= 0) return;
    AudioUtils->playClick();
    openUI(routes::Itemview, {widget, currencyType, propId});
  });
}

// `review` and `delivery` matter for COMPLETE_PAY alone. SUCCESS_PAY is ok at once, without a look
// at either.
OrderState getOrderStatus(ExchangeStatus payment, ReviewStatus review, DeliveryStatus delivery) {
  switch (payment) {
    case ExchangeStatus::NEW_NOPAY: return orderState(false, "NEW_NOPAY");
    case ExchangeStatus::ERROR_PAY: return orderState(false, "ERROR_PAY");
    case ExchangeStatus::SUCCESS_PAY: return orderState(true, "SUCCESS_PAY");
    case ExchangeStatus::COMPLETE_PAY: return getReviewStatus(review, delivery);
  }
  return {};
}

void wxShareToFriend(const ShareCard& card) {
  GHost->bridges.wxShareToFriend(card.title, card.text, card.link.value_or(GConfig->DOWNLOAD_PAGE));
  reportShare();
}

void wxShareToCircle() {
  const ShareCard card;
  GHost->bridges.wxShareToCircle(card.title, card.text, GConfig->DOWNLOAD_PAGE);
  reportShare();
}

void capAndShareTowx(int shareType, std::function<void(bool)> captured) {
  // The name is fixed, so each capture uses the same path.
  const std::string path = GHost->device.getWritablePath() + "wxshareimg.jpg";
  // The lambda holds copies of the path, the type and the callback, so it does not depend on this
  // call still running. `captured` hears of both outcomes and comes first; after a failure nothing
  // is reported or sent.
  stage().captureScreen(&*UIManager, path, [=](bool success) {
    if (captured) captured(success);
    if (!success) return;
    reportShare();
    sendImageToWx(path, shareType);
  });
}

// The parent must not be null. It keeps the new node; the returned pointer is for further
// adjustments.
Node* loadTimeline(Node* parent, const std::string& file) {
  Armature* timeline = parent->add<Armature>(file);
  timeline->playIndex(0);
  return timeline;
}

}  // namespace parlour::LobbyUtils
