/*
 * Shows a message with up to two buttons and runs the caller's action when one is tapped. The
 * constructor and a later reopening both go through onReopen, which puts text, buttons and
 * countdown back before it installs the new answers. A tap runs the handler built in answerWith,
 * which then closes the view unless it is sticky or has meanwhile taken a new message.
 */
#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"

namespace parlour {
namespace {

// The one modal message box. Opened again while it is up, it becomes the new message entirely.
class TipsView : public PopboxBaseView, public routes::TipsOps {
 public:
  explicit TipsView(const routes::TipsArgs& args) : PopboxBaseView("lobby/Tips/TipsView.layout") {
    setZOrder(zorder::kMessageBox);
    onReopen(args);
  }

  void onReopen(const routes::TipsArgs& args) {
    ++messagesShown_;
    sticky_ = args.aways;
    countdown_.cancel();
    showMessage(args.msg);
    yes_.reset(!args.bNoClose);
    no_.reset(!args.bNoClose && args.isYesNoConfirm);
    // Without a no button the yes button stands in the middle. This must follow reset, which moves
    // it back to its laid-out place.
    if (!args.isYesNoConfirm) yes_.button->setX(panel_->width() / 2);
    answerWith(yes_, args.onYes ? Sound::Click : Sound::CloseWindow, args.onYes);
    setOnNo(args.onNo);
  }

  void onEnter() override { elasticPop(panel_); }

  void setOnYes(std::function<void()> action) override { answerWith(yes_, Sound::Click, std::move(action)); }
  void setOnNo(std::function<void()> action) override { answerWith(no_, Sound::Click, std::move(action)); }
  void setYesSprite(const std::string& frame) override { yes_.relabel(frame); }
  void setNoSprite(const std::string& frame) override { no_.relabel(frame); }

  void setYesText(const std::string& text) override {
    if (text == lobbyText("Text_exchange_go")) setYesSprite("common/common/Word_Go.png");
  }

  void setNoText(const std::string& text) override {
    if (text == lobbyText("Text_exchange_later")) setNoSprite("common/common/Word_Think.png");
  }

  void closeAfter(int seconds) override {
    // The text is taken once, so the seconds are added to the bare message each time. The first
    // tick runs before the timer gets its copy: 3 shows 3s at once, then 2s and 1s, and closes
    // after three seconds.
    auto tick = [this, message = text_->text(), left = seconds]() mutable {
      left > 0 ? showMessage(fmt::format("{}\n{}s", message, left--)) : close();
    };
    tick();
    countdown_ = every(1, tick);
  }

 private:
  // A button, with what it needs to return to its laid-out state.
  struct Answer {
    Widget* button;
    Sprite* label = button->child<Sprite>("Image_text");
    float laidOutX = button->x();
    std::string laidOutLabel = label->image();

    void reset(bool visible) const {
      button->setVisible(visible);
      button->setX(laidOutX);
      relabel(laidOutLabel);
    }

    void relabel(const std::string& frame) const {
      if (stage().resources().hasFrame(frame)) label->setImage(frame, Sizing::Natural);
    }
  };

  // A server's text may be of any length; a long one is set smaller until it fits.
  void showMessage(const std::string& message) {
    constexpr float kSmallestFont = 16;
    text_->setText(message);
    // The last message may have shrunk the font, so the search starts from the laid-out size. From
    // 20 it goes to 18 and 16 and stops there, even if the text is still too tall.
    text_->setFontSize(fontSize_);
    while (text_->textSize().height > text_->height() && text_->style().fontSize > kSmallestFont) {
      text_->setFontSize(text_->style().fontSize - 2);
    }
  }

  void answerWith(const Answer& answer, Sound sound, std::function<void()> action) {
    parlour::onTap(answer.button, sound, [this, action = std::move(action)] {
      const int answered = messagesShown_;
      if (action) runProtected(name(), action);
      // The action may open another message, which lands in this same view and raises the count,
      // say from 3 to 4. Closing now would take that new message away.
      const bool reopened = messagesShown_ != answered;
      if (!sticky_ && !reopened) close();
    });
  }

  Node* panel_ = find("main");
  Text* text_ = find<Text>("Tips_desc");
  float fontSize_ = text_->style().fontSize;
  Answer yes_{find<Widget>("Button_yes")};
  Answer no_{find<Widget>("Button_no")};
  bool sticky_ = false;
  int messagesShown_ = 0;
  Timer countdown_;
};

const RegisterView<TipsView> registration(routes::TipsView);

}  // namespace
}  // namespace parlour
