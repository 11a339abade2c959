/*
 * Fills the rows of the record lists and of the round lists. setData stores a record and its
 * number, and the fill of each row class writes the labels from that copy through game() or
 * match(), which throw if the record is of the other kind. The base class supplies what several
 * rows share: scores and names by seat, and the button that runs the opener's action.
 */
#include "client/app/Lobby/Record/RecordItems.h"

#include "client/app/DataCenter.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Record/BattleRecordUtils.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "proto/Login.pb.h"

namespace parlour {
namespace {

using namespace BattleRecordUtils;

constexpr int kSeats = 4;
constexpr int kWinningRanks = 3;
constexpr double kSecondsPerRecord = 0.1, kSecondsPerRound = 0.05;
constexpr double kReplayLockSeconds = 5;
constexpr Color kGainColor{255, 141, 91}, kLossColor{81, 157, 242};
constexpr float kRewardIconWidth = 50, kRewardGap = 8;

// Seats count from 0 and labels from 1, so seat 0 with the prefix "Player_Name" finds
// "Player_Name1". The result is null when the layout has no such label.
Label* seatLabel(const Node* row, std::string_view prefix, int seat) {
  return row->findDescendant<Label>(fmt::format("{}{}", prefix, seat + 1));
}

}  // namespace

void RecordItem::setData(int index, const ScoreRecord& record) {
  index_ = index;
  record_ = record;
  // The time grows with the position, so that rows follow one another: row 3 gets 0.3 seconds in a
  // records list and 0.15 in a round list.
  present(index * secondsPerRow_);
}

void RecordItem::linkViewButton(std::string_view button) {
  onTap(findIn<Widget>(content(), button), Sound::Click, onViewBtnClick_);
}

// The member pointer lets one loop serve both uses: a room's row passes lTotalScore and a round's
// row passes lScore.
void RecordItem::showScores(std::string_view names, std::string_view scores, std::int64_t ChairScore::*score) const {
  for (int seat = 0; seat < kSeats; ++seat) {
    Label* name = seatLabel(content(), names, seat);
    Label* amount = seatLabel(content(), scores, seat);
    // The first seat without both labels ends the loop, so a layout may have fewer than four
    // seats.
    if (!name || !amount) return;
    const ChairScore* player = elementAt(game().GameChairScore, seat);
    name->setVisible(player != nullptr);
    amount->setVisible(player != nullptr);
    if (player) amount->setText(scoreText(player->*score));
  }
}

void RecordItem::showName(std::string_view names, int seat, const PlayerName& name) const {
  if (Label* label = seatLabel(content(), names, seat)) label->setText(playerName(name.szUserName));
}

FriendRecordItem::FriendRecordItem(const Node* model) : RecordItem(model, kSecondsPerRecord) {
  GDispatcher->subscribe(E_LOBBY_BATTLE_PLAYERINFO_CHANGED, this, &FriendRecordItem::onPlayerInfoChanged);
}

void FriendRecordItem::fill() {
  setText("Text_Time", getTime(game().SystemTimeConclude));
  setText("Text_RoomID", roomText(game()));
  setText("Text_Total", totalText(game().wTotalPlayCount));
  setText("Text_GameName", getGameName(game().wKindID));
  showScores("Player_Name", "Player_Score", &ChairScore::lTotalScore);
  onPlayerInfoChanged();
  linkViewButton("Button_view");
}

// Runs from fill and again whenever player information arrives. A player who is not in the list
// yet is passed over and keeps the label's present text until a later event brings the name. The
// loop stops at kSeats or at the end of the scores, whichever comes first.
void FriendRecordItem::onPlayerInfoChanged() {
  const auto& names = GDataCenter->getBattleData().playerinfoList;
  for (int seat = 0; seat < countWithin(game().GameChairScore, kSeats); ++seat) {
    const auto known = names.find(game().GameChairScore[seat].dwUserID);
    if (known != names.end()) showName("Player_Name", seat, known->second);
  }
}

FreeRecordItem::FreeRecordItem(const Node* model) : RecordItem(model, kSecondsPerRecord) {}

void FreeRecordItem::fill() {
  setText("Text_GameName", getGameName(game().wKindID));
  setText("Text_Time", getTime(game().SystemTimeConclude));
  // The player's own entry is found by user id. Without one, the amount and the result picture
  // stay as they are.
  const auto own = std::ranges::find(game().GameChairScore, GlobalUserItem->dwUserID, &ChairScore::dwUserID);
  if (own == game().GameChairScore.end()) return;

  const std::int64_t score = own->lScore;
  auto* amount = findIn<Text>(content(), "Text_Num");
  amount->setText(scoreText(score));
  // A score of zero keeps the label's own colour and gets the picture word_pingju below.
  if (score != 0) amount->setTextColor(score > 0 ? kGainColor : kLossColor);
  findIn<Sprite>(content(), "Image_Result")
      ->setImage(picture(score > 0   ? "word_shengli"
                         : score < 0 ? "word_shibai"
                                     : "word_pingju"));
}

MatchRecordItem::MatchRecordItem(const Node* model) : RecordItem(model, kSecondsPerRecord, Waiting::Visible) {}

void MatchRecordItem::fill() {
  auto* gameName = content()->findDescendant<Label>("Text_GameName1");  // only in the Dou Di Zhu layout
  if (gameName) gameName->setText(getGameName(match().wKindID));
  // Where the layout has a separate label for the game, this one shows the match name alone;
  // otherwise matchTitle supplies the text.
  setText("Text_GameName", gameName ? getMatchName(match().szMatchName) : matchTitle(match()));
  setText("Text_Time", getTime(match().SystemTimeConclude));
  setText("Text_Total", totalText(match().wTotalPlayCount));
  setText("Text_Rank", rankText(match()));
  createRewards(match().rewards);
  linkViewButton("Button_detail");
}

void MatchRecordItem::createRewards(const ObtainRewardData& rewards) {
  Node* strip = findIn(content(), "Panel_Rewards");
  // The left edge of the next node. It moves on with each one, so the order of the calls below is
  // the order on screen.
  float x = 0;
  const auto append = [&](Node* node) {
    // The anchor at the left middle makes the position the node's left edge and centres it in the
    // height of the strip.
    node->setAnchor({0, 0.5});
    node->setPosition({x, strip->height() / 2});
    // The bounding box takes the scale into account, so an icon has to be scaled before it is
    // appended.
    x += node->boundingBox().width;
  };
  const auto addReward = [&](const ItemRecord& item, std::int64_t amount) {
    auto* icon = strip->add<Sprite>(item.path);
    // Wide icons shrink to 50 and narrow ones keep their size: a width of 100 gives a scale of
    // 0.5, while a width of 40 is left alone.
    if (icon->width() > kRewardIconWidth) icon->setScale(kRewardIconWidth / icon->width());
    append(icon);
    append(strip->add<Text>(fmt::format("x{}", amount), TextStyle{.fontSize = 20, .color = kGainColor}));
    x += kRewardGap;
    return icon;
  };
  for (const auto& [id, amount] : rewards.currencyArray) addReward(LobbyUtils::getItemInfo(id, 0), amount);
  // Props pass their id as the second argument where currencies use the first. Only the prop icons
  // are also given to addItemInfo.
  for (const auto& [id, amount] : rewards.propArray) {
    LobbyUtils::addItemInfo(addReward(LobbyUtils::getItemInfo(0, id), amount), 0, id);
  }
  // An empty strip means that neither list held a reward, so a text takes their place.
  if (strip->childCount() == 0) append(strip->add<Text>("未获奖", TextStyle{"font/fzcy_s.TTF", 20, kGainColor}));
}

BattleReplayItem::BattleReplayItem(const Node* model) : RecordItem(model, kSecondsPerRound) {}

void BattleReplayItem::fill() {
  setText("Text_roundNum", std::to_string(index()));
  showScores("Text_name_", "Text_score_", &ChairScore::lScore);
  for (int seat = 0; seat < countWithin(game().GameChairScore, kSeats); ++seat) {
    // A round carries its players' names itself, so no event is needed here. A missing name is
    // passed on as a default PlayerName.
    showName("Text_name_", seat, game().GameChairScore[seat].name.value_or(PlayerName()));
  }
  auto* replay = findIn<Widget>(content(), "Button_replay");
  onTap(replay, Sound::Click, [this, replay] {
    // The lock comes before the request and lasts five seconds, so that quick repeated taps do not
    // each ask for the replay.
    disableButton(replay, kReplayLockSeconds);
    reqReplayData();
  });
}

void BattleReplayItem::reqReplayData() const {
  GlobalUserItem->dwGameID = game().wKindID;  // the table reads it while it plays the round back
  pb::CMDGRReplayRecordReq_7_15 request;
  request.set_dwrecordid(game().dwDrawID);
  request.set_wservertype(toInt(game().wServerType));
  LoginNetManager->send(request);
}

MatchReplayItem::MatchReplayItem(const Node* model) : RecordItem(model, kSecondsPerRound) {}

// Judges a round by its number, the rounds played and the rounds in the full match. With 3 played
// of 5, rounds 1 and 2 give word_jinji and round 3 gives word_taotai. With 5 of 5, rounds 1 to 4
// give word_jinji, and round 5 gives word_shengli for ranks 1 to 3 and word_shibai for any other
// rank, 0 included. If more rounds were played than wFinalCount, the result is word_taotai for
// every number.
std::string_view MatchReplayItem::resultOf(int number, const MatchRecord& round) {
  const int played = round.wTotalPlayCount;
  if (played != round.wFinalCount) return played < round.wFinalCount && number < played ? "word_jinji" : "word_taotai";
  if (number != played) return "word_jinji";
  return round.wcurRank >= 1 && round.wcurRank <= kWinningRanks ? "word_shengli" : "word_shibai";
}

void MatchReplayItem::fill() {
  setText("Text_roundNum", fmt::format("第{}局", index()));
  setText("Text_score", std::to_string(match().lScore));
  setText("Text_rank", fmt::format("{}/{}", match().wcurRank, match().wtotalRank));
  findIn<Sprite>(content(), "Image_result")->setImage(picture(resultOf(index(), match())));
}

}  // namespace parlour
