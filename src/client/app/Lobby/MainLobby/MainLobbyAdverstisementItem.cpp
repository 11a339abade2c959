/*
 * Builds one poster from its layout, page 0 showing Advertisement_1.png, and lets touches pass on
 * to the nodes beneath it.
 */
#include "client/app/Lobby/MainLobby/MainLobbyAdverstisementItem.h"

#include "client/packages/mvc/mvc.h"

namespace parlour {

MainLobbyAdverstisementItem::MainLobbyAdverstisementItem(int page) {
  setSize(kSize);
  auto* poster = findIn<Panel>(addChild(loadLayout("lobby/MainLobby/MainLobbyAdverstisementItem.layout")), "Panel_AD");
  poster->setBackground(fmt::format("lobby/MainLobby/Advertisement_{}.png", page + 1));
  poster->setSwallowTouches(false);
  poster->onTouch([](TouchPhase phase, const Touch& touch) {
    // A touch that ends away from its start was a drag and stays silent.
    if (phase == TouchPhase::Ended && touch.position == touch.start) AudioUtils->playReplace();
  });
}

}  // namespace parlour
