/*
 * Draws the timed red packets from the pushed configuration and sends the claim for one of them.
 * Each initData replaces the slots with fresh clones, which showSlot fills with texts, rewards and
 * tap handlers. showBtns then picks the one button to be seen, from the record's state and, for a
 * packet that cannot be claimed, from the clock. For that comparison both the server's ticks and
 * the local time are reduced to seconds since midnight.
 */
#include "client/app/Lobby/Activity/PushedActivity.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/packages/mvc/mvc.h"
#include "client/services.h"

namespace parlour::activities {
namespace {

constexpr int kSlots = 2;
constexpr int kPlaces = 2;
constexpr float kLoneSlotX = 791;
constexpr float kLoneItemX = 96.5;
constexpr Size kIconBox{50, 50};
constexpr std::int64_t kSecondsPerDay = 86400;

constexpr Color kWaitingColor{147, 18, 3};
constexpr Color kClaimedTimeColor{166, 62, 42};
constexpr Color kClaimedNameColor{221, 20, 10};

// itemsOf sets just one of the two ids above 0 and leaves the other at 0.
struct Item {
  int currencyId = 0, propId = 0;
  std::int64_t num = 0;
};

// An entry that names both a currency and a prop gives two items, the currency first. Ids of 0 or
// below give none.
std::vector<Item> itemsOf(const Json& rewards) {
  std::vector<Item> items;
  for (const Json& reward : rewards.items()) {
    if (const int id = reward["currencyId"].int32(); id > 0) items.push_back({id, 0, reward["currencyNum"].integer()});
    if (const int id = reward["propId"].int32(); id > 0) items.push_back({0, id, reward["propNum"].integer()});
  }
  return items;
}

// The server counts its windows as if the player's time zone were UTC.
std::int64_t timeOfDay(const Json& tick) { return (tick.integer() % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay; }

std::string clockReading(const Json& tick) {
  // A tick of 120600 leaves 34200 seconds of its day, which is 570 minutes and reads "09:30". The
  // second remainder in timeOfDay lifts negative ticks into the day: -3600 becomes 82800, or
  // "23:00".
  const std::int64_t minutes = timeOfDay(tick) / 60;
  return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

int localTimeOfDay() {
  const std::tm now = GHost->clock.localTime(GHost->clock.seconds());
  return (now.tm_hour * 60 + now.tm_min) * 60 + now.tm_sec;
}

// The timed login reward: two red packets, each to be opened within its hours of the day.
class Activity_xsdl : public PushedActivity {
 public:
  Activity_xsdl() : PushedActivity("lobby/Activity/Activity_jrzz.layout", OfferID::TimedLogin) {
    closeOnTap("btn_close");
  }

  // Every drawing starts from the layout's own slots, so that nothing of an earlier push stays behind.
  void initData() override {
    slots_->removeAllChildren();
    const int count = countWithin(rewardConfig(), kSlots);
    for (int index = 0; index < count; ++index) {
      Sprite* slot = slots_->addChild(blankSlots_->child(fmt::format("reward{}", index + 1))->clone<Sprite>());
      // The layout's own x suits a pair, so a packet that stands alone gets another.
      if (count == 1) slot->setX(kLoneSlotX);
      showSlot(*slot, rewardConfig()[index]);
    }
  }

 private:
  void showSlot(Sprite& slot, const Json& record) {
    slot.child<Label>("name")->setText(record["serialName"].text());
    slot.child<Label>("time")->setText(clockReading(record["startTickTime"]) + "-" +
                                       clockReading(record["endTickTime"]));
    initReward(slot, itemsOf(record["reward"]));
    // The handler keeps the serial number itself, so it does not depend on the record after this
    // call.
    parlour::onTap(slot.child<Widget>("btndo"), Sound::Click,
                   [this, serial = record["serialNum"]] { reqReward(serial); });
    parlour::onTap(slot.child<Widget>("btnsjwd"), Sound::Click, [] { showFlyTips("未到奖励领取时间，无法领取"); });
    showBtns(slot, record);
  }

  static void initReward(Node& slot, const std::vector<Item>& items) {
    // Place 1 shows the first item. A place without an item is hidden, and items after the second
    // are not drawn.
    for (int place = 1; place <= kPlaces; ++place) {
      Node* good = slot.child(fmt::format("good{}", place));
      Node* amount = slot.child(fmt::format("num{}", place));
      const Item* item = elementAt(items, place - 1);
      for (Node* part : {good, amount}) {
        part->setVisible(item != nullptr);
        if (items.size() == 1) part->setX(kLoneItemX);
      }
      if (!item) continue;
      Sprite* icon = good->child<Sprite>("val");
      showFitted(icon, LobbyUtils::getItemInfo(item->currencyId, item->propId, item->num).path, kIconBox);
      LobbyUtils::addItemInfo(icon, item->currencyId, item->propId);
      amount->child<Label>("val")->setText("x" + Utils::numWYExression(static_cast<double>(item->num)));
    }
  }

  static void showBtns(Sprite& slot, const Json& record) {
    const auto colour = [&](Color time, Color name) {
      slot.child<Text>("time")->setTextColor(time);
      slot.child<Text>("name")->setTextColor(name);
    };
    std::string_view button;
    // A state that matches no case leaves `button` empty: all four buttons are hidden and the slot
    // keeps the layout's picture. A claimable packet also keeps the layout's colours, which the
    // fresh clone brings along.
    switch (record["state"].int32(-1)) {
      case kNotClaimable:
        // With a start at 09:00 (32400), a local time of 08:00 (28800) gives "btnsjwd" and 12:00
        // (43200) gives "btnyigq". The end of the window plays no part in this choice.
        button = timeOfDay(record["startTickTime"]) < localTimeOfDay() ? "btnyigq" : "btnsjwd";
        colour(kWaitingColor, kWaitingColor);
        break;
      case kClaimable: button = "btndo"; break;
      case kClaimed:
        button = "btnyilq";
        colour(kClaimedTimeColor, kClaimedNameColor);
        break;
    }
    for (const char* name : {"btndo", "btnsjwd", "btnyilq", "btnyigq"}) slot.child(name)->setVisible(name == button);
    if (!button.empty()) slot.setImage(button == "btnsjwd" ? "jrzz_hbg.png" : "jrzz_hbk.png");
  }

  Node* slots_ = find("slots");
  // This must be declared after slots_, from which it is cloned. The copy is taken at
  // construction, before initData first empties the slots.
  const std::unique_ptr<Node> blankSlots_ = slots_->clone();
};

const RegisterView<Activity_xsdl> registration(routes::Activity_xsdl);

}  // namespace
}  // namespace parlour::activities
