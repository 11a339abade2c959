/*
 * Builds a dimmed panel for each step and shows one at a time, placed by the `guidePos` list of
 * the open lobby view. A tap runs `showStepView`, which also reports the new step, and then
 * `closeIfDone`, which closes the guide once no panel matches that step. If the lobby view is not
 * found, the constructor stops early, `panels_` stays empty and `onEnter` closes the guide.
 */
#include "client/app/Lobby/Hall/GuideSpots.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Lobby.h"
#include "proto/MixDataServerProtobuf.pb.h"

namespace parlour {
namespace {

using hall::GuideSpots;

constexpr float kStencilSide = 98;
constexpr Color kDimming{0, 0, 0, 150};
constexpr double kHandFrameSeconds = 0.3;
constexpr double kHandFadeSeconds = 0.5;

bool isWideEntry(int step) { return step <= 2; }
bool isInBottomBar(int step) { return step > GuideSpots::kEntries; }

// Steps 1 and 2 get a window 550 wide, those of the bottom bar 220, and the ones between 280.
Size spotlightOf(int step) { return {isWideEntry(step) ? 550.f : isInBottomBar(step) ? 220.f : 280.f, 160}; }

// For a bottom bar step on a screen 1.2 times as wide as the design, a noted x of 600 becomes 500.
Vec2 placeOf(int step, Vec2 spot) {
  // The lobby notes its bottom bar while that is still stretched to the screen's width.
  if (isInBottomBar(step)) return {spot.x * kDesignSize.width / stage().size().width, spot.y};
  return isWideEntry(step) ? spot : spot + Vec2{10, 0};
}

// Dims three screens each way, except for a clear rectangle in the middle of a step's panel.
std::unique_ptr<Node> createClip(Size size) {
  auto stencil = std::make_unique<Sprite>("lobby/Guide/bg_touming.png");
  // The scale is the wanted size over the stencil's side: a width of 550 gives 550 / 98, about
  // 5.6.
  stencil->setScale({size.width / kStencilSide, size.height / kStencilSide});
  stencil->setPosition(kDesignSize.center());
  auto clip = std::make_unique<StencilNode>(std::move(stencil));
  clip->setInverted(true);
  clip->setAlphaThreshold(0);
  Panel* shade = clip->add<Panel>(Size{3 * kDesignSize.width, 3 * kDesignSize.height});
  shade->setFill(kDimming);
  // Starts one design size before the origin, so that the shade reaches a full screen past each
  // edge and still covers the view when its panel is moved to a spot.
  shade->setPosition({-kDesignSize.width, -kDesignSize.height});
  return clip;
}

void updateStep(int step) {
  pb::UpdataUserGuidID_3_700 report;
  report.set_cbguidid(step);
  LoginNetManager->send(report, /*silent=*/true);
}

// Walks a new player through eight spots of the game lobby, a tap for each, from the step that the server remembers.
class Guide : public PopboxBaseView {
 public:
  Guide() : PopboxBaseView("lobby/Guide/Node_Guide_1.layout", Backdrop::Clear) {
    const auto* lobby = dynamic_cast<const GuideSpots*>(getView(routes::GameLobbyLayer).get());
    if (!lobby) return;
    layout()->setPosition({});  // the spots are places on the screen
    find("Panel_close")->setPosition({0, stage().size().height});
    // Stops at the first panel the layout lacks, which keeps `panels_` without gaps: step n is at
    // index n - 1.
    for (int step = 1; step <= GuideSpots::kCount && tryFind(panelName(step)); ++step) {
      initStep(step, lobby->guidePos.at(step - 1));
    }
    closeOnTap("Button_close");
    showStepView(GlobalUserItem->cbGuideID);
  }

  // Done here and not in the constructor, because `ViewManager` lists a view only after it has
  // been built.
  void onEnter() override { closeIfDone(); }

 private:
  static std::string panelName(int step) { return fmt::format("panel_{}", step); }

  void initStep(int step, Vec2 spot) {
    Node* panel = panels_.emplace_back(find(panelName(step)));
    panel->setPosition(placeOf(step, spot));
    // Order -1 puts the shade behind the panel's hand and prompt.
    panel->addChild(createClip(spotlightOf(step)), -1);
    parlour::onTap(panel->child<Widget>("sel"), Sound::Click, [this] {
      showStepView(stepindex_ + 1);
      closeIfDone();
    });
    panel->child("shou")->runAction(
        act::forever(act::animate({{"lobby/Guide/shouzhi1.png", "lobby/Guide/shouzhi2.png"}, kHandFrameSeconds})));
  }

  void showStepView(int step) {
    // A remembered step of 0 starts at 1. With eight panels the last tap makes this 9: no panel is
    // shown, but 9 is still reported, and a guide opened with 9 closes in `onEnter`.
    stepindex_ = std::max(step, 1);
    for (Node* panel : panels_) panel->setVisible(false);
    if (Node* panel = valueAt(panels_, stepindex_ - 1)) reveal(*panel);
    updateStep(stepindex_);
  }

  static void reveal(Node& panel) {
    Node* hand = panel.child("shou");
    Node* prompt = panel.child("continue");
    hand->setOpacity(0);
    prompt->setVisible(false);
    // The hand waits 0.5 seconds and fades in for 0.5, so the prompt appears after one second.
    hand->runAction(act::sequence({act::delay(kHandFadeSeconds), act::fadeIn(kHandFadeSeconds),
                                   act::call([prompt] { prompt->setVisible(true); })}));
    panel.setVisible(true);
  }

  void closeIfDone() {
    if (!hasIndex(panels_, stepindex_ - 1)) close();
  }

  std::vector<Node*> panels_;
  int stepindex_ = 1;
};

const RegisterView<Guide> registration(routes::guide);

}  // namespace
}  // namespace parlour
