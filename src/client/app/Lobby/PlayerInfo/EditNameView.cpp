/*
 * Takes a new nickname and sends it to be saved. The price is read once, on opening, and a cost of
 * 0 or less shows the text for a free change.
 */
#include "client/app/Common/FormField.h"
#include "client/app/DataCenter.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Activities.h"
#include "client/routes/Common.h"

namespace parlour {
namespace {

constexpr int kNameLength = 7;

// Asks for a new nickname, and names its price.
class EditNameView : public PopboxBaseView {
 public:
  EditNameView() : PopboxBaseView("lobby/Myhead/EditNameView.layout") {
    const std::int64_t cost = GDataCenter->getPlayerData().playerInfo.iChangeNameCost;
    setText("Tips_desc",
            cost > 0 ? fmt::format("本次修改需要话费 {} 金币", cost) : "首次修改昵称免费，给自己起一个独特的昵称吧！");
    closeOnTap("Button_no");
    onTap("Button_yes", Sound::Click, [this] { save(); });
  }

  void onEnter() override { elasticPop(find("main")); }

 private:
  void save() {
    const std::string name = name_->text();
    // An empty name only brings a tip, and the view stays open for another try.
    if (name.empty()) {
      showTips("修改昵称不能为空！");
      return;
    }
    // The name was copied out above, so it no longer depends on the edit box.
    close();
    GDataCenter->getPlayerData().reqSavePlayerInfo({.szName = name});
  }

  EditBox* name_ = addFormField(find("main"), {"name", "点此输入昵称", kNameLength, 400});
};

const RegisterView<EditNameView> registration(routes::EditNameView);

}  // namespace
}  // namespace parlour
