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
// A table with an `Effect` has each row say, beside its handler, what its message does besides, and `route` hands that
// to its caller before the handler runs:
//
//   static const MessageTable<Scene, Seats> kRoutes{{&Scene::onHint, Seats::Kept}, {&Scene::onMove, Seats::MayChange}};
//   kRoutes.route(*this, name, message, [this](Seats effect) { ... });
template <class Target, class Effect = NoEffect>
class MessageTable {
  struct Row {
    std::function<void(Target&, const NetMessage&)> call;
    Effect effect;
  };

 public:
  class Route {
   public:
    template <class Base, class Message>
    Route(void (Base::*handler)(const Message&)) requires std::same_as<Effect, NoEffect> : Route(handler, Effect{}) {}
    template <class Base, class Message>
    Route(void (Base::*handler)(const Message&), Effect effect)
        : name_(Message::descriptor()->name()),
          row_{[handler](Target& target, const NetMessage& message) {
                 (target.*handler)(dynamic_cast<const Message&>(message));
               },
               effect} {}

    // For a message whose fields the handler does not read, so that its schema need not be included.
    template <class Base>
    Route(std::string name,
          void (Base::*handler)(const std::string&, const NetMessage&)) requires std::same_as<Effect, NoEffect>
        : Route(std::move(name), handler, Effect{}) {}
    template <class Base>
    Route(std::string name, void (Base::*handler)(const std::string&, const NetMessage&), Effect effect)
        : name_(name),
          row_{[handler, name](Target& target, const NetMessage& message) { (target.*handler)(name, message); },
               effect} {}

   private:
    friend MessageTable;
    std::string name_;
    Row row_;
  };

  MessageTable(std::initializer_list<Route> routes) {
    for (const Route& route : routes) rows_.emplace(route.name_, route.row_);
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
  std::map<std::string, Row, std::less<>> rows_;
};

}  // namespace parlour
