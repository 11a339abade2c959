/*
 * Shows the contest's rounds on the left and the chosen round's ranking on the right. A rounds
 * reply goes through updateList(), which builds the buttons and picks a round; selectRound() then
 * asks for that round's ranking, and resRankList() passes the answer to ranking_. seldata_ ties
 * these steps together, and while it is empty no ranking is asked for or shown. Two one-second
 * timers drive the countdowns, one to the end of a running round and one to the start of a coming
 * round.
 */
#include "client/app/Common/CurrencyBar.h"
#include "client/app/Common/TitledText.h"
#include "client/app/Common/TreasureRequests.h"
#include "client/app/Lobby/Activity/Treasure/TreasureRanking.h"
#include "client/app/Lobby/Data/common.h"
#include "client/net/Link.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Rooms.h"
#include "client/routes/Shop.h"
#include "proto/MixDataServerProtobuf.pb.h"

namespace parlour {
namespace {

using RoundState = TreasureRanking::RoundState;

constexpr std::int64_t kDay = 86400;
constexpr double kHintSeconds = 5;
constexpr double kHintFadeSeconds = 0.3;

constexpr CurrencyBar::Slots kCurrencySlots{
    {"Image_GoldBg", "val"}, {"Image_TicketBg", "val"}, {"Image_ZoDouBg", "val"}};

constexpr Size kBloodBattleScoringSize{730, 180};
constexpr const char* kBloodBattleScoring =
    "麻将：\n"
    "血战到底基础分：胜利可获得300积分，平局可获得200积分，失败可获得100积分\n"
    "房间难度可加成：\n"
    "初级场可额外获得 0% 积分\n"
    "中级场可额外获得 50% 积分\n"
    "高级场可额外获得 100% 积分\n"
    "当局积分=基础分+难度加成*基础分\n";

struct Round {
  std::uint32_t id;
  std::int64_t uStartTime, uEndTime;
  RoundState iState;
};

Round toRound(const pb::tagTreasureRound& round) {
  const RoundState state{round.istate()};
  // Every state but the first two counts as Ended, so the rest of the view has just three cases to
  // handle, even if the server sends another number.
  const bool isOver = state != RoundState::NotStarted && state != RoundState::Running;
  return {round.id(), round.ustarttime(), round.uendtime(), isOver ? RoundState::Ended : state};
}

const char* stateImage(RoundState state) {
  if (state == RoundState::Running) return "lobby/Activity/mfdb_showing.png";
  return state == RoundState::NotStarted ? "lobby/Activity/mfdb_showun.png" : "lobby/Activity/mfdb_showend.png";
}

// One character to each of the texts "time1", "time2", ..., as far as they go.
void showDigits(const Node* display, std::string_view digits) {
  for (std::size_t i = 0; i < digits.size(); ++i) {
    auto* digit = display->findChild<Label>(fmt::format("time{}", i + 1));
    if (!digit) return;
    digit->setText(digits.substr(i, 1));
  }
}

std::string clockDigits(std::int64_t seconds) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and give "010205", one character for each
  // digit text.
  return fmt::format("{:02}{:02}{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The free treasure contest: its rounds, and the ranking and the countdown of the chosen one. Whoever opens it asks
// for the rounds, and every such reply rebuilds it.
class ActivityDuoBaoView : public ViewBase {
 public:
  ActivityDuoBaoView() : ViewBase("lobby/Activity/ActivityDuoBaoView.layout") {
    GDispatcher->subscribe<pb::FreeTreasureInfoReply_650_651>(this, &ActivityDuoBaoView::FreeActiveOpen);
    GDispatcher->subscribe<pb::FreeTreasureRankReply_650_653>(this, &ActivityDuoBaoView::resRankList);
    initButtons();
    CurrencyBar::showBalances(find("moneybg"), kCurrencySlots);
    CurrencyBar::linkToShop(find("moneybg"), Sound::OpenWindow, kCurrencySlots);
    // The hint stays for 5 seconds, then fades within 0.3.
    find("Image_tips")->runAction(act::sequence({act::delay(kHintSeconds), act::fadeOut(kHintFadeSeconds)}));
    initdoshipei(find("main"));
    scalefanchild(rules_);
  }

 private:
  void initButtons() {
    closeOnTap("Button_Back");
    onTap("Button_Shop", Sound::Replace, [this] {
      close();
      openUI(routes::ExchangeShopView, {CurrencyType::GOLD});
    });
    onTap("Button_Join", Sound::Replace, [] { switchUI(routes::FreeTableLayer, {GlobalUserItem->dwGameID}); });
    onPress(
        "btn_sx", Sound::Click, [this] { reqRank(); }, Press::Shrink);
    onPress(
        "btn_hdgz", Sound::OpenWindow, [this] { showRules(); }, Press::Shrink);
    onTap("btn_exit", Sound::CloseWindow, [this] { rules_->setVisible(false); });
  }

  void FreeActiveOpen(const pb::FreeTreasureInfoReply_650_651& reply) {
    updateList(toVector(reply.stactinfo(), toRound));
  }

  void updateList(std::vector<Round> rounds) {
    rounds_ = std::move(rounds);
    roundList_->removeAllItems();
    // The old index means nothing in the new list. With no rounds it stays empty, which makes
    // reqRank() and resRankList() do nothing.
    seldata_.reset();
    dttime_ = 0;
    for (const Round& round : rounds_) addRoundButton(round);
    if (rounds_.empty()) return;

    // Finds the last round that has begun, or the first round if none has. With Ended, Running,
    // NotStarted, NotStarted it stops at index 1, and the list scrolls to 100 * 2 / 4 = 50
    // percent.
    int latest = static_cast<int>(rounds_.size()) - 1;
    while (latest > 0 && rounds_[latest].iState == RoundState::NotStarted) --latest;
    roundList_->scrollToPercent(100.0F * static_cast<float>(latest + 1) / static_cast<float>(rounds_.size()));
    selectRound(latest);
    // One timer serves every rebuild, because showTimeLeft() reads dttime_ afresh at each tick.
    if (!untilEnd_.active()) untilEnd_ = every(1, [this] { showTimeLeft(); });
  }

  void addRoundButton(const Round& round) {
    // The index is taken before the button is pushed, so it equals the round's place in rounds_;
    // updateList() empties the list first to keep the two in step.
    const int index = roundList_->itemCount();
    Widget* button = roundList_->pushItem(find("childleft")->clone<Widget>());
    button->setVisible(true);
    // Start and end make eight digits in a row: 09:30 to 11:00 gives "09301100", spread over
    // "time1" to "time8".
    const std::string times = Utils::formatTime("%H%M", round.uStartTime) + Utils::formatTime("%H%M", round.uEndTime);
    showDigits(button->child("time"), times);
    showDigits(button->child("timesel"), times);
    button->child<Sprite>("tagsel")->setImage(stateImage(round.iState));
    const auto select = [this, index] {
      // An empty seldata_ differs from every index, so a tap then selects; a tap on the chosen
      // round does nothing.
      if (index != seldata_) selectRound(index);
    };
    parlour::onPress(button, Sound::None, select, Press::Shrink);
  }

  void selectRound(int index) {
    AudioUtils->playOpenPage();
    // Set before reqRank() below, which looks up the round's id through it.
    seldata_ = index;
    const Round& round = rounds_[index];
    const bool running = round.iState == RoundState::Running;
    for (int i = 0; i < roundList_->itemCount(); ++i) {
      const Node* button = roundList_->item(i);
      button->child("selbg1")->setVisible(i != index);
      button->child("selbg2")->setVisible(i == index);
      // Exactly one of the two time displays is visible: "timesel" on the chosen round while it
      // runs, "time" in all other cases.
      button->child("time")->setVisible(i != index || !running);
      button->child("timesel")->setVisible(i == index && running);
    }
    reqRank();

    find("Node_time")->setVisible(running);
    find("timetips")->setVisible(!running);
    setText("timetips/Text", round.iState == RoundState::NotStarted ? "未开启" : "已结束");
    // Other rounds leave the old end time in place; it does not show, since Node_time is hidden
    // for them.
    if (running) dttime_ = round.uEndTime;
    showTimeLeft();
  }

  void reqRank() const {
    if (seldata_) treasure::reqRank(rounds_[*seldata_].id);
  }

  void resRankList(const pb::FreeTreasureRankReply_650_653& reply) {
    if (!seldata_) return;
    const Round& round = rounds_[*seldata_];
    // An answer for a round chosen earlier may arrive after another was picked, and is dropped. An
    // id of 0 is accepted as belonging to the chosen round.
    if (reply.uactid() != 0 && reply.uactid() != round.id) return;
    ranking_.show(reply, round.iState);

    const bool waiting = round.iState == RoundState::NotStarted;
    find("Node_empty")->setVisible(waiting);
    // This timer holds the start time of the round it was made for, so it is cancelled with each
    // accepted ranking and made anew just for a round that is still to come.
    untilStart_.cancel();
    if (!waiting) return;
    showTimeUntil(round.uStartTime);
    untilStart_ = every(1, [this, start = round.uStartTime] { showTimeUntil(start); });
  }

  void showTimeLeft() const {
    // A time that has passed counts as 0 and shows "000000". Whole days are cut off: 90000 seconds
    // left are shown as 3600, "010000".
    showDigits(find("Node_time"), clockDigits(std::max<std::int64_t>(dttime_ - Link::getCurTimestamp(), 0) % kDay));
  }

  void showTimeUntil(std::int64_t start) const {
    const std::int64_t wait = start - Link::getCurTimestamp();
    // Once the start has passed, the last digits shown stay as they are.
    if (wait >= 0) showDigits(find("Node_empty"), clockDigits(wait));
  }

  void showRules() {
    rules_->setVisible(true);
    auto* list = findIn<ListView>(rules_, "scroll");
    // The rules are put together on the first opening. A second run would add them twice, and
    // "text2" has by then been moved from the layout into the list.
    if (list->itemCount() > 0) return;
    TitledText::fill(*list, "res/lobby/Activity/duobaorule.txt", *find("Text_title"), *find("Text_cnt"));

    auto* scoring = find<Label>("text2");
    if (GConfig->_bLine) {
      scoring->setText(kBloodBattleScoring);
      scoring->setSize(kBloodBattleScoringSize);
    }
    list->pushItem(scoring->detach())->setVisible(true);
  }

  Node* rules_ = find("rulepanel");
  ListView* roundList_ = find<ListView>("list_left");
  TreasureRanking ranking_{find("list_right"), find("child"), find("mynode")};
  std::vector<Round> rounds_;
  std::optional<int> seldata_;  // the chosen round's index
  std::int64_t dttime_ = 0;     // when the running round that was chosen last ends
  Timer untilEnd_, untilStart_;
};

const RegisterView<ActivityDuoBaoView> registration(routes::ActivityDuoBaoView);

}  // namespace
}  // namespace parlour
