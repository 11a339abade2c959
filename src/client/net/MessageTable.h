#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "client/routes/NetMessage.h"

namespace parlour {

// The effect of a table whose rows say nothing beside their handlers.
struct NoEffect {};

// Routes a received message to the member function that takes its type.
//
//   void Scene::handleMsg(const std::string& name, const NetMessage& message) {
//     static const MessageTable<Scene> kRoutes{&Scene::onGameStart, &Scene::onOutCard};
//     kRoutes.route(*this, name, message);
//   }
//
// A table with an `Effect` lists its handlers under what their messages do besides, and `route` hands that to its
// caller before the handler runs:
//
//   static const MessageTable<Scene, Seats> kRoutes{{Seats::Kept, {&Scene::onHint}},
//                                                   {Seats::MayChange, {&Scene::onMove, &Scene::onWin}}};
//   kRoutes.route(*this, name, message, [this](Seats effect) { ... });
template <class Target, class Effect = NoEffect>
class MessageTable {
  using Call = std::function<void(Target&, const NetMessage&)>;
  static constexpr bool kHasEffect = !std::same_as<Effect, NoEffect>;

 public:
  // A member function and the name of the message that it takes.
  class Handler {
   public:
    template <class Base, class Message>
    Handler(void (Base::*handler)(const Message&))
        : name_(Message::descriptor()->name()), call_([handler](Target& target, const NetMessage& message) {
            (target.*handler)(dynamic_cast<const Message&>(message));
          }) {}

    // For a message whose fields the handler does not read, so that its schema need not be included.
    template <class Base>
    Handler(std::string name, void (Base::*handler)(const std::string&, const NetMessage&))
        : name_(name),
          call_([handler, name](Target& target, const NetMessage& message) { (target.*handler)(name, message); }) {}

   private:
    friend MessageTable;
    std::string name_;
    Call call_;
  };

  // The handlers whose messages have one effect.
  struct Rows {
    Effect effect;
    std::initializer_list<Handler> handlers;
  };

  MessageTable(std::initializer_list<Handler> handlers) requires(!kHasEffect) {
    for (const Handler& handler : handlers) rows_.emplace(handler.name_, Row{handler.call_, {}});
  }
  MessageTable(std::initializer_list<Rows> groups) requires kHasEffect {
    for (const Rows& group : groups) {
      for (const Handler& handler : group.handlers) rows_.emplace(handler.name_, Row{handler.call_, group.effect});
    }
  }

  // False when the table has no row for the name.
  bool route(Target& target, std::string_view name, const NetMessage& message) const {
    return route(target, name, message, [](const Effect&) {});
  }
  // The same, running `before` with the row's effect first when the table has a row for the name.
  template <std::invocable<const Effect&> Before>
  bool route(Target& target, std::string_view name, const NetMessage& message, Before&& before) const {
    const auto row = rows_.find(name);
    if (row == rows_.end()) return false;
    before(row->second.effect);
    row->second.call(target, message);
    return true;
  }

 private:
  struct Row {
    Call call;
    Effect effect;
  };
  std::map<std::string, Row, std::less<>> rows_;
};

}  // namespace parlour
