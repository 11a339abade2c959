/*
 * Shows two tabs of reward tiers, one for joining and one for first places, and lets the player
 * claim what he has reached. Showing the view requests the status; the change event then builds
 * the table on its first arrival and refreshes it on later ones. Rows are put together from two
 * records in ActivityData, the parameters and the player's progress, both read for currentTab_. A
 * claim goes out as a request, and its result comes back as an event that shows a tip.
 */
#include "client/app/DataCenter.h"
#include "client/app/Lobby/Activity/SideTab.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Rooms.h"

namespace parlour::activities {
namespace {

constexpr double kClaimLockSeconds = 3;
constexpr float kDotInset = 15;
constexpr float kDotScale = 0.8f;

// What one row shows, merged from the activity's parameters and the player's progress.
struct Tier {
  BattleActivityType activityType{};
  int index = 0;  // from 1
  std::int64_t condition = 0, reward = 0, progress = 0;
  ActivityStatus status{};
};

// One tier: its reward, what it takes, how far the player is, and the button or stamp of its state.
class ActivityBattleItem : public Node {
 public:
  // The model's place in the layout means nothing inside a cell, so the clone goes to the origin.
  explicit ActivityBattleItem(const Node& model) : item_(addChild(model.clone())) {
    item_->setPosition({});
    item_->setVisible(true);
  }

  void setData(const Tier& tier) {
    const bool join = tier.activityType == BattleActivityType::JoinGift;
    // Joining pays in room cards, first places in call tickets.
    const CurrencyType currency = join ? CurrencyType::ROOMCARD : CurrencyType::CALLTICKET;
    findIn<Sprite>(item_, "Image_icon")->setImage(LobbyUtils::getCurrencyIconPath(currency));
    setText("Text_reward", times(tier.reward));
    setText("Text_condition",
            lobbyText(join ? "Text_activity_join_times" : "Text_activity_rankfirst_times", tier.condition));
    // Progress is capped at the goal: 7 games towards 5 read "5/5".
    setText("Text_progress", fmt::format("{}/{}", std::min(tier.progress, tier.condition), tier.condition));
    showStatus(tier);
  }

 private:
  void setText(std::string_view name, std::string_view text) { findIn<Label>(item_, name)->setText(text); }

  void showStatus(const Tier& tier) {
    findIn(item_, "Image_received")->setVisible(tier.status == ActivityStatus::Received);
    // Hidden first, because a row can be filled again with another state. Just the two cases below
    // bring the button back; a received tier keeps the stamp alone.
    button_->setVisible(false);
    if (tier.status == ActivityStatus::Unfinished) {
      offer("common/common/anniudi_2.png", "common/common/Word_quwancheng.png", Sound::Replace, [] {
        closeUI(routes::ActivityBattleView);
        openUI(routes::MatchView);
      });
    } else if (tier.status == ActivityStatus::Receivable) {
      // The tier is captured by value, since the reference passed in need not outlive this call.
      offer("common/common/anniudi_1.png", "common/common/Word_lingjiangli.png", Sound::Click, [this, tier] {
        // Locks the button before the request goes out, so that a quick second tap does not ask
        // for the same reward twice.
        disableButton(button_, kClaimLockSeconds);
        GDataCenter->getActivityData().reqBattleReward(tier.activityType, tier.index);
      });
    }
  }

  // Dresses the one button for a state and gives it that state's action.
  void offer(std::string_view background, std::string_view title, Sound sound, std::function<void()> action) {
    button_->setVisible(true);
    button_->setImage(background);
    button_->child<Sprite>("Image_text")->setImage(title);
    onPress(button_, sound, std::move(action), Press::Shrink);
  }

  Node* item_;
  // Looked up inside item_, so it has to be declared after it: members are initialised in the
  // order of their declaration.
  Sprite* button_ = findIn<Sprite>(item_, "Button_status");
};

// The battle activity: tiers of rewards for games joined and for first places.
class ActivityBattleView : public LobbyBase {
 public:
  ActivityBattleView() : LobbyBase("lobby/Activity/ActivityBattleView.layout") {
    onTap("Button_close", Sound::CloseWindow, [this] { hide(); });
    createTab(BattleActivityType::JoinGift, "join");
    createTab(BattleActivityType::RankGift, "rank");
    GDispatcher->subscribe(E_ACTIVITY_BATTLE_CHANGED, this, &ActivityBattleView::onActivityChanged);
    GDispatcher->subscribe(E_ACTIVITY_GET_BATTLE_REWARD, this, [](const ActivityReward& result) {
      showTips(result.succeed ? "领取成功" : result.content);
    });
  }

