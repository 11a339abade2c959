/*
 * Offers the built-in heads as buttons and saves the chosen one. choose keeps the number, the
 * frame and the text in step, and only "Button_yes" sends the choice.
 */
#include "client/app/DataCenter.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"

namespace parlour {
namespace {

constexpr int kHeads = 8;

// Lets the player choose one of the first built-in heads.
class EditHeadView : public PopboxBaseView {
 public:
  EditHeadView() : PopboxBaseView("lobby/Myhead/EditHeadView.layout") {
    for (int number = 1; number <= kHeads; ++number) {
      onPress(
          headName(number), Sound::Click, [this, number] { choose(number); }, Press::Shrink);
    }
    // Gives chosen_ a valid head before the player taps any, so confirming at once saves head 1.
    choose(1);
    closeOnTap("Button_no");
    onTap("Button_yes", Sound::Click, [this] {
      // A built-in head is saved as its bare number in the URL field, such as "3".
      GDataCenter->getPlayerData().reqSavePlayerInfo({.szHeadUrl = std::to_string(chosen_)});
      close();
    });
  }

  void onEnter() override { elasticPop(find("main")); }

 private:
  static std::string headName(int number) { return fmt::format("Image_head_{}", number); }

  void choose(int number) {
    chosen_ = number;
    find("Image_head_frame")->setPosition(find(headName(number))->position());
    setText("Text_info", fmt::format("当前已选中：头像{}", number));
  }

  int chosen_ = 0;
};

const RegisterView<EditHeadView> registration(routes::EditHeadView);

}  // namespace
}  // namespace parlour
