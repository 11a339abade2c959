#pragma once

#include <string>

#include "engine/widgets/TextField.h"

namespace parlour {

// One line of a form on paper. Its hint makes way as soon as the box is tapped.
struct FormField {
  std::string name;  // the box is named "EditBox_<name>", and begins at the node "Node_<name>"
  std::string hint;
  int maxLength = 0;
  float width = 0;
  float fontSize = 28;
};

EditBox* addFormField(Node* form, const FormField& field);

}  // namespace parlour
