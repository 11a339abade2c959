/*
 * Puts the season screen together from a head, a left part and a main part, and passes the
 * player's standing on to them. enterSeason asks for the standing, and its arrival calls
 * onInfoChanged, which redraws all three. A touch on a permit button in the left part redraws the
 * main part alone.
 */
#include "client/app/Common/CurrencyBar.h"
#include "client/app/Lobby/Warfare/Ladder.h"
#include "client/app/Lobby/Warfare/WarfareInfoPanel.h"
#include "client/app/Lobby/Warfare/WarfareLeft.h"
#include "client/app/Lobby/Warfare/WarfareMain.h"
#include "client/packages/mvc/mvc.h"
#include "client/routes/Shop.h"

namespace parlour {
namespace {

// The season screen. Its parts keep nothing of their own, and redraw whenever the player's standing arrives.
class WarfareLayerV3 : public ViewBase {
 public:
  WarfareLayerV3() : ViewBase("lobby/warfare/WarfareLayer_v3.layout") {
    initTop();
    left_.setWarfareBtnTouched([this](Authority) { main_.refresh(ladder::standing()); });
    ladder::enterSeason();
    GDispatcher->subscribe(E_WARFARE_INFO_CHANGED, this, &WarfareLayerV3::onInfoChanged);
    initdoshipei(find("Panel_root"));
  }

 private:
  void initTop() {
    closeOnTap("Button_back", Sound::OpenWindow);
    Node* bar = find("moneybg");
    CurrencyBar::showBalances(bar);
    CurrencyBar::linkToShop(bar);
    if (!GConfig->bQuick) return;
    // The channel sells no room cards.
    find("Panel_Gold")->setX(find("Panel_Ticket")->x());
    // Moves after the gold has taken its old place. The other way round, both would end up where
    // the room cards were.
    find("Panel_Ticket")->setX(find("Panel_Roomcard")->x());
    find("Panel_Roomcard")->setVisible(false);
  }

  void onInfoChanged() {
    // One copy serves all three parts, so they show the same standing.
    const WarfareInfo info = ladder::standing();
    info_.refresh(info);
    left_.refresh(info);
    main_.refresh(info);
  }

  // The base class is built with the layout before these members, so find can already look up
  // their panels.
  WarfareInfoPanel info_{find("Panel_info")};
  WarfareLeft left_{find("Panel_left")};
  WarfareMain main_{find("Panel_main")};
};

const RegisterView<WarfareLayerV3> registration(routes::WarfareLayerV3);

}  // namespace
}  // namespace parlour
