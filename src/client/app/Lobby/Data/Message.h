#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/net/LobbyData.h"
#include "engine/Json.h"

namespace parlour {

// One mail.
struct MessageRecord {
  std::string id;
  std::string title;
  std::string content;
  std::string time_t;             // when it was sent, ready to show
  std::string is_readed;          // "1" unread, "2" read
  int is_processed_attached = 0;  // 0 no attachment, 1 waiting, more: no longer claimable
  Json attach_txt;                // a list of {currency_type_id, prop_type_id, num}

  bool isUnread() const { return is_readed == "1"; }
  bool isReaded() const { return is_readed == "2"; }
  bool isReceivable() const { return is_processed_attached == 1; }
  bool isDeletable() const { return isReaded() && !isReceivable(); }
};

// The mailbox, in the server's order; `LobbyService` fills it. Positions count from 1, and one that names no mail
// changes nothing.
class Message {
 public:
  void reset() { data_.clear(); }
  // Takes the HTTP API's list; anything else is ignored.
  void set(const Json& mails);

  const std::vector<MessageRecord>& get() const { return data_; }
  int len() const { return static_cast<int>(data_.size()); }
  // The list may be replaced at any time, so a view remembers a mail by its id.
  std::optional<int> positionOf(const std::string& id) const;

  bool isReaded(int position) const;
  void setReaded(int position);
  void remove(int position);
  // Keeps those whose attachment is waiting.
  void deleteAllReadMessage();
  void onGetAttachMessage(const AttachResult& result) const;

  bool hasReadedMessage() const { return count(&MessageRecord::isReaded) > 0; }
  bool hasUnreadMessage() const { return getNewMessageNum() > 0; }
  bool hasDeletableMessage() const { return count(&MessageRecord::isDeletable) > 0; }
  bool hasReceivableMessage() const { return count(&MessageRecord::isReceivable) > 0; }
  int getNewMessageNum() const { return count(&MessageRecord::isUnread); }

 private:
  int count(bool (MessageRecord::*test)() const) const;
  bool has(int position) const { return position >= 1 && position <= len(); }

  std::vector<MessageRecord> data_;
};

}  // namespace parlour
