/*
 * Fills the settlement of a Jiangxi table by overriding steps of SettlementView: the tiles and
 * breakdown of a chair, the hand count, the main button and the finishing of a page. One flag, set
 * at construction, marks a free table; without it the final result and the main button are left to
 * the base class. The wheel's counter is drawn by finishPage first and by updateZhuanPanNum
 * whenever a new one is passed in.
 */
#include "client/app/Common/msg.h"
#include "client/app/Game/mj/MJGameView.h"
#include "client/app/Game/mj/results/ResultTexts.h"
#include "client/app/Game/mj/results/SettlementView.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Mahjong.h"

namespace parlour::mj {
namespace {

constexpr Vec2 kHandPlace{-340, 38};
constexpr float kWinMarkX = 300;
constexpr float kRightButtonX = 300;
constexpr int kNoClimbing = 512;  // a rule bit

// The settlement of a Jiangxi table. It breaks each score down and repeats the wild tiles; at a free table it also
// offers other opponents and the lucky wheel.
class JXMJGameEndView : public SettlementView, public WheelInResult {
 public:
  // Read once and kept, so the layout does not depend on asking the scene again. Without a scene
  // the table does not count as a free one.
  explicit JXMJGameEndView(const HandResult& hand) : SettlementView(hand), atPickup_(scene_ && scene_->atPickup()) {}

  void updateZhuanPanNum(const WheelCounter& counter) override { showWheel(find("Panel_root"), counter); }

 private:
  void showHand(Node* row, int chair) override {
    const ChairResult& result = resultOf(chair);
    Tiles tiles = result.cbCardData;
    if (chair == record_->wWinOrder) {
      showWinMark(row->child<Sprite>("Image_hu"));
      // The winning tile goes to the end. If the hand already holds it, one copy comes out first,
      // so that it is not shown twice: 2, 3, 4 won on 3 becomes 2, 4, 3.
      if (isDrawnHand(tiles)) removeFirst(tiles, record_->cbChiHuCardData);
      tiles.push_back(record_->cbChiHuCardData);
    }
    auto* hand = row->add<TileRow>(scene_->gameView->jing.getJingInfo());
    hand->setPosition(kHandPlace);
    hand->addMelds(result.WeaveItemArray);
    hand->addHand(std::move(tiles));

    row->child<Label>("Text_hu")->setText(breakdownText(result.sTagUserGetInfo));
    // The mark needs both the rule bit clear and a count other than 0.
    row->child("Image_Pa")->setVisible(!(config_.wPlayRule & kNoClimbing) && record_->cbPaLouUserDi != 0);
    row->child<Label>("Image_Pa/Text_Pa")->setText("爬楼x" + std::to_string(record_->cbPaLouUserDi));
  }

  void showWinMark(Sprite* mark) const {
    mark->setVisible(true);
    mark->setX(kWinMarkX);
    // A winner who provided the tile himself drew it; otherwise the picture of the layout stays.
    if (record_->wProvideUser == record_->wWinOrder) mark->setImage(tableImage("Tips_zimo"), Sizing::Natural);
  }

  std::string handCount(const GameConfig& config) const override {
    return fmt::format("{}/{}局", config.wHadPlayCount, config.wPlayCountRule);
  }

  void showFinalResult() override {
    find<Sprite>("Image_GameFinish")->setImage(tableImage("GameFinishTitleJXMJ"));
    if (!atPickup_) return SettlementView::showFinalResult();
    find("Text_Rule")->setVisible(false);
  }

  void bindMainButton(Page page) override {
    if (atMatch_ || !atPickup_) return SettlementView::bindMainButton(page);
    setMainButton(page == Page::Hand ? "common/common/Word_HuanDuiShou.png" : "", [this] {
      // The tap comes later, when the scene may be gone, so it is tested again; the request for a
      // seat goes out either way.
      if (scene_) scene_->clearTable();
      msg::sendSitDown();
      close();
    });
  }

  void finishPage(Page) override {
    if (scene_ && !record_->showBigEnd) showWildTiles(*scene_->gameView);
    if (!atPickup_) return;
    closeOnTap("Button_Back")->setVisible(true);
    find("Button_share")->setX(0);
    find("Button_ok")->setX(kRightButtonX);
    find("Text_game_count")->setVisible(false);
    bindWheel(find("Panel_root"));
    updateZhuanPanNum(scene_->gameView->wheel.counter());
  }

  void showWildTiles(const MJGameView& table) {
    // Only wild tiles that the table has already turned up are repeated.
    if (table.jing.upperShown()) showPair(find("Panel_ShangJing"), table.jing.getJingInfo());
    if (table.jing.lowerShown()) showPair(find("Panel_XiaJing"), table.jing.lowerPair());

    const Node* song = table.node->child("Panel_Ge");
    find("Panel_Ge")->setVisible(song->visible());
    find<Sprite>("Panel_Ge/Image_hua")->setImage(findIn<Sprite>(song, "Image_hua")->image());
  }

  static void showPair(Node* panel, TilePair pair) {
    // A pair without a first tile leaves its panel as it was.
    if (!isTile(pair[0])) return;
    panel->setVisible(true);
    showFace(panel->child("Image_Card1"), pair[0]);
    showFace(panel->child("Image_Card2"), pair[1]);
  }

  const bool atPickup_;
};

// Constructing this object registers the view under its route, which is how code outside this
// unnamed namespace can open it.
const RegisterView<JXMJGameEndView> registration(routes::JXMJGameEndView);

}  // namespace
}  // namespace parlour::mj
