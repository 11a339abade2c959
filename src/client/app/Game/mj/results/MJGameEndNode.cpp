#include <algorithm>

#include "client/app/Common/msg.h"
#include "client/app/Game/mj/MJGameView.h"
#include "client/app/Game/mj/results/FlowRows.h"
#include "client/app/Game/mj/results/ResultParts.h"
#include "client/app/Game/mj/results/ResultTexts.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Mahjong.h"

namespace parlour::mj {
namespace {

constexpr const char* kLayout = "game/mj/MJGameEndNode.layout";
constexpr Vec2 kHandPlace{400, 430};
constexpr float kHandWidth = 730;  // a blood-flow winner may have any number of tiles
constexpr float kResultRowHeight = 55, kStreamRowHeight = 50, kRowRise = 25;

// The payments that have another party, those of one type together.
ScoreFlow groupedByType(ScoreFlow flow) {
  std::erase_if(flow, [](const FlowRecord& record) { return std::ranges::count(record.cbProvider, 1) == 0; });
  std::ranges::stable_sort(flow, {}, &FlowRecord::cbFlowType);
  return flow;
}

std::int64_t sumOf(const ScoreFlow& flow) {
  std::int64_t sum = 0;
  for (const FlowRecord& record : flow) sum = saturatedSum(sum, record.lScore);
  return sum;
}

// The popup of a free Sichuan table. During a hand it lists the player's payments so far; at the end it shows
// everybody's score with the player's own tiles and payments, and offers another table.
class MJGameEndNode : public PopboxBaseView, public routes::MJGameEndNodeOps, public WheelInResult {
 public:
  explicit MJGameEndNode(const routes::MJGameEndNodeArgs& args) : PopboxBaseView(kLayout) {
    if (args.isEnd) {
      showGameEnd(args.hand);
    } else {
      showStream(sceneOf(args.hand).get());
    }
  }

  void showGameEnd(const HandResult& hand) override {
    layout()->removeAllChildren();
    layout()->addChild(loadLayout(kLayout));
    showEndPanel();

    const Handle<TableScene> scene = sceneOf(hand);
    if (!scene || !scene->GameEndData) return;
    showPlayers(*scene, hand.users);
    if (scene->atPickup()) updateZhuanPanNum(scene->gameView->wheel.counter());
  }

  // The UI manager's call for a popup that had to wait: a result keeps what it drew when it was made, and the running
  // scores of a hand that goes on stay what they are.
  void onDequeued() override {
    if (find("Panel_End")->visible()) showEndPanel();
  }

  void updateZhuanPanNum(const WheelCounter& counter) override { showWheel(find("Panel_End"), counter); }

 private:
  void showEndPanel() {
    find("Panel_Time")->setVisible(false);
    Node* panel = find("Panel_End");
    panel->setVisible(true);
    closeOnTap("Button_Exit", Sound::Replace);
    onTap("Button_RePick", Sound::Click, [] {
      AllGameManager->bSendRePick = true;
      msg::sendSitDown();
    });
    bindWheel(panel);
  }

  void showStream(const TableScene* scene) {
    find("Panel_Time")->setVisible(true);
    closeOnTap("Button_Close");
    const bool empty = !scene || scene->gameStream.empty();
    find("Image_NoStream")->setVisible(empty);
    if (empty) return;
    fillList<MJGameSteamItem>("Panel_Time/ScrollView", kStreamRowHeight, *scene, scene->gameStream)->hideLine();
    setText("Panel_Time/Text_Score", getLogicScoreString2(sumOf(scene->gameStream)));
  }

  void showPlayers(const TableScene& scene, const std::vector<TableUser>& users) {
    const auto& results = scene.GameEndData->chairs;
    for (int chair = 0; chair < std::ssize(results); ++chair) {
      const auto user =
          std::ranges::find_if(users, [&](const TableUser& each) { return each && each->wChairID == chair; });
      const int seat = scene.SwitchViewChairID(chair);
      if (user == users.end() || !isSeat(seat)) return;

      Node* row = find("Player_" + std::to_string(seat));
      row->setVisible(true);
      showHead(findIn<Sprite>(row, "Image_Head"), **user);
      row->child<Label>("Text_1")->setText(Utils::ellipsize((*user)->szNickName));
      showScore(row, "Text_Score", results[chair].lGameScore);
      if (seat == kBottom) showOwnResult(scene, results[chair]);
    }
  }

  void showOwnResult(const TableScene& scene, const ChairResult& result) {
    Node* panel = find("Panel_End");
    showScore(panel, "Text_TotalScore", result.lGameScore);
    if (result.lGameScore < 0) {
      for (const char* half : {"Image_BgL", "Image_BgR"}) panel->child<Sprite>(half)->setImage(tableImage("db2"));
      panel->child<Sprite>("Image_Title")->setImage(tableImage("gold_biaoti1"));
    }

    auto* hand = panel->add<TileRow>();
    hand->setPosition(kHandPlace);
    hand->addMelds(result.WeaveItemArray);
    hand->addStanding(result.cbCardData);
    hand->addGap();
    hand->addStanding(result.wonTiles);
    hand->shrinkTo(kHandWidth);

    const ScoreFlow payments = groupedByType(result.flowRecord);
    find("Text_NoPayments")->setVisible(payments.empty());
    fillList<MJGameEndSteamItem>("Panel_End/ScrollView", kResultRowHeight, scene, payments);
  }

  // From the top down. Returns the last row.
  template <class Row>
  Row* fillList(std::string_view path, float rowHeight, const TableScene& scene, const ScoreFlow& flow) {
    auto* list = find<ScrollView>(path);
    list->setInnerSize({list->width(), rowHeight * static_cast<float>(flow.size())});
    float bottom = list->innerSize().height;
    Row* row = nullptr;
    for (const FlowRecord& record : flow) {
      bottom -= rowHeight;
      row = list->add<Row>(scene, record);
      row->setPosition({list->width() / 2, bottom + kRowRise});
    }
    return row;
  }
};

const RegisterView<MJGameEndNode> registration(routes::MJGameEndNode);

}  // namespace
}  // namespace parlour::mj
