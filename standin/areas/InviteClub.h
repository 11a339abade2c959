#pragma once

#include <set>
#include <vector>

#include "standin/Standin.h"

namespace parlour::standin {

// The invite club: who has bound himself to whom, and the rewards for binding and for gathering members. The player
// begins with three members and has claimed the first milestone.
class InviteClub : public Area {
 public:
  struct Member {
    const Account* account;
    std::int64_t joinedAt;
  };
  struct Club {
    UserId inviter = 0;
    std::vector<Member> members;
    std::set<int> claimed;  // milestone ids, from 1
  };

  explicit InviteClub(Standin& owner);

  // Binds a member to an inviter, and tells the inviter.
  void join(Account& member, Account& inviter);

 private:
  void sendRewards(Peer& peer) const;
  void bind(Peer& peer, UserId inviterId);

  std::int64_t openedAt_;
};

}  // namespace parlour::standin
