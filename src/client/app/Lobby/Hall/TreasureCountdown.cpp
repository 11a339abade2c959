/*
 * Shows the time left until a contest round starts or ends, and changes the button's picture to
 * match. A server reply fills the rounds, picks a target and starts a one-second ticker. At zero
 * the ticker picks the next target and schedules another request, whose reply renews the rounds.
 */
#include "client/app/Lobby/Hall/TreasureCountdown.h"

#include "client/app/Common/TreasureRequests.h"
#include "client/net/Link.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "proto/MixDataServerProtobuf.pb.h"

namespace parlour::hall {
namespace {

constexpr int kContestOn = 2;
constexpr double kRepeatDelay = 10;
constexpr std::int64_t kDay = 86400;

}  // namespace

TreasureCountdown::TreasureCountdown(Widget* button, std::function<void()> reveal)
    : button_(button), reveal_(std::move(reveal)) {
  GDispatcher->subscribe<pb::FreeTreasureInfoReply_650_651>(this, &TreasureCountdown::onReply);
  onTap(button_, Sound::OpenWindow, [] {
    openUI(routes::ActivityDuoBaoView);
    treasure::reqFreeActive();  // the reply fills that view
  });
}

void TreasureCountdown::onReply(const pb::FreeTreasureInfoReply_650_651& reply) {
  // Cleared before the state check, so a reply that the contest is off also lets a later request
  // be scheduled.
  isfreeing_ = false;
  if (reply.istate() != kContestOn) return;
  reveal_();
  rounds_.clear();
  for (const auto& round : reply.stactinfo()) rounds_.push_back({round.ustarttime(), round.uendtime()});
  if (rounds_.empty()) return;
  findTarget();
  tick();
  if (!ticker_.active()) ticker_ = every(1, [this] { tick(); });
}

void TreasureCountdown::aimAt(std::int64_t target, bool running) {
  target_ = target;
  button_->child<Sprite>("Image_turn")
      ->setImage(running ? "lobby/MainLobby/mfdb_bl.png" : "lobby/MainLobby/mfdb_xl.png");
}

void TreasureCountdown::findTarget() {
  const std::int64_t now = Link::getCurTimestamp();
  for (const Round& round : rounds_) {
    if (now < round.uStartTime) return aimAt(round.uStartTime, false);
    if (now < round.uEndTime) return aimAt(round.uEndTime, true);
  }
  // Past the last round the list is taken to repeat daily: with one round from 12:00 to 13:00, at
  // 14:00 the label counts 22 hours to the next 12:00.
  aimAt(rounds_.front().uStartTime + kDay, false);
}

void TreasureCountdown::tick() {
  if (rounds_.empty()) return;
  const std::int64_t left = std::max<std::int64_t>(target_ - Link::getCurTimestamp(), 0);
  button_->child<Label>("Text_time")->setText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
  if (left > 0) return;
  findTarget();
  freeAutoUp();
}

void TreasureCountdown::freeAutoUp() {
  // The exchange lets one request wait at a time; ticks that reach zero before its reply schedule
  // no second one.
  if (!std::exchange(isfreeing_, true)) after(kRepeatDelay, treasure::reqFreeActive);
}

}  // namespace parlour::hall
