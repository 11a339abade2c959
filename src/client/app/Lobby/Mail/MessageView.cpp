/*
 * Lists the mails and lets the player open, claim or delete them, singly or together. Rows draw
 * from the mailbox in `GDataCenter`, which the view shares with the open mail. Entering sends a
 * request, and the mailbox events that follow reload the table and reveal the view. A row keeps
 * its own copy of its mail, so a change of the read state has to be made in the row, in the
 * mailbox and on the server. The reply to a claim made in the detail view is handled here as well.
 */
#include "client/app/DataCenter.h"
#include "client/app/Lobby/Activity/StaggeredRow.h"
#include "client/app/Lobby/Activity/parts.h"
#include "client/app/Lobby/LobbyService.h"
#include "client/app/Lobby/Mail/mail.h"
#include "client/net/LobbyData.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"

namespace parlour::activities {
namespace {

constexpr int kPreviewWidth = 36;
constexpr double kLongestTapAfterMoving = 0.1;
constexpr double kButtonLockSeconds = 0.5;

struct RowLook {
  const char* background;
  Color heading, text;
};

constexpr RowLook kRead{"lobby/Message/dilan_yidu.png", {158, 158, 158}, {187, 187, 187}};
constexpr RowLook kUnread{"lobby/Message/dilan_weidu.png", {175, 108, 37}, {174, 148, 115}};

// One mail of the list.
class MessageItem : public StaggeredRow {
 public:
  explicit MessageItem(const Node& model) : StaggeredRow(model) {
    item()->onTouch([this](TouchPhase phase, const Touch&) { onRowTouch(phase); });
    onPress(button_, Sound::Click, [this] {
      disableButton(button_, kButtonLockSeconds);
      // The id is passed as a copy, so it stays intact even if the deletion refills or removes
      // this row.
      action() == MailAction::Delete ? deleteMsg(std::string(mail_.id)) : setMsgRead();
    });
  }

  void setData(const MessageRecord& mail, int position) {
    // Stored before `fill`, whose callback reads the member and not the parameter. Positions count
    // from 1, so the first row passes 0.25 and the tenth 0.7.
    mail_ = mail;
    fill(position * 0.05 + 0.2, [this] {
      setText("Text_title", mail_.title);
      setText("Text_datetime", mail_.time_t);
      setText("Text_content", Utils::ellipsize(mail_.content, kPreviewWidth));
      refreshLook();
    });
  }

 private:
  // An unclaimed attachment comes first, even in a mail already read, so its button does not offer
  // deletion.
  MailAction action() const {
    if (mail_.isReceivable()) return MailAction::Claim;
    return mail_.isReaded() ? MailAction::Delete : MailAction::View;
  }

  void refreshLook() {
    const RowLook& look = mail_.isReaded() ? kRead : kUnread;
    dynamic_cast<Sprite&>(*item()).setImage(look.background);
    find<Text>("Text_title")->setTextColor(look.heading);
    find<Text>("Text_datetime")->setTextColor(look.heading);
    find<Text>("Text_content")->setTextColor(look.text);
    dressMailButton(button_, action());
  }

  // The row shares its touches with the list, so it has to tell a tap from a drag by itself.
  void onRowTouch(TouchPhase phase) {
    const double now = stage().scheduler().now();
    if (phase == TouchPhase::Began) firstMovedAt_.reset();
    if (phase == TouchPhase::Moved && !firstMovedAt_) firstMovedAt_ = now;
    // A touch that never moved counts as a tap, however long it lasted, because the difference is
    // then 0. A finger that first moves at 2.00 and lifts at 2.05 still taps; one that lifts at
    // 2.20 has dragged.
    if (phase != TouchPhase::Ended || now - firstMovedAt_.value_or(now) >= kLongestTapAfterMoving) return;
    AudioUtils->playClick();
    setMsgRead();
  }

