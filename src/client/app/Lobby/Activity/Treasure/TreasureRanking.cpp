/*
 * Turns a ranking reply into rows of a table and fills the player's own row from the same data.
 * show() stores the state and the rows, then reloads the table, which calls back into fillCell()
 * for its cells. fillRow() draws list rows and the own row alike, with place 0 standing for a
 * player who is not ranked. Parts that one of the two layouts may lack are looked up with
 * findChild() and skipped when absent.
 */
#include "client/app/Lobby/Activity/Treasure/TreasureRanking.h"

#include "client/app/Lobby/Data/common.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "proto/MixDataServerProtobuf.pb.h"

namespace parlour {
namespace {

using Entry = TreasureRanking::Entry;

constexpr int kBlankRows = 5;
constexpr std::uint32_t kMedals = 3;
constexpr int kNameWidth = 8;
constexpr Size kHeadSize{152, 152};
constexpr double kCascadeStep = 0.03;
constexpr double kRowPopSeconds = 0.3;

Entry toEntry(const pb::tagTreasureRank& rank) {
  Entry entry{rank.uuserid(), rank.szname(), rank.szheadurl(), rank.iscore()};
  // A prop goes before a currency when the server sends both. With neither, reward stays empty and
  // showReward() hides the icon.
  if (const auto* prop = elementAt(rank.astrewarditem(), 0)) {
    entry.reward = {.propId = prop->uitemid(), .uItemNum = prop->uitemnum()};
  } else if (const auto* currency = elementAt(rank.astrewardcurrency(), 0)) {
    entry.reward = {.currencyId = currency->uitemid(), .uItemNum = currency->uitemnum()};
  }
  return entry;
}

void showPlace(const Node& row, std::uint32_t place) {
  // Places 1 to 3 get a medal picture and no number, so 2 shows mfdb_tag2.png; place 4 shows the
  // text "4". Place 0 gets neither, but the "tag_bw" mark if the row has one.
  const bool hasMedal = place >= 1 && place <= kMedals;
  auto* medal = row.child<Sprite>("tag");
  medal->setVisible(hasMedal);
  if (hasMedal) medal->setImage(fmt::format("lobby/Activity/mfdb_tag{}.png", place));
  row.child<Label>("Text_tag")->setText(place > kMedals ? std::to_string(place) : "");
  if (Node* unplaced = row.findChild("tag_bw")) unplaced->setVisible(place == 0);
}

void showReward(const Node& slot, const std::optional<TreasureRanking::Reward>& reward) {
  auto* icon = slot.child<Sprite>("tag");
  auto* caption = slot.child<Label>("nums");
  icon->setVisible(reward.has_value());
  if (!reward) return caption->setText("");
  const ItemRecord item = LobbyUtils::getItemInfo(reward->currencyId, reward->propId);
  icon->setImage(item.path);
  LobbyUtils::addItemInfo(icon, reward->currencyId, reward->propId);
  caption->setText(fmt::format("{}x{}", item.name, reward->uItemNum));
}

}  // namespace

TreasureRanking::TreasureRanking(Node* area, Node* rowTemplate, Node* ownRow)
    : rowTemplate_(rowTemplate), ownRow_(ownRow), list_(area->parent()->add<TableView>(area->size())) {
  list_->setName("ranks");
  list_->setPosition(area->position());
  // The table counts from 0 and places count from 1, hence index + 1 here and place - 1 in
  // fillCell().
  list_->setSource({.cellSize = rowTemplate->size(),
                    .count = [this] { return static_cast<int>(rows_.size()); },
                    .fill = [this](Node& cell, int index) { fillCell(cell, index + 1); }});
}

void TreasureRanking::show(const pb::FreeTreasureRankReply_650_653& reply, RoundState state) {
  // Set before any row is drawn, because fillRow() reads state_ and popIn() reads cascading_.
  state_ = state;
  cascading_ = true;
  lastPopped_ = 0;

  const bool started = state != RoundState::NotStarted;
  rows_ = started ? toVector(reply.strankdata(), toEntry) : std::vector<Entry>();
  const Entry unlisted{GlobalUserItem->dwUserID, GlobalUserItem->szNickName, GlobalUserItem->szThirdPartyUrl,
                       reply.iselfscore()};
  // The rank is widened to a signed type before the subtraction: rank 0 becomes -1 and so picks
  // the fallback built from the user's own data, where unsigned arithmetic would wrap to a huge
  // index. Rank 1 picks rows_[0].
  fillRow(*ownRow_, valueAt(rows_, std::int64_t{reply.uselfrank()} - 1, unlisted), reply.uselfrank());
  ownRow_->setVisible(true);

  // Blank rows are added after the own row is filled, so that a rank can't pick one of them in
  // place of the player's data.
  if (started && rows_.empty()) rows_.resize(kBlankRows);
  list_->reload();
}

void TreasureRanking::fillCell(Node& cell, int place) {
  Node* row = cell.findChild(rowTemplate_->name());
  // A cell that was filled before keeps its row, found by the template's name; everything that
  // depends on the entry is therefore set again below.
  if (!row) row = cell.addChild(rowTemplate_->clone());
  row->setPosition(rowTemplate_->size().center());

  const Entry& entry = rows_.at(place - 1);
  fillRow(*row, entry, place);
  auto* head = row->child<Widget>("title");
  onTap(head, Sound::Click, [id = entry.uUserID] { openUI(routes::MyheadView, {.userId = id}); });
  // Blank rows have user id 0 and no profile to open.
  head->setTouchEnabled(entry.uUserID != 0);
  popIn(row, place);
}

void TreasureRanking::fillRow(const Node& row, const Entry& entry, std::uint32_t place) const {
  showPlace(row, place);
  LobbyUtils::updateHeadIcon(row.child<Sprite>("title"), entry.szHeadUrl, kHeadSize);
  row.child<Label>("name")->setText(Utils::ellipsize(entry.szName, kNameWidth, "..."));
  // The score is hidden in one case: an unranked player once the round has ended.
  row.child("jfbg")->setVisible(place != 0 || state_ != RoundState::Ended);
  row.child<Label>("jfbg/nums")->setText(std::to_string(entry.iScore));
  if (const Node* slot = row.findChild("jlbg")) showReward(*slot, entry.reward);
}

void TreasureRanking::popIn(Node* row, int place) {
  row->setScale(1);
  row->setVisible(!cascading_);
  if (!cascading_) return;
  // The delay grows with the place, so row 1 waits 0.03 seconds and row 3 waits 0.09. The first
  // row to pop ends the cascade, and rows filled after that appear without delay.
  row->after(std::max(place - lastPopped_, 0) * kCascadeStep, [this, row, place] {
    elasticPop(row, kRowPopSeconds);
    lastPopped_ = place;
    cascading_ = false;
  });
}

}  // namespace parlour
