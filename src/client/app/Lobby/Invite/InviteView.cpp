/*
 * Requests the player's club record and the reward table, and draws the view once both have come,
 * in either order. Both are kept, and later messages about a binding, a claim or a new member
 * change the kept record and the widgets that depend on it. Milestone rows turn touches into a
 * claim, an invitation or a prop's tip. Milestone ids tie the parts together: they are the rows'
 * tags, and less one they are positions in the kept lists.
 */
#include <charconv>
#include <memory>

#include "client/app/DataCenter.h"
#include "client/app/Lobby/Data/common.h"
#include "client/app/Lobby/Invite/Milestones.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"
#include "client/services.h"
#include "proto/MixDataServerProtobuf.pb.h"

namespace parlour {
namespace {

constexpr Command kRewardInfoRequest{661, 20};
constexpr int kZOrder = 2;
constexpr int kNameWidth = 12;
constexpr double kUnfoldSeconds = 0.1;
constexpr double kFoldSeconds = 0.05;
constexpr double kHoldSeconds = 0.3;
constexpr int kHoldTag = 1;
constexpr float kMilestoneIconHeight = 51;
constexpr float kBindIconHeight = 60;
constexpr const char* kWrongId = "请输入正确的绑定信息";

// The one reward that is shown of a pair of lists: the first currency or, without any, the first prop.
struct Prize {
  bool isProp = false;
  RewardEntry entry;

  template <class Items>
  static Prize of(const Items& currencies, const Items& props) {
    // Empty currencies select the props, and isProp records that choice, because the entry itself
    // does not tell which kind of id it holds.
    const pb::tagClubItem item = valueAt(currencies.empty() ? props : currencies, 0);
    return {currencies.empty(), {item.uitemid(), item.uitemnum()}};
  }

  void showIcon(Sprite* icon, float greatestHeight) const {
    // The picture's natural size has to be set before the height is read. For a limit of 51, an
    // icon 102 high is scaled by 0.5, while one 40 high keeps scale 1.
    icon->setImage(LobbyUtils::getItemInfo(isProp ? 0 : entry.id, isProp ? entry.id : 0).path, Sizing::Natural);
    icon->setScale(icon->height() > greatestHeight ? greatestHeight / icon->height() : 1);
  }

  void showTip(Node* anchor) const {
    if (isProp) openUI(routes::Itemview, {.anchor = anchor, .propId = entry.id});
  }

  void showObtained() const {
    ObtainRewardData rewards;
    (isProp ? rewards.propArray : rewards.currencyArray).push_back(entry);
    openUI(routes::ObtainRewardsView, rewards);
  }
};

struct Milestone {
  std::uint32_t dwID = 0;
  std::uint32_t dwCountStart = 0;  // the members needed
  Prize prize;
};

struct RewardInfo {
  std::int64_t stStartDate = 0, stEndDate = 0;
  Prize bindPrize;
  std::vector<Milestone> milestones;
};

struct Member {
  std::uint32_t dwUserID = 0;
  std::string szNickName;
  std::uint32_t dwInTime = 0;
  std::int64_t dwEnterDate = 0;
};

struct BaseInfo {
  std::uint32_t inviter = 0;
  Milestones states;
  std::vector<Member> tagMem;
};

std::optional<std::uint32_t> parseUserId(const std::string& text) {
  std::uint32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be digits that fit 32 bits: an empty text, "12a", "-5" and "4294967296"
  // all give no id.
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return id;
}

// INT64_MIN has no positive counterpart in 64 bits, so it is raised by one before abs: -5 gives 5,
// and INT64_MIN gives INT64_MAX.
std::int64_t magnitude(std::int64_t value) { return std::abs(std::max(value, -INT64_MAX)); }

void inviteFriend() {
  const std::string text = fmt::format("{}邀请您来玩青禾麻将啦，进入游戏绑定我的ID：{}", GlobalUserItem->szNickName,
                                       GlobalUserItem->dwUserID);
  // Straight to the host: an invitation does not count for the sharing task.
  GHost->bridges.wxShareToFriend("青禾麻将", text, GConfig->DOWNLOAD_PAGE);
}

// The invite club. A player binds himself once to whoever invited him, and earns the milestones' rewards as others bind
// themselves to him. Binding, the rules and the members each have a panel that unfolds over the milestones.
class InviteView : public LobbyBase {
 public:
  InviteView() : LobbyBase("lobby/Invite/InviteView.layout", "Panel_root", Start::Visible) {
    setZOrder(kZOrder);
    closeOnTap("Panel_root/Button_Close");
    initPanel("Panel_Insert", "Button_Bind");
    initPanel("Panel_Rule", "Button_Rule");
    initPanel("Panel_List", "Button_Details");
    onTap("Button_Sure", Sound::Click, [this] { bind(); });
    milestoneList_->setItemModel(*find("Panel_Item"));
    memberList_->setItemModel(*find("Panel_User"));

    LoginNetManager->send(fromUser<pb::cMixCUserClubInfo_661_1>());
    LoginNetManager->send(kRewardInfoRequest);
    GDispatcher->subscribe<pb::sMixCUserClubInfo_661_2>(this, &InviteView::onGetMyBaseInfo);
    GDispatcher->subscribe<pb::sMixClubRewardInfo_661_21>(this, &InviteView::onGetRewardInfo);
    GDispatcher->subscribe<pb::sMixCUserEnterClub_661_4>(this, &InviteView::onBindResult);
    GDispatcher->subscribe<pb::sMixClubRewardRes_661_11>(this, &InviteView::onGetAward);
    GDispatcher->subscribe<pb::sMixCUserEnterClub_661_5>(this, &InviteView::onUpdateView);
  }

