/*
 * Shows the limited-time gifts side by side in one row and orders the one whose button is tapped.
 * The gifts come from `LoginNetManager->LimitBuyGift`, and each refresh builds the cards anew from
 * it. A card knows its look and whether it can be bought; the purchase itself goes back to the
 * view through a callback, so that the view can lock all cards together. A timer renews the
 * countdown every second, independently of the cards.
 */
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/app/Lobby/LuckyBox/offers.h"
#include "client/extend/functions.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"

namespace parlour::activities {
namespace {

constexpr float kCardPitch = 225;
constexpr float kFirstCardX = 132.5;
constexpr float kRowHeight = 400;

// The "元" after the price.
float unitX(double money) { return money > 99 ? 157 : money > 9 ? 136 : 120; }

// The card of one gift.
class LuckyBoxItemNode : public Node {
 public:
  // A gift that is not available keeps its card, with the button disabled. The discount for 12
  // instead of 30 reads "4.0".
  LuckyBoxItemNode(const LimitGift& gift, std::function<void()> onBuy) : available_(gift.isShow == 1) {
    // In tenths of the former price, as Chinese shops write it. Without a former price there is no discount.
    setText("Text_Discount", fmt::format("{:.1f}", divideOr(gift.money, gift.oldMoney, 1) * 10));
    setText("Text_Sale", fmt::format("限购{}次", gift.buyTimes));
    findIn<Sprite>(item_, "Image_Icon")->setImage("lobby/LuckyBox/icon_luckybox_gold.png", Sizing::Natural);
    setText("Text_Item", "x" + Utils::numWYExression(goldOf(gift.reward)));
    setText("Text_Price", fmt::format("原价:{}元", Utils::formatNum(gift.oldMoney)));
    setText("Text_RealPrice", Utils::formatNum(gift.money));
    // The unit moves right as the price gains digits: 120 for a price of 9, 136 for 10 and 157 for
    // 100.
    findIn(item_, "val")->setX(unitX(gift.money));
    onTap(button_, Sound::Click, std::move(onBuy));
    setButtonNChildrenEnabled(button_, available_);
  }

  // Unavailable cards are passed over, so that a timed lock cannot interfere with a button that is
  // meant to stay disabled.
  void disableRechargeBtn(double seconds) {
    if (available_) disableButtonNChildren(button_, seconds);
  }

 private:
  void setText(std::string_view name, std::string_view text) { findIn<Label>(item_, name)->setText(text); }

  bool available_;
  // Taken out of its layout and added to this node. It has to be declared before `button_`, which
  // is looked up inside it.
  Node* item_ = addChild(loadLayout("lobby/LuckyBox/LuckyBoxItemNode.layout")->child("item")->detach());
  Widget* button_ = findIn<Widget>(item_, "Button_Recharge");
};

// The day's limited-time gifts, as the login session holds them, and the time left until midnight.
class LuckyBoxView : public LobbyBase, public routes::LuckyBoxOps {
 public:
  LuckyBoxView() : LobbyBase("lobby/LuckyBox/LuckyBoxView.layout") {
    setZOrder(kOfferZOrder);
    onTap("Button_Back", Sound::CloseWindow, [this] {
      onClose_();
      close();
    });
    every(1, [this] { showCountdown(); });
  }

  void onEnter() override { refreshData(); }

  void refreshData() override {
    show();
    // Works on a copy; if the session holds no list, it is treated as an empty one.
    const auto gifts = LoginNetManager->LimitBuyGift.value_or(std::vector<LimitGift>());
    ListView* list = find<ListView>("ListView");
    list->removeAllItems();
    // These pointers refer to cards inside the list, so they must go whenever its items are
    // removed.
    items_.clear();
    // One list item carries all the cards: three gifts need a width of 675.
    Panel* row = list->pushItem(std::make_unique<Panel>(Size(kCardPitch * gifts.size(), kRowHeight)));
    for (const LimitGift& gift : gifts) {
      // The serial number is captured by value, since the gifts are local to this call.
      auto* card = row->add<LuckyBoxItemNode>(gift, [this, serial = gift.serialNum] { buy(serial); });
      card->setName("gift_" + gift.serialNum);
      // `items_` does not hold the new card yet, so its size is the card's index. The first three
      // cards stand at 132.5, 357.5 and 582.5.
      card->setPosition({kFirstCardX + kCardPitch * items_.size(), kRowHeight / 2});
      items_.push_back(card);
    }
  }

  void setOnClose(std::function<void()> action) { onClose_ = std::move(action); }

 private:
  void disableRecharge(double seconds) {
    for (LuckyBoxItemNode* card : items_) card->disableRechargeBtn(seconds);
  }

  // Locks every available card, not just the tapped one, before the order goes out, so a second
  // gift cannot be ordered during the lock.
  void buy(const std::string& serialNum) {
    disableRecharge(kPurchaseLockSeconds);
    GLobbyService->reqGiftRecharge(OfferID::LimitedTime, serialNum);
  }

  void showCountdown() {
    // Read once for all three fields, so they agree even when a minute or an hour turns over.
    const std::int64_t left = GetReaminSecondsTo24();
    setText("Text_hh", Utils::formatTime("%H", left));
    setText("Text_mm", Utils::formatTime("%M", left));
    setText("Text_ss", Utils::formatTime("%S", left));
  }

  std::vector<LuckyBoxItemNode*> items_;
  Callback<> onClose_;
};

const RegisterView<LuckyBoxView> registration(routes::LuckyBoxView);

}  // namespace
}  // namespace parlour::activities
