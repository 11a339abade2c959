/*
 * Shows the rank and prize that setData receives, and leads on to leaving, another sign-up or the
 * details of the last hand. The details go to the elimination view while an elimination match is
 * still connected, and otherwise to the Dou Di Zhu settlement.
 */
#include "client/app/Common/MatchFlow.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Doudizhu.h"
#include "client/routes/Rooms.h"
#include "proto/immediateMatch.pb.h"

namespace parlour {
namespace {

// The final rank and the prize of a timed Dou Di Zhu match.
class MatchEndRewardLayer : public ViewBase, public routes::MatchEndRewardOps {
 public:
  explicit MatchEndRewardLayer(const HandResult& hand)
      : ViewBase("lobby/matchView/MatchEndRewardLayer.layout"), lastHand_(hand) {
    // The session goes on changing its own records.
    for (TableUser& user : lastHand_.users) {
      // Copying the hand copied only shared pointers, so each user is cloned to freeze its values.
      // Empty seats stay empty.
      if (user) user = std::make_shared<TableUserItem>(*user);
    }
    onTap("Button_Back", Sound::Click, MatchFlow::leave);
    onTap("Button_XiangQing", Sound::Click, [this] { showDetails(); });
    onTap("Button_Next", Sound::Click, MatchFlow::signUpAgain);
    scalefanchild(find("Panel_root"));
  }

  void setData(const pb::CMDGRMatchResult_10_9& result) override {
    // Only one amount is shown: gold wins over ingots, and with neither the layout's text and icon
    // stay.
    if (result.lgold() > 0) {
      showReward(result.lgold(), "common/common/Icon_FunBean.png");
    } else if (result.lingot() > 0) {
      showReward(result.lingot(), "common/common/Icon_Bean.png");
    }
    find("Image_Reward")
        ->setVisible(saturatedSum(saturatedSum(result.lgold(), result.lingot()), result.dwexperience()) >= 0);
    setText("Label_Rank", fmt::format("d{}m", result.wmatchrank()));  // its font draws the letters as 第 and 名
    find("Label_Rank")->setVisible(true);
  }

 private:
  void showReward(std::int64_t amount, std::string_view icon) {
    setText("Text_Reward", std::to_string(amount));
    find<Sprite>("Icon_FunBean_6")->setImage(icon);
  }

  void showDetails() {
    if (AllGameManager->bConnectMatch && AllGameManager->iMatchType == MatchType::Elimination) {
      const auto panel = AllGameManager->EliminateEnd = openUIByTap(routes::MatchEliminateEndView);
      // This view takes the session's scene and builds its own user list; only the record comes
      // from the hand kept here.
      if (panel) panel->setGameEndData(AllGameManager->gameControl, lastHand_.record);
    } else {
      openUIByTap(routes::DDZGameEndView, lastHand_);
    }
  }

  HandResult lastHand_;
};

const RegisterView<MatchEndRewardLayer> registration(routes::MatchEndRewardLayer);

}  // namespace
}  // namespace parlour
