#pragma once

// What the mail list and the open mail share. Both name a mail by its id, as the list may be replaced at any time.

#include <string>

#include "client/app/Lobby/Data/Message.h"
#include "client/packages/mvc/Route.h"
#include "engine/widgets/Sprite.h"

namespace parlour::activities {

inline constexpr Route<MessageRecord> kMessageDetailView{"app.Lobby.MessageDetailView"};

enum class MailAction { View, Claim, Delete };

// Gives a button the background and the label of an action.
void dressMailButton(Sprite* button, MailAction action);
// On the server and in the list, without waiting for an answer.
void deleteMsg(const std::string& id);

}  // namespace parlour::activities
