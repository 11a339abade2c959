#include "standin/core/Peer.h"

namespace parlour::standin {

void Peer::send(const Outgoing& message) {
  sendBytes(host::wire::pack(message.frame).value());
  if (onSent_) onSent_(message);
}

void Peer::sendBytes(std::string_view bytes) {
  if (!closed_) unsent_ += bytes;
}

void Peer::close() {
  flush();
  closed_ = true;
  socket_->close();
}

void Peer::flush() {
  if (stalled_ || closed_ || unsent_.empty()) return;
  bytesOut_ += unsent_.size();
  socket_->write(unsent_);
  unsent_.clear();
}

}  // namespace parlour::standin
