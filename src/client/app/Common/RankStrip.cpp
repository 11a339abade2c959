/*
 * Fills a scrolling strip with the heads of the top players. `initRankList` binds the arrow and
 * requests the ranking, and the reply goes to `refreshRankList`, which replaces the old cells with
 * new ones. The ranking asked for is that of `MJ` whatever `arrowKind` is; that argument matters
 * only to the leaderboard the arrow opens.
 */
#include "client/app/Common/RankStrip.h"

#include "client/app/Data/HeadIcon.h"
#include "client/net/HttpManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Lobby.h"

namespace parlour::RankStrip {
namespace {

constexpr int kRows = 10;
constexpr int kMedals = 3;
constexpr float kRowPitch = 100;
constexpr Size kCellSize{90, 90};
constexpr Size kHeadSize{76, 76};
constexpr Size kInnerSize{kCellSize.width, kRows* kRowPitch};

void addCell(ScrollView& list, int rank, const Json& row) {
  Panel* cell = list.add<Panel>(kCellSize);
  cell->setName(fmt::format("rank_{}", rank));
  // Places run down from the top of the 1000 high inner area: rank 1 is at y 900 and rank 10 at y
  // 0.
  cell->setPosition({15, kInnerSize.height - kRowPitch * static_cast<float>(rank)});
  cell->onTap([] { openUI(routes::RankView); });

  Sprite* head = cell->add<Sprite>();
  head->setPosition(kCellSize.center());
  LobbyUtils::updateHeadIcon(head, "0", kHeadSize);  // until a download has arrived
  LobbyUtils::updateHeadIcon(head, row["head_url"].text(), kHeadSize);
  if (rank <= kMedals) cell->add<Sprite>(badgeOf(rank))->setPosition({40, 50});
}

void refreshRankList(ScrollView& list, const Json::Array& rows) {
  // An empty ranking leaves the strip as it was.
  if (rows.empty()) return;
  list.removeAllChildren();
  list.setInnerSize(kInnerSize);
  for (int i = 0; i < countWithin(rows, kRows); ++i) addCell(list, i + 1, rows[i]);
}

}  // namespace

void initRankList(Node* strip, std::optional<GameKindID> arrowKind) {
  onTap(findIn<Widget>(strip, "Panel_Arrow"), Sound::Click, [arrowKind] { openUI(routes::RankView, {arrowKind}); });

  auto* list = findIn<ScrollView>(strip, "ScrollView_RankList");
  list->setSwallowTouches(false);
  HttpManager->apiGET("rank-list/gold-top", {{"kind_id", toInt(GameKindID::MJ)}}, list,
                      [list](const Json& reply) { refreshRankList(*list, reply["data"].items()); });
}

std::string badgeOf(int rank) {
  // Rank 2 gives "Bg_Rank2.png", while rank 4 gives "Bg_Rank.png" without a number.
  const bool medal = rank >= 1 && rank <= kMedals;
  return fmt::format("lobby/MainLobby/RankList/Bg_Rank{}.png", medal ? std::to_string(rank) : "");
}

}  // namespace parlour::RankStrip
