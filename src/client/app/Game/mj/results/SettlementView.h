#pragma once

#include "client/app/Game/mj/results/ResultParts.h"
#include "client/packages/mvc/PopboxBaseView.h"

namespace parlour::mj {

// The base of the two settlements. Its page shows one hand, a row for each player, or the totals of a finished room,
// and leads on to the next hand, the totals, the lobby, the match or the battle records.
class SettlementView : public PopboxBaseView {
 public:
  void onCreate() final;

 protected:
  enum class Page { Hand, LastHand, Final };

  explicit SettlementView(const HandResult& hand);

  // The win mark, the tiles and the text of a hand's row.
  virtual void showHand(Node* row, int chair) = 0;
  virtual std::string handCount(const GameConfig& config) const = 0;
  virtual std::vector<int> counters(const ActionCensus& census) const;
  virtual void bindMainButton(Page page);
  virtual void showFinalResult();
  // When the shared part of a page is complete.
  virtual void finishPage(Page) {}

  // An empty label leaves the button's own.
  void setMainButton(std::string_view label, std::function<void()> action);
  const ChairResult& resultOf(int chair) const { return record_->chairs.at(chair); }

  const Handle<TableScene> scene_;
  const std::shared_ptr<HandEnd> record_;
  const GameConfig config_;
  const bool atMatch_;

 private:
  Page page() const;
  void initview();
  void showHandResult();
  void setPlayerInfo(Node* row, int chair);
  void setEndPlayerInfo(Node* row, int chair);
  void showPlayer(Node* row, int chair);
  void showOwnRow(Node* row, bool lost);
  Node* rowAt(int index) const { return find("player_" + std::to_string(index + 1)); }
  bool hasLost() const { return resultOf(ownChair_).lGameScore < 0; }
  void bindShareButton();
  void shareScreen();
  void onShareState(bool shared);
  void showReplayButton();

  // The last hand's page closes the connection, so whatever the session knows is taken beforehand.
  std::vector<TableUserItem> users_;  // by chair
  int ownChair_ = 0;
  bool isReplay_;
  bool isShared_ = true;
};

}  // namespace parlour::mj