  void onEnter() override { show(); }

 private:
  static void fold(Node* panel) { panel->runAction(act::scaleTo(kFoldSeconds, 0)); }

  void initPanel(std::string_view name, std::string_view opener) {
    Node* panel = find(name);
    panel->setVisible(true);
    // The panels stay visible at scale 0, and are opened and closed by scaling alone.
    panel->setScale(0);
    onTap(opener, Sound::OpenWindow, [panel] { panel->runAction(act::scaleTo(kUnfoldSeconds, 1)); });
    // Looked up inside the panel, since all three panels have a button of this name.
    parlour::onTap(findIn<Widget>(panel, "Button_Close"), Sound::CloseWindow, [panel] { fold(panel); });
  }

  // Text that is no number is refused here; whether the id can be bound is decided by the server,
  // whose answer reaches onBindResult.
  void bind() const {
    const auto inviter = parseUserId(find<Label>("TextField")->text());
    if (!inviter) return showFlyTips(kWrongId);
    pb::cMixCUserEnterClub_661_3 request;
    request.set_dwuserid(*inviter);
    LoginNetManager->send(request);
  }

  void onGetMyBaseInfo(const pb::sMixCUserClubInfo_661_2& reply) {
    myBaseInfo_ = {.inviter = reply.dwuserid(),
                   .tagMem = toVector(reply.tagmem(), [](const pb::tagClubMember& member) {
                     return Member{member.dwuserid(), member.sznickname(), member.dwintime(), member.dwenterdate()};
                   })};
    myBaseInfo_->states.assign(reply.cbgetstate());
    refresh();
  }

  void onGetRewardInfo(const pb::sMixClubRewardInfo_661_21& reply) {
    const auto milestoneOf = [](const pb::tagClubMilestone& entry) {
      return Milestone{entry.dwid(), entry.dwcountstart(), Prize::of(entry.tagreward(), entry.tagscore())};
    };
    rewardInfo_ = {reply.ststartdate(), reply.stenddate(), Prize::of(reply.tagitemreward(), reply.tagscorereward()),
                   toVector(reply.tagclubactivitysub(), milestoneOf)};
    refresh();
  }

  void onBindResult(const pb::sMixCUserEnterClub_661_4& reply) {
    switch (reply.cbresult()) {
      case 0: return onBound(reply.dwinclubid());
      case 1: return showFlyTips(kWrongId);
      case 2: return showFlyTips("您已经有绑定关系，无法重复绑定");
      case 3: return showFlyTips("不能绑定自己");
      default: return showFlyTips(fmt::format("未知错误..{}", reply.cbresult()));
    }
  }

