#pragma once

#include "client/app/Lobby/Data/TaskData.h"
#include "engine/widgets/TextField.h"

namespace parlour::activities {

// Brings the gift-code panel of the task screen to life: a box for the code, and a button that redeems it. The panel
// starts hidden.
class GiftExchange : public Owner {
 public:
  explicit GiftExchange(Node* panel);

  void setVisible(bool visible) { panel_->setVisible(visible); }
  void setData(const CDKeyWindow& window);

 private:
  void redeem();
  void onReply(const Json& reply);

  Node* panel_;
  Widget* button_;
  EditBox* code_;
};

}  // namespace parlour::activities
