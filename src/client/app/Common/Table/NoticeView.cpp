/*
 * Shows a message with two, one or no buttons, each of which runs its action, if it has one, and
 * then closes the box.
 */
#include "client/packages/mvc/mvc.h"
#include "client/routes/Rooms.h"

namespace parlour {
namespace {

// The tables' confirmation box. One without buttons stays until its opener closes it.
class NoticeView : public PopboxBaseView {
 public:
  explicit NoticeView(const routes::NoticeArgs& args) : PopboxBaseView("common/noticeView/NoticeView.layout") {
    using enum routes::NoticeButtons;
    setZOrder(zorder::kMessageBox);
    setText("Text_content", args.text);
    answerWith("Button_cancel", args.onCancel)->setVisible(args.buttons == OkAndCancel);
    Widget* ok = answerWith("Button_ok", args.onOk);
    ok->setVisible(args.buttons != None);
    // A lone OK button moves to x 0, as there is no cancel button beside it.
    if (args.buttons == Ok) ok->setX(0);
  }

 private:
  Widget* answerWith(std::string_view button, const std::function<void()>& action) {
    // The handler keeps its own copy of `action`, since the arguments may be gone when the button
    // is pressed.
    return onTap(button, Sound::Click, [this, action] {
      if (action) runProtected(name(), action);
      close();
    });
  }
};

const RegisterView<NoticeView> registration(routes::NoticeView);

}  // namespace
}  // namespace parlour
