#pragma once

// What the game lobby and the main lobby have in common.

#include <functional>
#include <map>
#include <string>

#include "client/net/Offers.h"
#include "engine/Node.h"

namespace parlour::hall {

// Whether the server has turned one of its switches or dots on.
template <class Key>
bool isSet(const std::map<Key, bool>& flags, Key key) {
  return flags.contains(key) && flags.at(key);
}

// Shows the player's head, name and id, and follows changes of the profile.
void showPlayer(Node* playerBar);

// A count as a dot shows it: "99+" when it is too long.
std::string dotCount(int count);
// Keeps the dot of the mail button at the number of unread mails.
void followMailbox(Node* mailButton);

// Shows the button, with the time left, while the comeback offer lasts; afterwards it closes the offer's view.
void showComeback(Node* button);
// Asks the login server to push an offer, which opens its view.
void pullOffer(OfferID offer);

// Lets the shop button's animation play its two movements in turn.
void animateShop(Node* shopButton);
// Opens the settings, with `logOut` behind their exit button.
void openSettings(std::function<void()> logOut);

}  // namespace parlour::hall