  // Marks an unread mail and then opens it; a mail already read is just opened. The row changes at
  // once, without waiting for the server.
  void setMsgRead() {
    if (!mail_.isReaded()) {
      mail_.is_readed = "2";
      Message& mailbox = GDataCenter->getMessage();
      // The position is looked up by id, as the mailbox may have changed since the row was filled.
      if (const auto position = mailbox.positionOf(mail_.id)) mailbox.setReaded(*position);
      GLobbyService->reqSetMessageRead(mail_.id);
      refreshLook();
    }
    openUI(kMessageDetailView, mail_);
  }

  Sprite* button_ = find<Sprite>("Button_func");
  MessageRecord mail_;
  std::optional<double> firstMovedAt_;
};

// The mailbox. It stays out of sight until the first list has arrived.
class MessageView : public PopboxBaseView {
 public:
  MessageView() : PopboxBaseView(themedLayout("lobby/Message/MessageView")) {
    closeOnTap("Button_back");
    customizeTouch(find<Widget>("Image_sysMsg"), {.press = Press::Shrink});
    onTap("Button_delete_all", Sound::None, [this] { deleteAll(); });
    // Subscribed before `onEnter` sends the request, so the first list finds its listener.
    GDispatcher->subscribe(E_LOBBY_MESSAGE_CHANGED, this, &MessageView::refreshMessages);
    GDispatcher->subscribe(E_LOBBY_MESSAGE_DELETED, this, &MessageView::refreshMessages);
    GDispatcher->subscribe(E_LOBBY_MESSAGE_GETATTACH, this, &MessageView::onMessageGetAttach);
    hide();
  }

  void onEnter() override { GLobbyService->reqMessageShow(); }

 private:
  // Clears the flag as it reads it, so the pop-in plays for the first refresh after `hide` and not
  // for the later ones.
  void show() {
    if (!std::exchange(needShow_, false)) return;
    setVisible(true);
    elasticPop(find("main"));
  }

  void hide() {
    setVisible(false);
    needShow_ = true;
  }

  void refreshMessages() {
    find("Text_no_message")->setVisible(mailbox_.len() == 0);
    table_->reloadInPlace();
    show();
  }

  void fillCell(Node& cell, int index) {
    // An index that the mailbox does not hold leaves the cell as it is.
    if (const auto* mail = elementAt(mailbox_.get(), index))
      rowOf<MessageItem>(cell, *model_).setData(*mail, index + 1);
  }

  // A successful claim closes the open mail, shows the rewards, and then marks the mail as read
  // and deletes it. A failure shows the server's message, or a general one, and keeps the mail.
  // Either way the list is refreshed.
  void onMessageGetAttach(const AttachResult& result) {
    if (result.success) {
      ObtainRewardData rewards;
      for (const Json& attachment : result.attach.items()) addReward(rewards, attachment, "num");
      closeUI(kMessageDetailView);
      openUI(routes::ObtainRewardsView, rewards);
      const std::string id = std::to_string(result.id);
      GLobbyService->reqSetMessageRead(id);
      deleteMsg(id);
    } else {
      showTips(result.message.value_or("领取失败"));
    }
    refreshMessages();
  }

  // Does nothing unless some mail has been read. The reminder of unclaimed attachments follows the
  // deletion if there is something to delete, and otherwise comes at once.
  void deleteAll() {
    if (!mailbox_.hasReadedMessage()) return;
    const auto remind = [this] {
      if (mailbox_.hasReceivableMessage()) showTips("您当前有附件未领取");
    };
    mailbox_.hasDeletableMessage() ? GLobbyService->reqDeleteAllMessages(this, remind) : remind();
  }

  Message& mailbox_ = GDataCenter->getMessage();
  // Declared before `table_`, which takes the cell size from it.
  const Node* model_ = find("MessageItem/item");
  TableView* table_ = addTable(find("Panel_content"), {model_->size(), [this] { return mailbox_.len(); },
                                                       [this](Node& cell, int index) { fillCell(cell, index); }});
  // The constructor body sets it to true through `hide`, after this initial value.
  bool needShow_ = false;
};

const RegisterView<MessageView> registration(routes::MessageView);

}  // namespace
}  // namespace parlour::activities
