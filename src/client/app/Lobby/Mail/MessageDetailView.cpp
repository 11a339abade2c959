/*
 * Displays one mail: its title, its scrolling text, a row of attachments if it has them, and one
 * button whose action depends on the mail. Opening and reopening both pass through `setData`, so
 * every part must be set anew there and nothing may linger from the previous mail. Deleting closes
 * the view at once. Claiming just sends the request; the mailbox view closes this one when the
 * reply reports success.
 */
#include "client/app/DataCenter.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/Lobby/Mail/mail.h"
#include "client/packages/mvc/mvc.h"

namespace parlour::activities {
namespace {

constexpr float kTextHeight = 280;
constexpr float kTextHeightAboveAttachments = 140;
constexpr Size kLeastAttachmentArea{766, 144};
constexpr float kAttachmentPitch = 150;
constexpr float kAttachmentMargins = 138;
constexpr float kAttachmentY = 68;
constexpr float kIconWidth = 60;
constexpr Size kDDZButtonSize{150, 50};

// One attachment.
class MessageDetailItem : public Node {
 public:
  // The record is asked for without an amount, so a currency with levels gets its level 1 icon
  // whatever the number; the real number stands in the label.
  explicit MessageDetailItem(const Json& attachment) {
    const Node* root = addChild(loadLayout("lobby/Message/MessageDetailItem.layout"))->child("Panel_root");
    const int currencyId = attachment["currency_type_id"].int32();
    const int propId = attachment["prop_type_id"].int32();
    const ItemRecord record = LobbyUtils::getItemInfo(currencyId, propId);
    Sprite* icon = root->child<Sprite>("Image_Icon");
    showWithinWidth(icon, record.path, kIconWidth);
    LobbyUtils::addItemInfo(icon, currencyId, propId);
    root->child<Label>("Text_Name")->setText(record.name);
    root->child<Label>("Text_Num")->setText(times(attachment["num"].integer()));
  }
};

// An open mail with its attachments, and a button that claims them or, when there is nothing to claim, deletes it.
class MessageDetailView : public PopboxBaseView {
 public:
  explicit MessageDetailView(const MessageRecord& mail) : PopboxBaseView("lobby/Message/MessageDetailView.layout") {
    setEnableTouchBGClose(true);
    closeOnTap("Button_Back", Sound::None);
    closeOnTap("Button_attach", Sound::None);
    onReopen(mail);
  }

  // A record without an id is ignored, and the view keeps what it shows.
  void onReopen(const MessageRecord& mail) {
    if (!mail.id.empty()) setData(mail);
  }

  void onEnter() override { elasticPop(find("main")); }

 private:
  void setData(const MessageRecord& mail) {
    // Decides three things together: the height left for the text, whether the attachment area is
    // visible, and whether it is filled.
    const bool attached = mail.is_processed_attached > 0;
    setText("Text_Title", mail.title);
    showContent(mail.content, attached ? kTextHeightAboveAttachments : kTextHeight);
    find("Node_attach")->setVisible(attached);
    if (attached) showAttachments(mail.attach_txt.items());
    showButton(mail);
  }

  void showContent(const std::string& content, float height) {
    auto* view = find<ScrollView>("ScrollView_content");
    auto* text = view->child<Text>("Text_Content");
    view->setSize({view->width(), height});
    // With the width fixed and the height at 0, the text finds its own height once it is set, and
    // that height is read below.
    text->setSize({view->width(), 0});
    text->setText(content);
    // Never lower than the view, so a short text still starts at the top edge. The text is placed
    // at the inner height because y grows upwards.
    view->setInnerSize({view->width(), std::max(height, text->height())});
    text->setPosition({0, view->innerSize().height});
    view->scrollToStart();
  }

  void showAttachments(const Json::Array& attachments) {
    auto* view = find<ScrollView>("Node_attach/ScrollView");
    const float span = kAttachmentPitch * static_cast<float>(attachments.size());
    // Up to four attachments fit the least width; from five on the area grows and scrolls.
    const float width = std::max(span + kAttachmentMargins, kLeastAttachmentArea.width);
    // Clears the attachments of the mail shown before.
    view->removeAllChildren();
    view->setInnerSize({width, kLeastAttachmentArea.height});
    // Starts half a pitch inside the centred row. One attachment stands at 383, the middle of 766.
    // Five span 750 in a width of 888 and stand from 144 to 744, which leaves 69 free on either
    // side.
    for (float x = (width - span + kAttachmentPitch) / 2; const Json& attachment : attachments) {
      view->add<MessageDetailItem>(attachment)->setPosition({x, kAttachmentY});
      x += kAttachmentPitch;
    }
  }

  void showButton(const MessageRecord& mail) {
    Sprite* button = find<Sprite>("Button_attach");
    dressMailButton(button, mail.isReceivable() ? MailAction::Claim : MailAction::Delete);
    if (wearsDDZ()) {
      button->setSize(kDDZButtonSize);
      button->child("Image_text")->setPosition(kDDZButtonSize.center());
    }
    // Keeps its own copy of the mail, since the reference passed in need not outlive this call.
    button->onTap([this, mail] {
      if (mail.isReceivable()) return claim(mail);
      deleteMsg(mail.id);
      close();
    });
  }

  // The server is given the id as a number, together with the mail's position, or 0 if the mailbox
  // no longer holds it.
  static void claim(const MessageRecord& mail) {
    const int position = GDataCenter->getMessage().positionOf(mail.id).value_or(0);
    GLobbyService->reqGetAttachMessage(Json(mail.id).integer(), position, mail.attach_txt);
  }
};

const RegisterView<MessageDetailView> registration(kMessageDetailView);

}  // namespace
}  // namespace parlour::activities
