/*
 * Switches a popup between hidden and shown; hide sets needShow_ and show clears it, so showAgain
 * passes over a popup that is still waiting for its first data.
 */
#include "client/app/Lobby/LobbyBase.h"

#include "client/routes/Common.h"

namespace parlour {

LobbyBase::LobbyBase(std::string_view layoutFile, std::string_view mainPanel, Start start)
    : PopboxBaseView(layoutFile), mainLayer_(find(mainPanel)) {
  if (start == Start::Visible) return;
  setVisible(false);
  Loading::show();
}

void LobbyBase::show() {
  needShow_ = false;
  elasticPop(mainLayer_);
  Loading::hide();
  setVisible(true);
  onShow();
}

void LobbyBase::hide() {
  stopElasticPop(mainLayer_);
  mainLayer_->setVisible(false);
  setVisible(false);
  needShow_ = true;
  onHide();
}

void LobbyBase::showAgain() {
  if (needShow_) show();
}

}  // namespace parlour
