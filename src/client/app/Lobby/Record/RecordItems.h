#pragma once

// The rows of the records window and of the round list.

#include <functional>

#include "client/app/Common/PagedRow.h"
#include "client/app/Lobby/Data/BattleRecord.h"

namespace parlour {

// A row that holds a copy of its record, and its position in the list from 1.
class RecordItem : public PagedRow {
 public:
  void setData(int index, const ScoreRecord& record);
  void setOnViewBtnClick(std::function<void()> action) { onViewBtnClick_ = std::move(action); }

 protected:
  RecordItem(const Node* model, double secondsPerRow, Waiting waiting = Waiting::Hidden)
      : PagedRow(model, waiting), secondsPerRow_(secondsPerRow) {}

  int index() const { return index_; }
  const GameRecord& game() const { return std::get<GameRecord>(record_); }
  const MatchRecord& match() const { return std::get<MatchRecord>(record_); }
  void linkViewButton(std::string_view button);
  // Shows a score for each player, and hides the names and scores that are left over. Labels are numbered from 1.
  void showScores(std::string_view names, std::string_view scores, std::int64_t ChairScore::*score) const;
  void showName(std::string_view names, int seat, const PlayerName& name) const;

 private:
  double secondsPerRow_;
  int index_ = 0;
  ScoreRecord record_;
  std::function<void()> onViewBtnClick_;
};

// A private room with everyone's total. The names come later than the record.
class FriendRecordItem : public RecordItem {
 public:
  explicit FriendRecordItem(const Node* model);

 private:
  void fill() override;
  void onPlayerInfoChanged();
};

// A hand at a free table with the player's own result.
class FreeRecordItem : public RecordItem {
 public:
  explicit FreeRecordItem(const Node* model);

 private:
  void fill() override;
};

// A match with the player's rank and prizes.
class MatchRecordItem : public RecordItem {
 public:
  explicit MatchRecordItem(const Node* model);

 private:
  void fill() override;
  void createRewards(const ObtainRewardData& rewards);
};

// A round of a private room, which can be replayed.
class BattleReplayItem : public RecordItem {
 public:
  explicit BattleReplayItem(const Node* model);

 private:
  void fill() override;
  void reqReplayData() const;
};

// A round of a match, and what it meant for the player.
class MatchReplayItem : public RecordItem {
 public:
  explicit MatchReplayItem(const Node* model);

  // The name of the word picture for the round of this number.
  static std::string_view resultOf(int number, const MatchRecord& round);

 private:
  void fill() override;
};

}  // namespace parlour