  void onEnter() override { show(); }

 private:
  void onShow() override { activities_.reqBattleStatus(); }

  void createTab(BattleActivityType type, const char* word) {
    // Builds a picture name from word and state, such as "word_activity_battle_join_normal.png".
    const auto label = [word](const char* state) {
      return fmt::format("lobby/Activity/word_activity_battle_{}_{}.png", word, state);
    };
    SideTab* tab = find<ListView>("ListView_tab")
                       ->pushItem(std::make_unique<SideTab>(SideTab::frames(label("normal"), label("selected"))));
    tab->setName(fmt::format("tab_{}", word));
    addRedDot(tab, type);
    tab->join(group_, Sound::None, [this, type] {
      currentTab_ = type;
      // Before the first change event there is no table yet. The tab is remembered all the same,
      // and the table starts with it.
      if (table_) table_->reload();
    });
  }

  void addRedDot(SideTab* tab, BattleActivityType type) {
    Sprite* dot = tab->add<Sprite>("common/common/Icon_Tips.png");
    dot->setName("dot");
    dot->setScale(kDotScale);
    dot->setPosition({tab->width() - kDotInset, tab->height() - kDotInset});
    // Without a status the dot stays dark. It runs once now, for data already at hand, and again
    // on either of the two events, which are subscribed under the tab that holds the dot.
    const auto refresh = [this, dot, type] {
      const auto& status = activities_.getBattleStatus();
      dot->setVisible(status && (*status)[type].hasRecivableItem);
    };
    refresh();
    GDispatcher->subscribe(E_ACTIVITY_REDPOINT_BATTLE_CHANGED, tab, refresh);
    GDispatcher->subscribe(E_ACTIVITY_BATTLE_CHANGED, tab, refresh);
  }

  void onActivityChanged() {
    if (const auto& param = activities_.getBattleParam()) {
      setText("Text_date", Utils::formatTime(lobbyText("Text_activity_end_date"), param->endTime));
    }
    // The table waits for the first event, and its callbacks read currentTab_ afresh, so one table
    // serves both tabs.
    if (!table_) {
      const auto fill = [this](Node& cell, int index) {
        rowOf<ActivityBattleItem>(cell, *model_).setData(tier(index));
      };
      table_ = addTable(find("Panel_content"), {model_->size(), [this] { return loadNumberOfCells(); }, fill});
    }
    table_->reloadInPlace();
  }

  // One row for each condition of the current tab, and none before the parameters are there.
  int loadNumberOfCells() const {
    const auto& param = activities_.getBattleParam();
    return param ? static_cast<int>((*param)[currentTab_].condition.size()) : 0;
  }

  // Rows count from 0 but tiers from 1: the first row claims tier 1. Where parameters or status
  // are missing, empty records stand in for them.
  Tier tier(int index) const {
    const BattleTiers tiers = activities_.getBattleParam().value_or(BattleParam())[currentTab_];
    const BattleProgress progress = activities_.getBattleStatus().value_or(BattleStatus())[currentTab_];
    return {.activityType = currentTab_,
            .index = index + 1,
            .condition = valueAt(tiers.condition, index),
            .reward = valueAt(tiers.reward, index),
            .progress = progress.progress,
            .status = valueAt(progress.status, index)};
  }

  ActivityData& activities_ = GDataCenter->getActivityData();
  // The base class has loaded the layout by the time the members are initialised, so find works
  // here.
  const Node* model_ = find("item");
  ToggleGroup group_;
  BattleActivityType currentTab_ = BattleActivityType::JoinGift;
  TableView* table_ = nullptr;
};

const RegisterView<ActivityBattleView> registration(routes::ActivityBattleView);

}  // namespace
}  // namespace parlour::activities
