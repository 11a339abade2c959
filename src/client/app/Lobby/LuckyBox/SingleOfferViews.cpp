/*
 * Shows a single discounted package and orders it when its button is tapped. The base class keeps
 * the offer as JSON, draws it on entering through the `refreshData` of the derived view, and takes
 * the serial number from the same JSON when the player buys. The two derived views differ in
 * layout, offer id and the amounts they display. Both read the gold from the first reward of the
 * offer's `grade`.
 */
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/app/Lobby/LuckyBox/offers.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"

namespace parlour::activities {
namespace {

// An offer of one package, its `grade`, that a game server has pushed.
class SingleOffer : public LobbyBase {
 public:
  // An opening without content leaves the offer already held in place.
  void onReopen(const routes::OfferArgs& args) {
    if (!args.content.isNull()) data_ = args.content;
  }

  void onEnter() override {
    show();
    // Drawn here and not in the constructor, where the derived view does not exist yet and its
    // `refreshData` could not be called.
    refreshData(data_);
  }

 protected:
  SingleOffer(std::string_view layoutFile, OfferID id, Json content)
      : LobbyBase(layoutFile), data_(std::move(content)) {
    setZOrder(kOfferZOrder);
    closeOnTap("Button_Back");
    onTap("Button_Recharge", Sound::None, [this, id] { buy(id); });
  }

  virtual void refreshData(const Json& offer) = 0;

  void setTextWithin(std::string_view name, std::string_view text, float width) const {
    setText(name, text);
    // The text has to be set first, since shrinking depends on the width it takes up.
    shrinkToWidth(find(name), width);
  }

  static std::string price(const Json& money) { return Utils::formatNum(money.number()); }

 private:
  // Reads the offer at the time of the tap, so an offer exchanged by `onReopen` is the one that
  // gets ordered. Without a serial number nothing is sent and the button stays unlocked.
  void buy(OfferID id) {
    const Json& grade = data_["grade"];
    if (!grade.has("serialNum")) return;
    disableButtonNChildren(find<Widget>("Button_Recharge"), kPurchaseLockSeconds);
    GLobbyService->reqGiftRecharge(id, grade["serialNum"].text());
  }

  Json data_;
};

// The return gift: gold at a reduced price.
class LuckyBoxAwardView : public SingleOffer {
 public:
  explicit LuckyBoxAwardView(const routes::OfferArgs& args)
      : SingleOffer("lobby/LuckyBox/LuckyBoxAwardView.layout", OfferID::Award, args.content) {}

 private:
  static constexpr float kRewardWidth = 216;

  void refreshData(const Json& offer) override {
    const Json& grade = offer["grade"];
    setText("Text_Price", price(grade["oldMoney"]));
    setText("Text_Sale", price(grade["money"]));
    // Negative gold is shown as 0.
    const double gold = std::max(goldOf(grade["reward"]), 0.0);
    setTextWithin("Text_Reward", Utils::numWYExression(gold, {.letters = true}), kRewardWidth);
  }
};

// The comeback offer: the gold just lost, and a gift on top. Without content it shows the offer that is kept.
class LuckyBackView : public SingleOffer {
 public:
  explicit LuckyBackView(const routes::OfferArgs& args)
      : SingleOffer("lobby/LuckyBox/LuckyBackView.layout", OfferID::Comeback,
                    args.content.isNull() ? keptOffer() : args.content) {}

 private:
  static constexpr float kTotalWidth = 90;
  static constexpr float kPriceWidth = 65;

  // If no offer is kept, the content of a default `ComebackOffer` stands in for it.
  static Json keptOffer() { return AllGameManager->BackReward.value_or(ComebackOffer()).content; }

  void refreshData(const Json& offer) override {
    const double returned = offer["backScore"].number();
    const double total = goldOf(offer["grade"]["reward"]);
    layoutTwoTexts("Text_back", backX_, returned);
    // The rewards hold the total, so the gift is what remains after the returned gold: a total of
    // 50000 with a `backScore` of 30000 shows a gift of 20000.
    layoutTwoTexts("Text_gift", giftX_, total - returned);
    const Utils::Measure sum = Utils::numWYUnit(total);
    setTextWithin("Text_total", sum.number, kTotalWidth);
    setText("Text_total_unit", sum.unit);
    setTextWithin("Text_only", price(offer["grade"]["money"]), kPriceWidth);
  }

  // Centres an amount's digits and its unit together.
  void layoutTwoTexts(const std::string& name, float middle, double amount) const {
    const Utils::Measure measure = Utils::numWYUnit(amount);
    Label* digits = find<Label>(name);
    Label* unit = find<Label>(name + "_unit");
    digits->setText(measure.number);
    unit->setText(measure.unit);
    // Both texts must be set by now, as their widths count. Moving the digits left by half the
    // unit's width balances the pair: with a middle of 100, digits 60 wide and a unit 20 wide, the
    // digits centre on 90 and span 60 to 120, and the unit follows up to 140.
    digits->setX(middle - unit->width() / 2);
    unit->setX(digits->boundingBox().right());
  }

  // The middles are taken from the layout once, before `layoutTwoTexts` moves the labels. Reading
  // them again on a later refresh would make the amounts drift.
  const float backX_ = find("Text_back")->x();
  const float giftX_ = find("Text_gift")->x();
};

const RegisterView<LuckyBoxAwardView> awardRegistration(routes::LuckyBoxAwardView);
const RegisterView<LuckyBackView> comebackRegistration(routes::LuckyBackView);

}  // namespace
}  // namespace parlour::activities
