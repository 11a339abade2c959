#pragma once

#include "client/packages/mvc/PopboxBaseView.h"

namespace parlour {

// The base of popups that wait for a server: hidden behind the busy indicator until `show` pops the main panel in.
// When the data never comes, the indicator gives up and the popup stays hidden.
class LobbyBase : public PopboxBaseView {
 public:
  void show();
  void hide();
  // Shows only a popup that `hide` has hidden.
  void showAgain();

 protected:
  enum class Start { Waiting, Visible };

  explicit LobbyBase(std::string_view layoutFile, std::string_view mainPanel = "main", Start start = Start::Waiting);

  Node* mainLayer() const { return mainLayer_; }
  virtual void onShow() {}
  virtual void onHide() {}

 private:
  Node* mainLayer_;
  bool needShow_ = false;
};

}  // namespace parlour
