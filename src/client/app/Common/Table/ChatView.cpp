/*
 * Lets the player pick a phrase or an emoticon from two tabs and sends it to the table. Both kinds
 * go through `send`, which enforces a shared pause between messages and reports whether the
 * message went out. The view goes away only after a successful send, so a refused choice can be
 * tried again.
 */
#include "client/net/AllGameManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Rooms.h"
#include "proto/gameUserCmd.pb.h"

namespace parlour {
namespace {

enum class ChatKind { Phrase = 1, Emoticon };

constexpr int kEmoticons = 30;
constexpr int kCoolDownSeconds = 5;
constexpr int kPhrasesTag = 1;
constexpr int kEveryone = -1;

// Sends one of the table's fixed phrases, or an emoticon, to everyone at the table.
class ChatView : public PopboxBaseView {
 public:
  explicit ChatView(const routes::ChatArgs& args) : PopboxBaseView("common/chat/ChatView.layout", Backdrop::Clear) {
    setEnableTouchBGClose(true);
    listPhrases(args.chatMsg);
    for (int number = 1; number <= kEmoticons; ++number) {
      find<Widget>(fmt::format("ScrollView_bq/Button_{}", number))->onTap([this, number] {
        // An emoticon closes the view, whereas a phrase only hides it.
        if (send(ChatKind::Emoticon, number)) close();
      });
    }
    for (Widget* tab : {find<Widget>("Button_msg"), find<Widget>("Button_bq")}) {
      // The tabs are told apart by the tag on each button: the one with `kPhrasesTag` shows the
      // phrases, the other the emoticons.
      tab->onTap([this, tab] { showPhrases(tab->tag() == kPhrasesTag); });
    }
    showPhrases(true);
  }

 private:
  void listPhrases(const std::map<int, std::string>& phrases) {
    Node* model = find("item_msg");
    // The template stays hidden, and each clone is made visible on its own.
    model->setVisible(false);
    for (const auto& [index, phrase] : phrases) {
      auto* row = msgList_->pushItem(model->clone<Widget>());
      row->setVisible(true);
      row->child<Label>("Text_msg")->setText(phrase);
      row->onTap([this, index = index] {
        if (send(ChatKind::Phrase, index)) setVisible(false);
      });
    }
  }

  void showPhrases(bool phrases) {
    const auto dress = [this](std::string_view node, std::string_view image) {
      find<Sprite>(node)->setImage(fmt::format("common/chat/{}.png", image));
    };
    msgList_->setVisible(phrases);
    find("ScrollView_bq")->setVisible(!phrases);
    dress("Button_msg", phrases ? "Type_Selected_Left" : "Type_Normal_Left");
    dress("chat_msg", phrases ? "Word_Expression_Sel" : "Word_Expression_Normal");
    dress("Button_bq", phrases ? "Type_Normal_Right" : "Type_Selected_Right");
    dress("chat_bq", phrases ? "Word_CommonLanguage_Normal" : "Word_CommonLanguage_Sel");
  }

  // False when the last message is too recent.
  static bool send(ChatKind kind, int number) {
    const std::int64_t now = GameSession::getCurTimestamp();
    // The time of the last message is kept in `AllGameManager`, so opening the view anew does not
    // shorten the wait. After a message at 100, one at 105 is still refused and one at 106 goes
    // out.
    if (now - AllGameManager->CDTime <= kCoolDownSeconds) {
      showFlyTips("发言过快，请喝杯咖啡再来。");
      return false;
    }
    AllGameManager->CDTime = now;
    pb::CMDGRCUserChat_3_201 chat;
    chat.set_wchatlength(toInt(kind));
    // The colour field carries the number of the phrase or emoticon, and the text itself is sent
    // empty. For a phrase the number is its key in `chatMsg`.
    chat.set_dwchatcolor(number);
    chat.set_dwsenduserid(GlobalUserItem->dwUserID);
    chat.set_dwtargetuserid(kEveryone);
    chat.set_szchatstring("");
    AllGameManager->send(chat);
    return true;
  }

  ListView* msgList_ = find<ListView>("ListView_msg");
};

const RegisterView<ChatView> registration(routes::ChatView);

}  // namespace
}  // namespace parlour
