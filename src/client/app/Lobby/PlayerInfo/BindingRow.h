#pragma once

#include "client/routes/Activities.h"
#include "engine/widgets/Label.h"

namespace parlour::profile {

// The line of the personal page that tells whether the player has bound a phone number, and offers to.
class BindingRow {
 public:
  BindingRow(Node* page, bool isOwnCard, routes::ProfileDisplay display);

  void update(bool bound);
  void hideButton() const { button_->setVisible(false); }

 private:
  void offerBinding() const;
  void giveWayToStatistics() const;

  Node* page_;
  bool isOwnCard_;
  routes::ProfileDisplay display_;
  Node* notBound_;
  Label* number_;
  Widget* button_;
  Node* hint_;
  float notBoundX_;  // without the button beside it
};

}  // namespace parlour::profile
