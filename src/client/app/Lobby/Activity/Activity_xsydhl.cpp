/*
 * Shows the reward tiers on pages, with a countdown and a single claim button that serves the
 * selected tier. Each initData rebuilds the cells and, half a second later, turns to the tier that
 * matters next. Cell taps and page turns alike end in setSelList, which moves the blinking frame
 * and updates the progress text and the claim button. A tier's index in the configuration is also
 * its index in cells_, and the page and the place on it are worked out from that.
 */
#include "client/app/Lobby/Activity/PushedActivity.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/packages/mvc/mvc.h"

namespace parlour::activities {
namespace {

constexpr int kTiersPerPage = 3;
constexpr int kPlaces = 2;
constexpr Size kIconBox{52, 52};
constexpr double kSecondsBeforeTurning = 0.5;
constexpr int kTurningTag = 1;
constexpr double kBlinkSeconds = 2;
constexpr int kBlinkOpacity = 50;
// The tier's state number is the index here, so the order matters. A number outside the array
// gives no picture.
constexpr std::array kStateTags{"xsyd_weidc.png", "xsyd_weilq.png", "xsyd_end.png"};

std::string moneyshow(std::int64_t amount) {
  constexpr std::int64_t kWan = 10000;
  if (amount <= kWan) return std::to_string(amount);
  // The decimal is cut, not rounded: 25800 reads "2.5万". Exactly 10000 is still written in full,
  // while 10001 reads "1.0万".
  return fmt::format("{}.{}万", amount / kWan, amount % kWan / 1000);
}

std::string countdownText(std::int64_t seconds) {
  // For example, 93784 seconds give 1 day and 02:03:04.
  return fmt::format("活动倒计时: {}天  {:02}:{:02}:{:02}", seconds / 86400, seconds % 86400 / 3600,
                     seconds % 3600 / 60, seconds % 60);
}

void showReward(const Node& cell, int place, const Json& reward) {
  const auto part = [&](const char* name) { return cell.child(fmt::format("{}{}", name, place)); };
  for (const char* name : {"djm", "img", "num"}) part(name)->setVisible(!reward.isNull());
  if (reward.isNull()) return;

  const int propId = reward["propId"].int32();
  // The mere presence of propId rules out the currency. The amount is chosen separately, by
  // whether currencyNum is present.
  const int currencyId = reward.has("propId") ? 0 : reward["currencyId"].int32();
  const std::int64_t amount = reward[reward.has("currencyNum") ? "currencyNum" : "propNum"].integer();
  const ItemRecord record = LobbyUtils::getItemInfo(currencyId, propId, amount);
  Sprite* icon = part("img")->child<Sprite>("val");
  showFitted(icon, record.path, kIconBox);
  LobbyUtils::addItemInfo(icon, currencyId, propId);
  cell.child<Label>(fmt::format("djm{}", place))->setText(record.name);
  part("num")->child<Label>("val")->setText("x" + moneyshow(amount));
}

// The newbie winnings reward: tiers by the gold that a new player has won in all, three to a page. Tiers and pages
// count from 0 here.
class Activity_xsydhl : public PushedActivity {
 public:
  Activity_xsydhl() : PushedActivity("lobby/Activity/Activity_xsydhl.layout", OfferID::NewbieWinnings) {
    closeOnTap("main/Button_close");
    showRuleView(false);
    onTap("Panel_23", Sound::Click, [this] { showRuleView(true); });
    onTap("rulelayer/Button_close", Sound::CloseWindow, [this] { showRuleView(false); });
    onTap("btn_left", Sound::Click, [this] { changeIndex(pages_->currentPage() - 1); });
    onTap("btn_right", Sound::Click, [this] { changeIndex(pages_->currentPage() + 1); });
    onTap("btn_lq", Sound::Click, [this] { claimSelected(); });
    // The model has to be set before the first updateListview, which removes the layout's pages.
    pages_->setItemModel(*pages_->child("page1"));
  }

  void initData() override {
    // A later push leaves a running countdown alone, and its leftTimeCount is not read.
    if (!countdown_.active()) startCountdown();
    updateListview();
    // Dropping the turn that is still pending makes several pushes in quick succession end in one
    // turn. The tag spares the view's other actions.
    stopActionByTag(kTurningTag);
    after(
        kSecondsBeforeTurning, [this] { turnToTarget(); }, kTurningTag);
  }

 private:
  void showRuleView(bool shown) const { find("rulelayer")->setVisible(shown); }

  void startCountdown() {
    updateTime(content()["leftTimeCount"].integer());
    countdown_ = every(1, [this] { updateTime(secondsLeft_ - 1); });
  }

