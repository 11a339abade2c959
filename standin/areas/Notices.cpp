/*
 * Sends marquee and popup texts: the greetings to one account after its logon, scroll and popUp to
 * whoever is connected at the time.
 */
#include "standin/areas/Notices.h"

#include "proto/Login.pb.h"

namespace parlour::standin {
namespace {

enum NoticeType { kMarquee = 1, kPopup = 4 };

pb::SUBLgoinMessage_5_500 notice(NoticeType type, const std::string& text, int loops) {
  pb::SUBLgoinMessage_5_500 message;
  message.set_wmessagetype(type);
  message.set_szmessage(text);
  message.set_iloopcount(loops);
  return message;
}

}  // namespace

Notices::Notices(Standin& owner) : Area(owner) {
  login.onLogon([this](Peer& peer) {
    // Holds the account and not the peer, as the connection may have closed by the time a delayed
    // greeting runs.
    const auto greet = [this, &account = peer.account()] {
      for (const std::string& text : greetings) login.send(account, notice(kMarquee, text, 0));
    };
    secondsToGreet > 0 ? after(secondsToGreet, greet) : greet();
  });
}

void Notices::scroll(const std::string& text, int loops) { login.push(notice(kMarquee, text, loops)); }

void Notices::popUp(const std::string& text) { login.push(notice(kPopup, text, 0)); }

STANDIN_AREA(Notices);

}  // namespace parlour::standin
