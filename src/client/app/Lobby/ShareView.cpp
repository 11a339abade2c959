#include "client/app/Lobby/LobbyUtils.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Lobby.h"

namespace parlour {
namespace {

// Offers to share the download page with WeChat friends or in the moments. It stays open afterwards.
class ShareView : public PopboxBaseView {
 public:
  ShareView() : PopboxBaseView("lobby/Share/ShareView.layout") {
    closeOnTap("Button_back");
    initTarget("Image_wechat", "wechat_ddz", [] { LobbyUtils::wxShareToFriend(); });
    initTarget("Image_moments", "moments_ddz", LobbyUtils::wxShareToCircle);
  }

  void onEnter() override { elasticPop(find("main")); }

 private:
  void initTarget(std::string_view mahjong, std::string_view doudizhu, std::function<void()> share) {
    const bool isDoudizhu = GlobalUserItem->dwGameID == GameKindID::DDZ;
    find(isDoudizhu ? mahjong : doudizhu)->setVisible(false);
    onPress(isDoudizhu ? doudizhu : mahjong, Sound::Click, std::move(share));
  }
};

const RegisterView<ShareView> registration(routes::ShareView);

}  // namespace
}  // namespace parlour
