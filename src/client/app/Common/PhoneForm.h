#pragma once

#include <string>

#include "client/app/Lobby/LobbyService.h"
#include "engine/widgets/TextField.h"

namespace parlour {

// The boxes for a phone number and its verification code, and the button that has the code sent and then rests for a
// minute. The panel has "Node_phone", "Node_code" and "Button_verify_code", the last with the countdown "text" and,
// unless its picture carries the caption, a "tag".
class PhoneForm {
 public:
  // Whether the code was sent is reported for as long as `listener` lives, which may be longer than the form.
  PhoneForm(Node* panel, LobbyService::VerifyStage stage, const Owner* listener);
  PhoneForm(const PhoneForm&) = delete;

  std::string phone() const { return phone_->text(); }
  std::string code() const { return code_->text(); }
  // Whether both are well formed. If not, it tells the player.
  bool check() const;

 private:
  bool checkPhone() const;

  EditBox* phone_;
  EditBox* code_;
};

}  // namespace parlour
