#include "client/app/Common/Package/OpenChest.h"
#include "client/app/DataCenter.h"
#include "client/app/Lobby/LobbyBase.h"
#include "client/packages/mvc/mvc.h"

namespace parlour::activities {
namespace {

// Asks how many chests to open, with a slider and a button at each of its ends.
class OpenChestView : public LobbyBase {
 public:
  explicit OpenChestView(const ChestChoice& chests)
      : LobbyBase("common/Package/OpenChestView.layout"), chests_(chests) {
    closeOnTap("Button_Close", Sound::None);
    onTap("Button_add", Sound::None, [this] { moveTo(useNum_ + 1); });
    onTap("Button_minus", Sound::None, [this] { moveTo(useNum_ - 1); });
    slider_->onChange([this](int percent) { setUseNum(percent * chests_.maxNum / 100); });
    slider_->onRelease([this](int) { slider_->setPercent(std::max(slider_->percent(), percentOf(chests_.minNum))); });
    onPress("Image_confirm", Sound::None, [this] {
      GDataCenter->getPlayerData().reqOpenChest(chests_.id, useNum_);
      close();
    });
    refreshView();
  }

  void onEnter() override { show(); }

 private:
  void refreshView() {
    setText("Text_name", chests_.name);
    setText("Text_num", std::to_string(chests_.num));
    setText("Text_use_total", fmt::format("/{}", chests_.maxNum));
    find<Sprite>("Image_icon")->setImage(chests_.res, Sizing::Natural);
    moveTo(chests_.minNum);
  }

  void moveTo(int count) {
    setUseNum(count);
    slider_->setPercent(percentOf(useNum_));
  }

  void setUseNum(int count) {
    useNum_ = std::min(std::max(count, chests_.minNum), chests_.maxNum);
    setButtonNChildrenEnabled(find<Widget>("Button_add"), useNum_ < chests_.maxNum);
    setButtonNChildrenEnabled(find<Widget>("Button_minus"), useNum_ > chests_.minNum);
    setText("Text_use_num", std::to_string(useNum_));
  }

  float percentOf(int count) const { return static_cast<float>(divideOr(100.0 * count, chests_.maxNum)); }

  const ChestChoice chests_;
  Slider* slider_ = find<Slider>("Slider_use");
  int useNum_ = 0;
};

const RegisterView<OpenChestView> registration(kOpenChestView);

}  // namespace
}  // namespace parlour::activities
