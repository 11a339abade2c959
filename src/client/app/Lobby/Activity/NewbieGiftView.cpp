/*
 * Shows the registration gift as tiles that appear one after another, and hands it over when the
 * player accepts. The constructor subscribes first and then requests the list. Its arrival fills
 * the row, reveals the OK button and gives that button and the close button the same action, which
 * leads to the rewards popup.
 */
#include "client/app/DataCenter.h"
#include "client/app/Lobby/Activity/GiftPopup.h"
#include "client/app/Lobby/Activity/StaggeredRow.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"

namespace parlour::activities {
namespace {

constexpr double kSecondsBetweenTiles = 0.05;
constexpr double kLockSeconds = 2;

class NewbieGiftItem : public StaggeredRow {
 public:
  explicit NewbieGiftItem(const Node& model) : StaggeredRow(model) {}

  void setData(const Json& reward, int index) {
    // The index counts from 1, so the first tile waits 0.05 seconds and the third 0.15.
    fill(index * kSecondsBetweenTiles, [this, reward] {
      const int currency = reward["currency_type_id"].int32();
      const std::int64_t num = reward["num"].integer();
      const ItemRecord record = LobbyUtils::getItemInfo(currency, reward["prop_type_id"].int32(), num, num);
      find<Sprite>("Image_icon")->setImage(record.path, Sizing::Natural);
      setText("Text_title", LobbyUtils::getCurrencyName(static_cast<CurrencyType>(currency)));  // none for a prop
      setText("Text_num", times(num));
    });
  }
};

// Shows a new player what the registration has earned. Once the list is there, closing is accepting.
class NewbieGiftView : public GiftPopup {
 public:
  NewbieGiftView() : GiftPopup("lobby/Activity/newbiegift/NewbieGiftView.layout") {
    // There is nothing to accept until the list arrives, so the button stays hidden until then.
    ok_->setVisible(false);
    closeOnTap("Button_close");
    GDispatcher->subscribe(E_ACTIVITY_NEWBIE_GIFT_INFO_CHANGED, this, &NewbieGiftView::onNewbieGiftInfoChanged);
    GDataCenter->getActivityData().reqGetNewbieGiftInfo();
  }

 private:
  void onNewbieGiftInfoChanged(const Json& rewards) {
    showGift(rewards);
    const auto accept = [this] {
      // The lock keeps a quick second tap on OK from handing the gift over twice.
      disableButtonNChildren(ok_, kLockSeconds);
      handOver();
    };
    onPress("Image_ok", Sound::None, accept)->setVisible(true);
    onTap("Button_close", Sound::None, accept);
  }

  void fillTile(Node& cell, const Node& model, const Json& reward, int index) override {
    rowOf<NewbieGiftItem>(cell, model).setData(reward, index);
  }

  // This is set before the constructor's body runs, which already uses it.
  Widget* ok_ = find<Widget>("Image_ok");
};

const RegisterView<NewbieGiftView> registration(routes::NewbieGiftView);

}  // namespace
}  // namespace parlour::activities