  // Works before the other replies have come: the kept record and the prize popup are skipped when
  // their data is missing, while the bound id is shown directly.
  void onBound(std::uint32_t inviter) {
    fold(find("Panel_Insert"));
    showFlyTips("绑定好友成功");
    if (myBaseInfo_) myBaseInfo_->inviter = inviter;
    showInviter(inviter);
    GDataCenter->getPlayerData().reqUpdateResource();
    if (rewardInfo_) rewardInfo_->bindPrize.showObtained();
  }

  void onGetAward(const pb::sMixClubRewardRes_661_11& reply) {
    switch (reply.cbrewardresult()) {
      case 0: return onClaimed(reply.cbrewardindex());
      case 1: return showFlyTips("进度还没有完成");
      case 2: return showFlyTips("已经领取过该奖励了");
      default: return showFlyTips("未知错误");
    }
  }

  void onClaimed(std::int64_t id) {
    if (myBaseInfo_) myBaseInfo_->states.set(id, MilestoneState::Claimed);
    // Rows are built by refresh, which needs myBaseInfo_, so finding a row means that it is set.
    if (Node* row = milestoneList_->findChildByTag(static_cast<int>(id)))
      showState(*row, myBaseInfo_->states.stateOf(id));
    GDataCenter->getPlayerData().reqUpdateResource();
    if (!rewardInfo_) return;
    // Ids count from 1 and the list from 0: claiming id 3 shows the prize of milestones[2]. This
    // relies on the server's list being in the order of the ids.
    if (const Milestone* milestone = elementAt(rewardInfo_->milestones, id - 1)) milestone->prize.showObtained();
  }

  void onUpdateView(const pb::sMixCUserEnterClub_661_5& notice) {
    if (!myBaseInfo_) return;
    myBaseInfo_->tagMem.push_back({notice.dwuserid(), notice.sznickname(), notice.dwintime(), notice.dwentertime()});
    // The new member may complete a milestone, which is marked claimable before refresh rebuilds
    // the rows from the states.
    myBaseInfo_->states.set(notice.cbrewardindex(), MilestoneState::Claimable);
    refresh();
  }

  // Called after either reply, and does nothing until both are there, so the two update methods
  // may dereference both.
  void refresh() {
    if (!myBaseInfo_ || !rewardInfo_) return;
    updateMyBaseInfo();
    updateRewardInfo();
  }

  void updateMyBaseInfo() {
    // Both lists are rebuilt from empty, since this runs again for a new member and would
    // otherwise add the old rows twice.
    milestoneList_->removeAllItems();
    for (const Milestone& milestone : rewardInfo_->milestones)
      updateData(*milestoneList_->pushDefaultItem(), milestone);
    memberList_->removeAllItems();
    for (const Member& member : myBaseInfo_->tagMem) updateUser(*memberList_->pushDefaultItem(), member);

    setText("Text_Total", fmt::format("已邀请：{}人", myBaseInfo_->tagMem.size()));
    find("Text_No")->setVisible(myBaseInfo_->tagMem.empty());
    // Zero stands for no inviter, and the label then keeps what it shows.
    if (myBaseInfo_->inviter != 0) showInviter(myBaseInfo_->inviter);
    const auto day = [](std::int64_t time) { return Utils::formatTime("%Y.%m.%d", time); };
    setText("Image_Time/Text_Time", day(rewardInfo_->stStartDate) + "-" + day(rewardInfo_->stEndDate));
  }

  void showInviter(std::uint32_t inviter) const { setText("Text_MyBind", fmt::format("已绑定ID：{}", inviter)); }

  void updateData(Node& row, const Milestone& milestone) {
    // The tag lets onClaimed find this row again from the id in the server's answer.
    row.setTag(static_cast<int>(milestone.dwID));
    row.child<Label>("Text_Title")->setText(fmt::format("成功邀请{}人", milestone.dwCountStart));
    row.child<Label>("Text_Num")->setText("x" + Utils::numWYExression(static_cast<double>(milestone.prize.entry.num)));
    milestone.prize.showIcon(row.child<Sprite>("Image_Item"), kMilestoneIconHeight);
    showState(row, myBaseInfo_->states.stateOf(milestone.dwID));
    followTouches(dynamic_cast<Widget&>(row), milestone);
  }

