/*
 * Holds the mails as a list that each new answer replaces whole, and announces every change to it
 * with an event. Views look up a mail's position by its id just before they act, because a new
 * list or a removal shifts the positions.
 */
#include "client/app/Lobby/Data/Message.h"

#include "client/app/Lobby/Data/common.h"
#include "client/net/Dispatcher.h"

namespace parlour {
namespace {

MessageRecord toRecord(const Json& mail) {
  return {mail["id"].text(),     mail["title"].text(),     mail["content"].text(),
          mail["time_t"].text(), mail["is_readed"].text(), mail["is_processed_attached"].int32(),
          mail["attach_txt"]};
}

}  // namespace

void Message::set(const Json& mails) {
  if (!mails.isArray()) return;
  data_ = toVector(mails.items(), toRecord);
  GDispatcher->dispatch(E_LOBBY_MESSAGE_CHANGED);
}

std::optional<int> Message::positionOf(const std::string& id) const {
  const auto found = std::ranges::find(data_, id, &MessageRecord::id);
  if (found == data_.end()) return std::nullopt;
  // The index counts from 0 and positions from 1: the mail at index 2 is at position 3.
  return static_cast<int>(found - data_.begin()) + 1;
}

bool Message::isReaded(int position) const { return has(position) && data_[position - 1].isReaded(); }

void Message::setReaded(int position) {
  if (!has(position)) return;
  data_[position - 1].is_readed = "2";
  GDispatcher->dispatch(E_LOBBY_MESSAGE_READED, position);
}

void Message::remove(int position) {
  if (!has(position)) return;
  // Position 1 erases the element at begin(); the mails behind it move up by one position.
  data_.erase(data_.begin() + position - 1);
  GDispatcher->dispatch(E_LOBBY_MESSAGE_DELETED, position);
}

void Message::deleteAllReadMessage() {
  // Unread mails stay too, since isDeletable() asks for a read one.
  std::erase_if(data_, std::mem_fn(&MessageRecord::isDeletable));
  GDispatcher->dispatch(E_LOBBY_MESSAGE_CHANGED);
}

void Message::onGetAttachMessage(const AttachResult& result) const {
  GDispatcher->dispatch(E_LOBBY_MESSAGE_GETATTACH, result);
}

int Message::count(bool (MessageRecord::*test)() const) const {
  return static_cast<int>(std::ranges::count_if(data_, test));
}

}  // namespace parlour
