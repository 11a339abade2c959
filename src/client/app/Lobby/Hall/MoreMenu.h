#pragma once

#include <string>

#include "engine/widgets/Sprite.h"

namespace parlour::hall {

// Folds a lobby's "more" panel in and out. While the panel is out, any tap folds it in again and still reaches whatever
// lies beneath, so this node belongs in front of the lobby's buttons.
class MoreMenu : public Node {
 public:
  struct Icons {
    std::string closed, open;
  };

  MoreMenu(Node* panel, Sprite* icon, Icons icons);

  void toggle() { setOpen(!panel_->visible()); }
  void close() { setOpen(false); }

 private:
  void setOpen(bool open);

  Node* panel_;
  Sprite* icon_;
  Icons icons_;
};

}  // namespace parlour::hall
