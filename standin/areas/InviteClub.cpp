/*
 * Keeps a club of invited accounts for each inviter and rewards the inviter at set numbers of
 * members. An account's Club state plays two parts: `inviter` tells whose club it joined, while
 * `members` and `claimed` belong to the club it runs. A request to enter goes through bind, which
 * checks it, to join, which records both sides and notifies the inviter. Milestone rewards are
 * paid only when claimed.
 */
#include "standin/areas/InviteClub.h"

#include "engine/Checked.h"
#include "proto/MixDataServerProtobuf.pb.h"
#include "standin/areas/Wallet.h"
#include "standin/areas/rewards.h"

namespace parlour::standin {
namespace {

using Club = InviteClub::Club;
using Items = google::protobuf::RepeatedPtrField<pb::tagClubItem>;

// The numbers are those of the protocol.
enum State { kUnreached, kClaimable, kClaimed };
enum BindResult { kBound, kWrongId, kAlreadyBound, kOwnId };
enum ClaimResult { kGranted, kTooFew, kAlreadyClaimed };
// Sent in the notice of a new member when the count reaches no milestone; real ids run from 1 to
// 6.
constexpr int kNoMilestone = 255;

struct Milestone {
  std::size_t members;
  Reward reward;
};

const Reward kBindReward{{{Currency::Gold, 20000}}};
// A milestone's id is its place here, counted from 1. An entry put in between would shift the
// later ids and with them the meaning of those stored in `claimed`.
const Milestone kMilestones[] = {
    {1, {{{Currency::Gold, 10000}}}},      {3, {{{Currency::RoomCard, 5}}}}, {5, {.props = {{12, 1}}}},
    {10, {{{Currency::MatchTicket, 20}}}}, {20, {.props = {{14, 1}}}},       {50, {{{Currency::Gold, 880000}}}},
};
constexpr int kMilestoneCount = std::size(kMilestones);

State stateOf(const Club& club, std::int64_t id) {
  const Milestone* milestone = elementAt(kMilestones, id - 1);
  // An id outside the table counts as unreached, so claim answers kTooFew for it. Three members
  // with milestone 1 claimed give the states 2, 1, 0, 0, 0, 0.
  if (!milestone || club.members.size() < milestone->members) return kUnreached;
  return club.claimed.contains(static_cast<int>(id)) ? kClaimed : kClaimable;
}

template <class Amounts>
void write(const Amounts& amounts, Items* items) {
  for (const auto& [id, amount] : amounts) {
    pb::tagClubItem* item = items->Add();
    // The cast lets one template serve both currencies, whose keys are an enum, and props, whose
    // keys are numbers.
    item->set_uitemid(static_cast<int>(id));
    item->set_uitemnum(amount);
  }
}

void sendClub(Peer& peer) {
  const Club& club = peer.account().state<Club>();
  pb::sMixCUserClubInfo_661_2 info;
  info.set_dwuserid(club.inviter);
  for (int id = 1; id <= kMilestoneCount; ++id) info.add_cbgetstate(stateOf(club, id));
  for (const InviteClub::Member& member : club.members) {
    pb::tagClubMember* entry = info.add_tagmem();
    entry->set_dwuserid(member.account->id);
    entry->set_sznickname(member.account->nickName);
    // Holds the member's place in the club and not a time. The entry is already counted, so the
    // first gets 1.
    entry->set_dwintime(info.tagmem_size());
    entry->set_dwenterdate(member.joinedAt);
  }
  info.set_wmemcount(info.tagmem_size());
  peer.send(info);
}

ClaimResult claim(Account& account, std::uint32_t id, Wallet& wallet) {
  Club& club = account.state<Club>();
  const State state = stateOf(club, id);
  if (state != kClaimable) return state == kClaimed ? kAlreadyClaimed : kTooFew;
  club.claimed.insert(static_cast<int>(id));
  // Indexing is sound here because stateOf gives kClaimable only for ids in the table. The claim
  // is recorded first, so a repeat is refused.
  wallet.pay(account, kMilestones[id - 1].reward);
  return kGranted;
}

}  // namespace

InviteClub::InviteClub(Standin& owner) : Area(owner), openedAt_(standin.now()) {
  Club& club = accounts.player().state<Club>();
  // The player starts with three members, oldest first, as join would have added them. The number
  // of days also picks the bot, and the extra 4321 seconds for each day give the three different
  // times of day.
  for (const int daysAgo : {6, 4, 1}) {
    club.members.push_back({accounts.bots().at(daysAgo), openedAt_ - daysAgo * (kSecondsPerDay + 4321)});
  }
  club.claimed = {1};

  login.on<pb::cMixCUserClubInfo_661_1>([](Peer& peer, const auto&) { sendClub(peer); });
  login.on({661, 20}, [this](Peer& peer) { sendRewards(peer); });
  login.on<pb::cMixCUserEnterClub_661_3>([this](Peer& peer, const auto& request) { bind(peer, request.dwuserid()); });
  login.on<pb::cMixClubReward_661_10>([this](Peer& peer, const auto& request) {
    pb::sMixClubRewardRes_661_11 reply;
    reply.set_cbrewardindex(request.cbrewardindex());
    reply.set_cbrewardresult(claim(peer.account(), request.cbrewardindex(), standin.area<Wallet>()));
    peer.send(reply);
  });
}

// Makes no checks of its own: the caller sees to it that the member has no inviter yet and is not
// the inviter.
void InviteClub::join(Account& member, Account& inviter) {
  member.state<Club>().inviter = inviter.id;
  auto& members = inviter.state<Club>().members;
  members.push_back({&member, standin.now()});

  pb::sMixCUserEnterClub_661_5 notice;
  notice.set_cbrewardindex(kNoMilestone);
  for (int id = 1; id <= kMilestoneCount; ++id) {
    // The new member is already in the count, and only an exact match is reported: the third
    // member gives id 2, the fourth gives 255 and the fifth id 3.
    if (kMilestones[id - 1].members == members.size()) notice.set_cbrewardindex(id);
  }
  notice.set_dwuserid(member.id);
  notice.set_sznickname(member.nickName);
  notice.set_dwintime(static_cast<std::uint32_t>(members.size()));
  notice.set_dwentertime(standin.now());
  login.send(inviter, notice);
}

void InviteClub::sendRewards(Peer& peer) const {
  pb::sMixClubRewardInfo_661_21 info;
  info.set_ststartdate(openedAt_ - 14 * kSecondsPerDay);
  info.set_stenddate(openedAt_ + 46 * kSecondsPerDay);
  write(kBindReward.currencies, info.mutable_tagitemreward());
  info.set_cbcount(kMilestoneCount);
  for (const Milestone& milestone : kMilestones) {
    pb::tagClubMilestone* entry = info.add_tagclubactivitysub();
    // The size includes the entry just added, so the ids start at 1 and are those that claim
    // expects back.
    entry->set_dwid(info.tagclubactivitysub_size());
    entry->set_dwcountstart(static_cast<std::uint32_t>(milestone.members));
    write(milestone.reward.currencies, entry->mutable_tagreward());
    write(milestone.reward.props, entry->mutable_tagscore());
  }
  peer.send(info);
}

void InviteClub::bind(Peer& peer, UserId inviterId) {
  Account& member = peer.account();
  Account* inviter = accounts.find(inviterId);
  pb::sMixCUserEnterClub_661_4 reply;
  // An inviter of 0 means none. This is checked first, so a member who has joined a club hears
  // that, whatever id was entered.
  if (member.state<Club>().inviter != 0) {
    reply.set_cbresult(kAlreadyBound);
  } else if (!inviter || inviter == &member) {
    reply.set_cbresult(inviter ? kOwnId : kWrongId);
  } else {
    join(member, *inviter);
    // The reward for binding goes to the new member; the inviter gains through the milestones.
    member.grant(kBindReward);
    reply.set_cbresult(kBound);
    reply.set_dwinclubid(inviterId);
  }
  peer.send(reply);
}

STANDIN_AREA(InviteClub);

}  // namespace parlour::standin
