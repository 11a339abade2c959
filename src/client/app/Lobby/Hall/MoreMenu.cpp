#include "client/app/Lobby/Hall/MoreMenu.h"

namespace parlour::hall {
namespace {

constexpr double kCloseDelay = 0.05;

}  // namespace

MoreMenu::MoreMenu(Node* panel, Sprite* icon, Icons icons) : panel_(panel), icon_(icon), icons_(std::move(icons)) {
  close();
  // Only a touch that finds the panel open counts, or the tap that opens it would close it too.
  setTouchListener({.began = [this](const Touch&) { return panel_->visible(); },
                    .ended = [this](const Touch&) { after(kCloseDelay, [this] { close(); }); }});
}

void MoreMenu::setOpen(bool open) {
  panel_->setVisible(open);
  icon_->setImage(open ? icons_.open : icons_.closed);
}

}  // namespace parlour::hall
