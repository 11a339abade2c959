/*
 * Edits the delivery address, keeps it in the local store and sends it to the server. A tap on the
 * save button checks the form first, then stores and posts the address, and onAddressReply either
 * reports the result or, for a product, goes on to the order. The region is not typed but comes
 * from the picker through setProvinceCityDistinct. Both buttons are locked while a request is
 * under way.
 */
#include "client/app/DataCenter.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/app/Lobby/Shop/ShopRoutes.h"
#include "client/packages/mvc/mvc.h"
#include "client/services.h"

namespace parlour {
namespace {

constexpr const char* kStoreKey = "address";

// The server insists on these fields, but delivery goes by the names alone.
constexpr std::pair<const char*, const char*> kFixedFields[] = {{"identity_card", "000000000000000000"},
                                                                {"province_code", "510"},
                                                                {"city_code", "110"},
                                                                {"district_code", "651"},
                                                                {"zip_code", "610000"}};

// The request's field for each text field that the player types in.
constexpr std::pair<const char*, const char*> kTypedFields[] = {{"recipient_name", "TextField_receiver"},
                                                                {"mobile", "TextField_phone"},
                                                                {"address", "TextField_detail"},
                                                                {"remark", "TextField_remarks"}};

// The order is shared with Region and with the list built in setProvinceCityDistinct: index 0 is
// the province, 1 the city and 2 the district.
constexpr std::array<std::string_view, 3> kRegionFields = {"province_name", "city_name", "district_name"};
// The names of the province, city and district. One that was never set stays out of the request.
using Region = std::array<std::optional<std::string>, kRegionFields.size()>;

std::string urlOf(const char* path) { return HttpManager->environment().HTTP_ADDRESS + path; }

// Keeps the whole signed request, though loadAddress reads back only the typed fields and the
// region names. The appid is turned into an integer before the text is written.
void storeAddress(const HttpParams& request) {
  Json stored = Json::object({request.begin(), request.end()});
  stored.set("appid", stored["appid"].integer());
  GHost->store.setString(kStoreKey, stored.dump());
  GHost->store.flush();
}

// Called only after the server has confirmed the order, whether or not the form is still open.
void announceOrder() {
  showTips(lobbyText("Tips_order_convert_success"));
  GDataCenter->getPlayerData().reqUpdateResource();
  GLobbyService->reqMessageShow();
}

// The delivery address. When it was opened for a product, saving the address also places the order.
class ExchangeAddressView : public PopboxBaseView, public routes::ExchangeAddressOps {
 public:
  explicit ExchangeAddressView(const routes::ExchangeAddressArgs& args)
      : PopboxBaseView("lobby/Shop/ExchangeAddressView.layout"), args_(args) {
    setZOrder(kShopZOrder);
    closeOnTap("Button_back");
    parlour::onTap(regionButton_, Sound::OpenWindow, [] { openUI(routes::AddressChooseView); });
    parlour::onTap(saveButton_, Sound::Click, [this] { save(); });
    loadAddress();
  }

  void onEnter() override { elasticPop(find("main")); }
  // Cancel in the picker merely hides it, so the form has to close it when it goes.
  void onExit() override { closeUI(routes::AddressChooseView); }

  void setProvinceCityDistinct(const RegionNames& names) override {
    showRegion({names.province, names.city, names.distinct});
  }

 private:
  // The Dou Di Zhu lobbies have buttons in their own colours.
  Widget* buttonOfThisLobby(const std::string& name) const {
    // The layout holds both variants, such as Button_edit and Button_editDDZ. One is hidden and
    // the other is shown and returned, so both must exist.
    const bool land = GlobalUserItem->isLandGame();
    find(name)->setVisible(!land);
    find(name + "DDZ")->setVisible(land);
    return find<Widget>(land ? name + "DDZ" : name);
  }

  const std::string& textOf(std::string_view field) const { return find<Label>(field)->text(); }

  void loadAddress() {
    const std::string text = GHost->store.getString(kStoreKey);
    // Nothing has been stored yet, so the form keeps the state that the layout gives it.
    if (text.empty()) return;
    const Json stored = Json::parse(text).value_or(Json());
    // Valid JSON can also be a list or a plain value, so the kind is checked before any field is
    // read by name.
    if (!stored.isObject()) return logWarning("The stored delivery address is not a JSON object");
    for (const auto& [key, field] : kTypedFields) setText(field, stored[std::string_view(key)].text());
    Region names;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // A name missing from the store stays unset rather than becoming empty, so that the next
      // request leaves it out again.
      if (stored.has(kRegionFields[i])) names[i] = stored[kRegionFields[i]].text();
    }
    showRegion(names);
  }

