/*
 * Shows a match's rewards, rules, fee and player counts, and lets the player sign up or leave. The
 * constructor fills in what the match entry already tells. The rest comes through the two
 * overrides: showBtn reveals the sign-up button and updatePlayer writes the counts. Going back
 * drops the connection, whereas a plain sign-up sends its message and closes only the view.
 */
#include "client/app/Common/MatchFlow.h"
#include "client/app/Common/msg.h"
#include "client/app/Lobby/Match/GameMatchItemNode.h"
#include "client/app/Lobby/Match/MatchPurse.h"
#include "client/app/Lobby/Match/MatchRewardItem.h"
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "client/routes/Rooms.h"
#include "proto/immediateMatch.pb.h"

namespace parlour {
namespace {

constexpr float kFactSize = 21;
constexpr float kStartCountX = 108;  // just behind its caption

std::unique_ptr<Text> createTxt(std::string_view text, const TextStyle& style) {
  auto label = std::make_unique<Text>(text, style);
  // Anchored at the middle of the left edge, so that writeInside can place each piece by where it
  // starts.
  label->setAnchor({0, 0.5});
  return label;
}

// Writes the pieces one behind the other inside a label, in its colour, and in place of those it had.
void writeInside(Text* label, float x, std::initializer_list<std::string> pieces) {
  // The counts may be written again and again; without this the new pieces would lie over the old
  // ones.
  label->removeAllChildren();
  for (const std::string& piece : pieces) {
    Text* text = label->addChild(createTxt(piece, {.fontSize = kFactSize, .color = label->textColor()}));
    text->setPosition({x, label->height() / 2});
    // From x = 108, a first piece 30 wide puts the second at 138.
    x += text->width();
  }
}

// The details of one match. It opens while the client logs on to the match's server, and offers the sign-up once that
// has answered.
class MatchInfoView : public PopboxBaseView, public routes::MatchInfoOps {
 public:
  explicit MatchInfoView(const routes::MatchInfoArgs& args)
      : PopboxBaseView("lobby/matchView/MatchDetailView.layout"), matchInfo_(args.match) {
    onTap("Button_Back", Sound::CloseWindow, [this] { leave(); });
    onPress(
        "Button_Reward", Sound::Click, [this] { showRewardTab(true); }, Press::Shrink);
    onPress(
        "Button_Rule", Sound::Click, [this] { showRewardTab(false); }, Press::Shrink);
    onTap("Button_3", Sound::Click, [this] { signUp(); });
    showRewardTab(true);
    showFee();
    const std::span rewards(matchInfo_.MatchRewardInfo);
    // The announced count is capped by the list's real length, as first() must not be asked for
    // more than the span holds.
    MatchRewardItem::list(rewards.first(countWithin(rewards, matchInfo_.wRewardCount)), *find<ListView>("ListView_2"));

    updateView_sp(find("Panel_Top"));
    MatchPurse::setUp(*this);
    MatchPurse::refreshResource(*this);
  }

  void onDestroy() override {
    // The hall may be gone by now, so it is looked up and not assumed.
    if (const auto hall = getView(routes::MatchView)) hall->stopAllActions();
    // Takes down the loading sign that GameMatchItemNode::join put up, in case the view closes
    // before the server has answered.
    Loading::hide();
  }

  void showBtn() override { find("Button_3")->setVisible(true); }

  void updatePlayer(const pb::CMDGRMatchNum_10_4& counts) override {
    auto* waiting = find<Text>("Text_PlayerNum");
    waiting->setText(std::to_string(counts.dwwaitting()));
    // The width is read after setText, so the unit stands behind the new number.
    writeInside(waiting, waiting->width(), {"人"});
    writeInside(find<Text>("Text_Start"), kStartCountX, {std::to_string(counts.dwtotal()), "人"});
  }

 private:
  void showRewardTab(bool rewards) {
    find("Panel_Reward")->setVisible(rewards);
    find("Panel_Info")->setVisible(!rewards);
    dressTab("Button_Reward", 1, "Tab_Award", rewards);
    dressTab("Button_Rule", 2, "Tab_Rule", !rewards);
  }

  void dressTab(std::string_view name, int side, std::string_view label, bool selected) {
    auto* tab = find<Sprite>(name);
    tab->setImage(fmt::format("lobby/matchView/yeqian_{}{}.png", selected ? "xuanzhong" : "weixuan", side));
    tab->child<Sprite>("Image")->setImage(fmt::format("lobby/matchView/{}{}.png", label, selected ? 1 : 2));
  }

  void showFee() {
    auto* fee = find<Text>("Text_Type");
    if (matchInfo_.lSignupFee == 0) return fee->setText("免费");
    // The label itself serves as the frame here, so its pieces start at 0.
    writeInside(fee, 0, {std::to_string(matchInfo_.lSignupFee), GameMatchItemNode::feeUnitOf(matchInfo_)});
  }

  void leave() {
    AllGameManager->disconnectIfConnected();
    close();
  }

  void signUp() {
    if (MatchFlow::freeEntriesUsedUp(matchInfo_)) {
      // The tip can outlast this view, so the callback is guarded by it before it may call leave.
      showTips(lobbyText("Tips_match_limit"), guarded(this, [this] { leave(); }));
    } else if (AllGameManager->bPickup && GlobalUserItem->dwGameID == GameKindID::DDZ) {
      AllGameManager->openTableScene();
      if (AllGameManager->gameControl) AllGameManager->gameControl->showMingStartNode(true);
    } else {
      msg::sendSitDown();
      close();
      // Must come after close, because onDestroy hides the loading sign.
      Loading::show();
    }
  }

  // A copy, as the constructor's arguments are only borrowed while the buttons read the entry
  // later.
  const MatchEntry matchInfo_;
};

const RegisterView<MatchInfoView> registration(routes::MatchInfoView);

}  // namespace
}  // namespace parlour
