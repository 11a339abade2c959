#include "client/app/Common/FormField.h"

#include "client/app/Lobby/LobbyUtils.h"
#include "client/app/help/Controls.h"

namespace parlour {

EditBox* addFormField(Node* form, const FormField& field) {
  Node* place = findIn(form, "Node_" + field.name);
  EditBox* box = place->addChild(LobbyUtils::createEditBox({
      .size = {field.width, 60},
      .bg = "common/common/Bg_TextInput.png",
      .anchor = Vec2{0, 0.5},
      .fontSize = field.fontSize,
      .maxLen = field.maxLength,
      .fontColor = {107, 58, 18},
      .placeholder = field.hint,
      .placeholderFontColor = Color{184, 160, 122},
  }));
  box->setName("EditBox_" + field.name);
  box->onEdit([box, hint = field.hint](EditEvent) { box->setPlaceholder(box->editing() ? "" : hint); });
  return box;
}

}  // namespace parlour