  static void showState(const Node& row, MilestoneState state) {
    row.child("Button_Get")->setVisible(state == MilestoneState::Claimed);
    for (const char* name : {"Image_Item", "Button_Bg"})
      row.child<Button>(name)->setBright(state != MilestoneState::Unreached);
  }

  // A tap claims or invites. Holding a prop shows its tip for as long as the finger stays; a finger that rests and
  // then moves, on any reward, has stopped tapping.
  void followTouches(Widget& row, const Milestone& milestone) {
    // Shared by the touch handler and the hold timer, which both run after this method has
    // returned. It is true when the present touch no longer counts as a tap.
    const auto held = std::make_shared<bool>(false);
    // The milestone is captured by value, because a new reward reply replaces the list that the
    // reference points into.
    row.onTouch([this, &row, milestone, held](TouchPhase phase, const Touch&) {
      // The hold timer carries kHoldTag, so its absence during a touch means that the 0.3 seconds
      // have passed.
      const bool rested = !row.hasAction(kHoldTag);
      if (phase == TouchPhase::Began) {
        *held = false;
        return row.after(
            kHoldSeconds,
            [&row, held, prize = milestone.prize] {
              // A currency has no tip, so a still finger can rest on one past the delay and still
              // tap on release.
              if (!prize.isProp) return;
              *held = true;
              prize.showTip(row.child("Image_Item"));
            },
            kHoldTag);
      }
      // A move after 0.2 seconds leaves the touch a tap; one after 0.4 seconds marks it as held,
      // so the release claims nothing.
      if (phase == TouchPhase::Moved) {
        *held = *held || rested;
        return;
      }
      // Stopped first, so that a quick release does not open a tip after the finger has gone.
      row.stopActionByTag(kHoldTag);
      if (std::exchange(*held, false)) return closeUI(routes::Itemview);
      if (phase == TouchPhase::Ended) onMilestoneTap(milestone.dwID);
    });
  }

  void onMilestoneTap(std::uint32_t id) const {
    AudioUtils->playClick();
    // Claimable and claimed milestones both send the request; for a claimed one, the server's
    // result 2 makes onGetAward say that the reward was already taken.
    if (myBaseInfo_->states.stateOf(id) == MilestoneState::Unreached) return inviteFriend();
    pb::cMixClubReward_661_10 request;
    request.set_cbrewardindex(id);
    LoginNetManager->send(request);
  }

  static void updateUser(const Node& row, const Member& member) {
    row.child<Label>("Text_Index")->setText(std::to_string(member.dwInTime));
    row.child<Label>("Text_ID")->setText(std::to_string(member.dwUserID));
    row.child<Label>("Text_Name")->setText(Utils::ellipsize(member.szNickName, kNameWidth));
    row.child<Label>("Text_Time")->setText(Utils::formatTime("%Y-%m-%d %H:%M", magnitude(member.dwEnterDate)));
  }

  void updateRewardInfo() {
    const Prize& prize = rewardInfo_->bindPrize;
    prize.showIcon(find<Sprite>("Panel_Insert/Image_Item"), kBindIconHeight);
    setText("Text_ItemInfo", fmt::format("x{}", prize.entry.num));
    auto* slot = find<Widget>("Image_4");
    // The handler keeps its own copy of the prize, so it does not depend on rewardInfo_ staying
    // unchanged.
    slot->onTap([prize, slot] { prize.showTip(slot); });
  }

  // These lookups need the layout, which the base constructor is given, and they run before the
  // constructor's body uses both lists.
  ListView* milestoneList_ = find<ListView>("Panel_Info/ListView");
  ListView* memberList_ = find<ListView>("Panel_List/ListView");
  std::optional<BaseInfo> myBaseInfo_;
  std::optional<RewardInfo> rewardInfo_;
};

const RegisterView<InviteView> registration(routes::InviteView);

}  // namespace
}  // namespace parlour
