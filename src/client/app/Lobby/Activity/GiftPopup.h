#pragma once

#include "client/app/Lobby/LobbyBase.h"
#include "engine/Json.h"
#include "engine/widgets/TableView.h"

namespace parlour::activities {

// A popup that shows a gift as a row of tiles in "Panel_content", and in the end hands it over.
class GiftPopup : public LobbyBase {
 public:
  void onEnter() override { show(); }

 protected:
  using LobbyBase::LobbyBase;

  // Takes a reward list of the HTTP API. The first one decides how wide the row is.
  void showGift(Json rewards);
  // Opens the rewards popup, with which this one closes.
  void handOver();

  // `index` counts from 1.
  virtual void fillTile(Node& cell, const Node& model, const Json& reward, int index) = 0;

 private:
  void createRow();

  Json data_;
  TableView* row_ = nullptr;
};

}  // namespace parlour::activities
