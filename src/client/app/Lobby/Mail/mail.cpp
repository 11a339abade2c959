/*
 * Picks the background and label images of a mail button from its action and from wearsDDZ(), and
 * deletes a mail by its id. A button can be dressed again at any time, since both images are set
 * anew on each call.
 */
#include "client/app/Lobby/Mail/mail.h"

#include "client/app/DataCenter.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyService.h"

namespace parlour::activities {
namespace {

const char* backgroundOf(MailAction action) {
  const bool blue = action == MailAction::Delete;
  if (wearsDDZ()) return blue ? "common/commonDDZ/ddz_btnxiao2.png" : "common/commonDDZ/ddz_btnxiao1.png";
  return blue ? "common/common/button_blue_1.png" : "common/common/button_yellow_1.png";
}

const char* labelOf(MailAction action) {
  if (action == MailAction::Delete)
    return wearsDDZ() ? "lobby/Message/ddz_shanchu.png" : "lobby/Message/Word_shanchu.png";
  // Delete has returned above, so in this look View and Claim share one label.
  if (wearsDDZ()) return "lobby/Message/ddz_lq.png";
  return action == MailAction::Claim ? "lobby/Message/Word_lingqu.png" : "lobby/Message/Word_chakan.png";
}

}  // namespace

void dressMailButton(Sprite* button, MailAction action) {
  button->setImage(backgroundOf(action));
  button->child<Sprite>("Image_text")->setImage(labelOf(action));
}

void deleteMsg(const std::string& id) {
  GLobbyService->reqDeleteMessage(id);
  Message& mailbox = GDataCenter->getMessage();
  // An id the list does not hold is passed over, though the request has gone out.
  if (const auto position = mailbox.positionOf(id)) mailbox.remove(*position);
}

}  // namespace parlour::activities