  void updateTime(std::int64_t seconds) {
    // The timer goes on ticking after the end, so the count is held at 0.
    secondsLeft_ = std::max<std::int64_t>(seconds, 0);
    setText("tagdata2", countdownText(secondsLeft_));
  }

  void updateListview() {
    // The page has to be read before the items go, so that the player is brought back to it after
    // the rebuild.
    const int pageInSight = pages_->currentPage();
    pages_->removeAllItems();
    cells_.clear();
    // Without this reset, setSelList would take the same index for already selected and leave the
    // new cell without its frame. The claim button stays disabled until a tier is selected again.
    selected_.reset();
    setButtonNChildrenEnabled(claimButton_, false);
    for (const Json& tier : rewardConfig()) addCell(tier);
    pages_->jumpToPage(pageInSight);
  }

  void addCell(const Json& tier) {
    const int index = static_cast<int>(cells_.size());
    // Index 4 goes to page 1, cell "child_2". A new page is pushed at indexes 0, 3, 6 and so on,
    // which relies on the tiers being added in order.
    const int page = index / kTiersPerPage;
    if (page == pages_->itemCount()) pages_->pushDefaultItem()->setName(fmt::format("page{}", page + 1));
    Node* cell = findIn(pages_->item(page), fmt::format("child_{}", index % kTiersPerPage + 1));
    cells_.push_back(cell);
    cell->setVisible(true);
    showIfKnown(cell->child<Sprite>("title1"), fmt::format("xsyd_cc{}.png", tier["serialNum"].text()));
    cell->child<Sprite>("lqtag")->setImage(valueAt(kStateTags, tier["state"].integer(), ""));
    for (int place = 1; place <= kPlaces; ++place) showReward(*cell, place, tier["reward"][place - 1]);
    parlour::onTap(cell->child<Widget>("bg"), Sound::Click, [this, index] { setSelList(index); });
  }

  // The first tier that is not claimed yet, or else the last.
  void turnToTarget() {
    const auto& tiers = rewardConfig();
    if (tiers.empty()) return;
    const auto isOpen = [](const Json& tier) { return tier["state"].int32() != kClaimed; };
    // The search leaves out the last tier, so that a search without success ends on it; this is
    // why an empty list must return first. Of five tiers with two claimed, the target is 2 on page
    // 0; with all claimed, it is 4 on page 1.
    const auto target = static_cast<int>(std::find_if(tiers.begin(), tiers.end() - 1, isOpen) - tiers.begin());
    // changeIndex selects the first tier of the page, so the target has to be selected after it.
    changeIndex(target / kTiersPerPage);
    setSelList(target);
  }

  void changeIndex(int page) {
    // The arrow buttons pass the neighbouring page unchecked, so a step past either end is stopped
    // here.
    if (page < 0 || page >= pages_->itemCount()) return;
    pages_->scrollToPage(page);
    setSelList(page * kTiersPerPage);
  }

  void setSelList(int index) {
    if (selected_ == index || !hasIndex(cells_, index)) return;
    if (selected_) highlight(*selected_, false);
    selected_ = index;
    highlight(index, true);

    const Json tier = valueAt(rewardConfig(), index);
    setText("tagdata1",
            Utils::numWYExression(content()["curAccWinGold"]) + "/" + Utils::numWYExression(tier["target"]));
    Sprite* number = find<Sprite>("Image_1");
    number->setImage("");
    showIfKnown(number, fmt::format("xsyd_num{}.png", tier["serialNum"].text()));
    setButtonNChildrenEnabled(claimButton_, tier["state"].int32() == kClaimable);
  }

  void highlight(int index, bool on) const {
    Node* frame = cells_.at(index)->child("selbg");
    // A blink can be broken off at any opacity, so the frame is made opaque again before it is
    // hidden or starts anew.
    frame->stopAllActions();
    frame->setOpacity(255);
    frame->setVisible(on);
    if (!on) return;
    frame->runAction(
        act::forever(act::sequence({act::fadeTo(kBlinkSeconds, kBlinkOpacity), act::fadeIn(kBlinkSeconds)})));
  }

  // The button is enabled only while the selected tier can be claimed.
  void claimSelected() const {
    if (selected_) reqReward(valueAt(rewardConfig(), *selected_)["serialNum"]);
  }

  PageView* pages_ = find<PageView>("PageView_1");
  Widget* claimButton_ = find<Widget>("btn_lq");
  // These pointers lead into the items of pages_, so they are cleared whenever those items are
  // removed.
  std::vector<Node*> cells_;
  std::optional<int> selected_;
  std::int64_t secondsLeft_ = 0;
  Timer countdown_;
};

const RegisterView<Activity_xsydhl> registration(routes::Activity_xsydhl);

}  // namespace
}  // namespace parlour::activities
