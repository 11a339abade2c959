/*
 * Shows received rewards in a horizontal row and runs a given action when the player confirms.
 * setViewData turns the pairs of id and amount into item records, fits the row to their number and
 * reloads it. The row then asks its source for the count and has each cell filled from items_.
 */
#include "client/app/Lobby/LobbyBase.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"

namespace parlour {
namespace {

constexpr Size kCellSize{165, 210};

// One reward: its icon, name and amount.
class ObtainItem : public Node {
 public:
  // Of the loaded layout only "item" is kept: it is detached from its parent and moved under this
  // node.
  ObtainItem() : item_(addChild(loadLayout("lobby/ObtainRewards/ObtainItem.layout")->child("item")->detach())) {}

  void updateItem(const ItemRecord& record) {
    // Set both ways, because a reused cell may have been hidden by an earlier record with id 0.
    item_->setVisible(record.id != 0);
    item_->child<Sprite>("Image_icon")->setImage(record.path, Sizing::Natural);
    item_->child<Label>("Text_name")->setText(record.name);
    item_->child<Label>("Text_num")->setText(fmt::format("x{}", record.num));
  }

 private:
  Node* item_;
};

// Shows what the player has just received, currencies first, in a row that scrolls when it is long.
class ObtainRewardsView : public LobbyBase, public routes::ObtainRewardsOps {
 public:
  explicit ObtainRewardsView(const ObtainRewardData& rewards)
      : LobbyBase("lobby/ObtainRewards/ObtainRewardsView.layout") {
    setZOrder(zorder::kRewards);
    onPress("Image_confirm", Sound::CloseWindow, [this] { confirm(); });
    playTitle();

    // Anchored at its middle and placed at the middle of the area, the row stays centred whatever
    // width setViewData gives it.
    row_->setAnchor({0.5, 0});
    row_->setX(area_->width() / 2);
    // The source must be in place before setViewData, which ends in a reload.
    row_->setSource({.cellSize = kCellSize,
                     .count = [this] { return static_cast<int>(items_.size()); },
                     .fill = [this](Node& cell, int index) { fillCell(cell, index); }});
    setViewData(rewards);
  }

  void onEnter() override { show(); }

  void setOnClose(std::function<void()> action) override { onClose_ = std::move(action); }

  void setViewData(const ObtainRewardData& rewards) override {
    items_.clear();
    // A currency passes its id first and its amount third, a prop its id second and its amount
    // fourth.
    for (const auto& [id, num] : rewards.currencyArray) items_.push_back(LobbyUtils::getItemInfo(id, 0, num));
    for (const auto& [id, num] : rewards.propArray) items_.push_back(LobbyUtils::getItemInfo(0, id, 0, num));
    const float rowWidth = kCellSize.width * static_cast<float>(items_.size());
    // In an area 600 wide, two rewards give a row of 330, while four would need 660 and scroll
    // within 600.
    row_->setSize({std::min(area_->width(), rowWidth), kCellSize.height});
    row_->reload();
  }

 private:
  void playTitle() {
    Armature* title = find<Armature>("Armature_title");
    title->play("huode_chuxian", false);
    title->queue("huode_xunhuan", true);
  }

  void fillCell(Node& cell, int index) {
    // An ObtainItem is added only to an empty cell and updated afterwards. The cast below relies
    // on it being the cell's first child.
    if (cell.childCount() == 0) cell.add<ObtainItem>()->setPosition(kCellSize.center());
    static_cast<ObtainItem*>(cell.children().front())->updateItem(valueAt(items_, index));
  }

  void confirm() {
    onClose_();
    close();
  }

  Node* area_ = find("Panel_content");
  // Uses area_, which must therefore stay declared above it.
  TableView* row_ = area_->add<TableView>(Size(), Direction::Horizontal);
  std::vector<ItemRecord> items_;
  Callback<> onClose_;
};

const RegisterView<ObtainRewardsView> registration(routes::ObtainRewardsView);

}  // namespace
}  // namespace parlour
