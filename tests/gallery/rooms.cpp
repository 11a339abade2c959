#include "client/model/GlobalUserItem.h"
#include "gallery/Scene.h"
#include "support/RoomsGround.h"

namespace parlour::test {

using RoomScene = RoomsGround<Scene>;

GALLERY_F(RoomScene, CreateRoom) {
  player.logIn();
  openUI(routes::CreateRoomView);
  shot(routes::CreateRoomView);
  player.tap("江西麻将");
  shot(routes::CreateRoomView, "jiangxi");
  player.tap("closeBtn");
  GlobalUserItem->dwGameID = GameKindID::DDZ;
  openUI(routes::CreateRoomView, {GameKindID::DDZ});
  shot(routes::CreateRoomView, "doudizhu");
}

GALLERY_F(RoomScene, TablePopups) {
  logInAtBareTables();
  sitInFullRoom();
  getView(routes::MJGameScene)->add<Sprite>("bg/felt.jpg")->setPosition(stage().center());
  openUI(routes::ChatView, {.chatMsg = {{1, "大家好，很高兴见到各位！"},
                                        {2, "快点吧，我等得花儿都谢了"},
                                        {3, "你的牌打得也太好了"},
                                        {4, "不要走，决战到天亮"},
                                        {5, "不好意思，我要离开一会儿"},
                                        {6, "今天手气真不错"},
                                        {7, "再见了，我会想念大家的"}}});
  shot(routes::ChatView);
  player.tap("Button_bq");
  shot(routes::ChatView, "emoticons");
  closeUI(routes::ChatView);

  const int me = AllGameManager->GetMeChairID();
  openUI(routes::DismissView, {.dwUserID = userAt((me + 1) % 4), .dwCurTime = 60})
      ->updateStatus(userAt((me + 2) % 4), false);
  shot(routes::DismissView);
  closeUI(routes::DismissView);
  openUI(routes::NoticeView, {"牌局尚未结束，确定要申请解散房间吗？", routes::NoticeButtons::OkAndCancel});
  shot(routes::NoticeView);
}

}  // namespace parlour::test