  void showRegion(const Region& names) {
    // The separate names are kept for the request. The joined text is for display and for the
    // check in firstComplaint.
    region_ = names;
    std::string joined;
    for (const auto& name : names) joined += name.value_or("");
    setText("TextField_ssq", joined);
  }

  // The text-table entry of the first thing wrong with the form, or null.
  const char* firstComplaint() const {
    // The checks follow a fixed order and stop at the first failure, so an empty phone number is
    // reported as empty and not as malformed. The remarks are optional and are not checked.
    if (textOf("TextField_receiver").empty()) return "Tips_receiver_empty";
    if (textOf("TextField_phone").empty()) return "Tips_phone_empty";
    if (!Utils::CheckPhoneNum(textOf("TextField_phone"))) return "Tips_wrong_contacts";
    if (textOf("TextField_ssq").empty()) return "Tips_receive_area_empty";
    if (textOf("TextField_detail").empty()) return "Tips_detail_address_empty";
    return nullptr;
  }

  void save() {
    if (const char* complaint = firstComplaint()) {
      showTips(lobbyText(complaint));
    } else {
      saveAddress();
    }
  }

  HttpParams addressRequest() const {
    HttpParams fields(std::begin(kFixedFields), std::end(kFixedFields));
    // Typed fields are sent even when they are empty, unlike region names that were never set.
    for (const auto& [key, field] : kTypedFields) fields[key] = textOf(field);
    for (std::size_t i = 0; i < region_.size(); ++i) {
      if (region_[i]) fields[std::string(kRegionFields[i])] = *region_[i];
    }
    // Signing comes last, when all the fields are in place.
    return HttpManager->withSignature(std::move(fields));
  }

  void saveAddress() {
    // The region button is locked along with the save button, so the picker cannot be opened from
    // the form while the address is on its way.
    setLocked(true);
    const HttpParams request = addressRequest();
    // Stored before the request goes out, so the player's input is kept even if the server refuses
    // it or cannot be reached.
    storeAddress(request);
    // A failed request calls the same handler with an empty reply, which counts as not saved and
    // unlocks the buttons.
    HttpManager->sendPOST(urlOf("address/add-or-update-one-addr"), request, this,
                          HttpClient::decoding([this](const Json& reply) { onAddressReply(reply); }),
                          [this] { onAddressReply({}); });
  }

  void onAddressReply(const Json& reply) {
    const bool saved = reply["data"] == Json(true);
    // For a product the buttons stay locked and no tip is shown yet, as the order follows at once.
    if (saved && args_.needExchange) return startOrderConvert();
    setLocked(false);
    // The server's own message is shown only when data is present and is not a boolean. A reply
    // whose data is false gets the general failure text, and so does one without data.
    const bool explained = reply.has("data") && !reply["data"].isBool() && reply.has("message");
    showTips(explained ? reply["message"].text()
                       : lobbyText(saved ? "Tips_save_address_success" : "Tips_save_address_failed"));
  }

  // The order goes through whether or not the form is still open, so the reply does not belong to the form. Without a
  // reply the buttons stay locked: the order may have been placed.
  void startOrderConvert() {
    // The order names only the game and the product; the address went ahead in the request before
    // it.
    const HttpParams order{{"kind_id", toInt(GlobalUserItem->dwGameID)}, {"product_id", args_.productId}};
    HttpManager->sendPOST(
        urlOf("orders/convert"), HttpManager->withSignature(order), &*GLobbyService,
        [form = Handle(this)](const std::string& response) { onOrderReply(form.get(), Json::parse(response)); });
  }

  // Static because the form may have been closed in the meantime, in which case it is null.
  static void onOrderReply(ExchangeAddressView* form, const std::optional<Json>& reply) {
    // Any reply at all unlocks the form, even one that cannot be parsed.
    if (form) form->setLocked(false);
    if (!reply) return logWarning("The reply to an order is not JSON");
    if ((*reply)["data"] == Json(true)) {
      if (form) form->close();
      announceOrder();
    } else if (form) {
      // A refused order is reported only while the form is open, whereas a successful one is
      // always announced.
      showTips(lobbyText("Tips_order_convert_failed"));
    }
  }

  void setLocked(bool locked) {
    for (Widget* button : {regionButton_, saveButton_}) setButtonNChildrenEnabled(button, !locked);
  }

  routes::ExchangeAddressArgs args_;
  Region region_;
  // Both buttons are found after the base class has loaded the layout and before the constructor
  // body attaches their taps.
  Widget* regionButton_ = buttonOfThisLobby("Button_edit");
  Widget* saveButton_ = buttonOfThisLobby("Button_save");
};

const RegisterView<ExchangeAddressView> registration(routes::ExchangeAddressView);

}  // namespace
}  // namespace parlour
