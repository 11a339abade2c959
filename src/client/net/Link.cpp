#include "client/net/Link.h"

#include "client/services.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "host/wire/Codec.h"
#include "proto/PublicData.pb.h"

namespace parlour {
namespace {

constexpr double kHeartbeatPeriod = 3;
constexpr int kLongestSilence = 6;

bool isHeartbeat(const NetMessage& message) {
  const auto* command = dynamic_cast<const pb::empty_message*>(&message);
  return command && Command{command->wmaincmdid(), command->wsubcmdid()} == kHeartbeat;
}

}  // namespace

std::int64_t Link::getCurTimestamp() { return GHost->clock.seconds(); }

bool Link::isconnect() const { return session_.isconnect() && (!isIOS() || GHost->device.getIOSConnect()); }

void Link::open() {
  session_.create();
  session_.registerScriptHandler(guarded(this, [this] { receive(); }));
}

void Link::close() {
  session_.onMsgClean();
  session_.disconnect();
}

void Link::destroy() {
  heartbeat_.cancel();
  session_.unregisterScriptHandler();
  session_.destroy();
}

void Link::transmit(Command command) {
  pb::empty_message message;
  message.set_wmaincmdid(command.main);
  message.set_wsubcmdid(command.sub);
  session_.sendMsg(message);
}

void Link::receive() {
  const host::wire::Frame& frame = session_.onMsg();
  if (frame.name.empty()) return;
  const NamedMessage received{frame.name, host::wire::decode(frame)};
  session_.onMsgClean();
  if (!received.message) return;

  if (isHeartbeat(*received.message)) {
    heartTime = getCurTimestamp();
  } else {
    runProtected(received.name, [&] { onMessage(received); });
  }
}

void Link::startSendHeart() {
  heartTime = getCurTimestamp();
  sendHeart();
  if (!heartbeat_.active()) heartbeat_ = stage().scheduler().every(this, kHeartbeatPeriod, [this] { sendHeart(); });
}

void Link::sendHeart() {
  curTime = getCurTimestamp();
  if (curTime - heartTime <= kLongestSilence) return transmit(kHeartbeat);
  logInfo("{}: no answer to the heartbeat for {} seconds", name_, curTime - heartTime);
  stopSendHeart();
  onSilence();
}

}  // namespace parlour
