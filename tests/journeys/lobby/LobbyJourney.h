#pragma once

#include <gmock/gmock.h>

#include "client/packages/mvc/mvc.h"
#include "client/routes/Common.h"
#include "client/routes/Lobby.h"
#include "support/Journey.h"

namespace parlour::test {

// A journey from the lobby, which stops at the door of the other areas' screens.
class LobbyJourney : public Journey {
 protected:
  // Keeps the arguments that it was opened with.
  template <class Args>
  struct Door : View {
    explicit Door(const Args& given) : args(given) {}
    Args args;
  };

  template <class Args, class Ops>
  void stopAt(const Route<Args, Ops>& route) {
    UIManager->substitute(ViewType::of<Door<Args>>(Route<Args>{route.path}));
  }

  template <class Args, class Ops>
  Args argsOf(const Route<Args, Ops>& route) {
    return dynamic_cast<Door<Args>&>(*getView(route)).args;
  }

  void enterLobby(GameKindID kind) {
    switchUI(routes::GameLobbyLayer, {kind});
    player.wait(1);
  }

  void tapInMore(std::string_view button) {
    player.tap("Button_More");
    player.tap(button);
  }
};

}  // namespace parlour::test
