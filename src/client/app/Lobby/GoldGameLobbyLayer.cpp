#include "client/app/Lobby/Hall/GoldRoom.h"
#include "client/net/LoginNetManager.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Lobby.h"

namespace parlour {
namespace {

// The lobby of a game kind that is played in gold rooms. Such a room cannot be created, only joined.
class GoldGameLobbyLayer : public ViewBase {
 public:
  explicit GoldGameLobbyLayer(const routes::GoldLobbyArgs& args)
      : ViewBase("lobby/gameLobby/GoldGameLobbyLayer.layout") {
    scalefanchildren(find("Panel_root"));
    onTap("Button_back", Sound::None, [this] {
      close();
      openUI(routes::GameLobbyLayer, {GameKindID::MJ});
    });
    onTap("Button_join", Sound::None,
          [kind = args.kind] { hall::enterGoldRoom(LoginNetManager->getRoomByKindID(kind, zq::GAME_GENRE_GOLD)); });
  }
};

const RegisterView<GoldGameLobbyLayer> registration(routes::GoldGameLobbyLayer);

}  // namespace
}  // namespace parlour
