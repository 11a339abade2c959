/*
 * Supplies what a Sichuan settlement shows differently from SettlementView: the win marks and
 * tiles of a chair, the form of the hand count, and one more counter.
 */
#include "client/app/Game/mj/results/ResultTexts.h"
#include "client/app/Game/mj/results/SettlementView.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Mahjong.h"

namespace parlour::mj {
namespace {

constexpr Vec2 kHandPlace{-340, 30};

// The settlement of a Sichuan room or match. Any number of players may have won, each with patterns and a count of fan.
class MJGameEndView : public SettlementView {
 public:
  explicit MJGameEndView(const HandResult& hand) : SettlementView(hand) {}

 private:
  void showHand(Node* row, int chair) override {
    const ChairResult& result = resultOf(chair);
    // A chair without winning patterns leaves both marks as the layout has them.
    if (!result.ChiHuRight.empty()) {
      row->child("Image_hu")->setVisible(true);
      row->child("Text_fan")->setVisible(true);
      row->child<Label>("Text_fan")->setText(std::to_string(fanOf(result.wHupaiFanShu)) + "番");
    }
    row->child<Label>("Text_hu")->setText(outcomeText(result, chair));

    Tiles tiles = result.cbCardData;
    // Only the first won tile joins the hand, however many there are: 13 tiles and two wins make
    // 14. The tiles are a copy, so the result itself keeps its list.
    if (!result.wonTiles.empty()) tiles.push_back(result.wonTiles.front());
    auto* hand = row->add<TileRow>();
    hand->setPosition(kHandPlace);
    hand->addMelds(result.WeaveItemArray);
    hand->addHand(std::move(tiles));
  }

  std::string handCount(const GameConfig& config) const override {
    return fmt::format("{}/{}", config.wHadPlayCount, config.wPlayCountRule);
  }

  std::vector<int> counters(const ActionCensus& census) const override {
    // The base class's counts come first and keep their places; the extra one goes last.
    std::vector<int> counts = SettlementView::counters(census);
    counts.push_back(census.wChaJiaoCount);
    return counts;
  }
};

const RegisterView<MJGameEndView> registration(routes::MJGameEndView);

}  // namespace
}  // namespace parlour::mj
