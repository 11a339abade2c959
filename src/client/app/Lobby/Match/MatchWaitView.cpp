#include "client/app/Common/CreateConfig.h"
#include "client/app/Lobby/Match/MatchRewardItem.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "client/routes/Rooms.h"
#include "proto/immediateMatch.pb.h"

namespace parlour {
namespace {

constexpr float kRuleWidth = 840;
constexpr std::int64_t kScoreWhileWaiting = 100;

// The players of the last table are gone, and the own score begins anew.
void forgetOtherUsers() {
  std::erase_if(AllGameManager->_UserList, [](const auto& user) { return user.first != GlobalUserItem->dwUserID; });
  if (const TableUser me = AllGameManager->GetMeUserItem()) me->lScore = kScoreWhileWaiting;
}

// Stands between the sign-up and the first table of a match, while the field fills.
class MatchWaitView : public PopboxBaseView, public routes::MatchWaitOps {
 public:
  MatchWaitView() : PopboxBaseView("lobby/matchView/MatchWaitView.layout") {
    AudioUtils->playMusic(kLobbyMusic);
    Widget* leave = onTap("Button_Leave", Sound::Click, [] {
      askYesNo(lobbyText("Tips_leave_match"), [] {
        // Without its link the server can never answer, so the player goes back to the hall at once.
        if (AllGameManager->isconnect()) {
          AllGameManager->send(pb::CMDGRLEAVEMATCH_10_5());
        } else {
          switchUI(routes::MatchView, {GlobalUserItem->dwGameID});
        }
      });
    });
    leave->setX(leave->x() - std::max(0.0f, stage().size().width - kDesignSize.width) / 2);
    tick();
    every(1, [this] { tick(); });
    if (const auto& rule = AllGameManager->MatchRule) updatePlayerNum(fmt::format("1/{}", rule->wStartCount));
    updateMatchRule();
    forgetOtherUsers();
    updateListView();
  }

  void updateListView() override {
    if (const auto& match = AllGameManager->matchParam2) {
      MatchRewardItem::list(match->MatchRewardInfo, *find<ListView>("ListView"));
    }
  }

  void updatePlayerNum(const std::string& text) override { setText("Text_Count", text); }

  void updateTime() override {
    curTime_ = 0;
    updatePlayerNum("0/0");
  }

 private:
  void tick() { setText("Text_Time", fmt::format("{}s", curTime_++)); }

  void updateMatchRule() {
    const auto& rule = AllGameManager->MatchRule;
    const auto& match = AllGameManager->matchParam2;
    if (!rule || !match || rule->wPlayCount == 0) return;
    const CreateConfig& config = createConfigOf(GlobalUserItem->dwGameID);
    std::string text = fmt::format("游戏玩法: {}局 {} ", rule->wPlayCount, config.fanName(match->lMatchLimitRule));
    for (const std::string& name : config.getRule(match->lMatchPlayRule)) text += name + " ";
    auto* label = find<Label>("Bg_Ready_Top/Text_rule");
    label->setText(text);
    label->setScale(std::min(1.0f, kRuleWidth / label->width()));
  }

  int curTime_ = 0;  // what the next tick shows
};

const RegisterView<MatchWaitView> registration(routes::MatchWaitView);

}  // namespace
}  // namespace parlour
