#pragma once

#include "standin/Standin.h"

namespace parlour::standin {

struct Mail {
  std::string title;
  std::string content = "祝您游戏愉快！";
  Reward attachment = {};
  bool read = false;
  bool claimed = false;
  std::int64_t id = 0;      // given by the mailbox
  std::int64_t sentAt = 0;  // now, unless set

  bool hasAttachment() const { return !attachment.currencies.empty() || !attachment.props.empty(); }
  bool isWaiting() const { return hasAttachment() && !claimed; }
};

// Every player's mail, newest first. A new mailbox holds a few letters of welcome.
class Mailbox : public Area {
 public:
  explicit Mailbox(Standin& owner);

  std::vector<Mail>& of(Account& account);
  // Delivers a mail, and tells the player that there is news.
  void add(Account& account, Mail mail);

 private:
  void file(std::vector<Mail>& mails, Mail mail);
  Json describe(const Mail& mail) const;
  // Refuses the request when its `id` names no mail.
  Mail& named(const HttpCall& call);
  Json claim(const HttpCall& call);

  std::int64_t lastId_ = 0;
};

}  // namespace parlour::standin
