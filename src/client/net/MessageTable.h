#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "client/routes/NetMessage.h"

namespace parlour {

// Routes a received message to the member function that takes its type.
//
//   void Scene::handleMsg(const std::string& name, const NetMessage& message) {
//     static const MessageTable<Scene> kRoutes{&Scene::onGameStart, &Scene::onOutCard};
//     kRoutes.route(*this, name, message);
//   }
template <class Target>
class MessageTable {
 public:
  class Route {
   public:
    template <class Base, class Message>
    Route(void (Base::*handler)(const Message&))
        : name_(Message::descriptor()->name()), call_([handler](Target& target, const NetMessage& message) {
            (target.*handler)(dynamic_cast<const Message&>(message));
          }) {}

    // For a message whose fields the handler does not read, so that its schema need not be included.
    template <class Base>
    Route(std::string name, void (Base::*handler)(const std::string&, const NetMessage&))
        : name_(name),
          call_([handler, name](Target& target, const NetMessage& message) { (target.*handler)(name, message); }) {}

   private:
    friend MessageTable;
    std::string name_;
    std::function<void(Target&, const NetMessage&)> call_;
  };

  MessageTable(std::initializer_list<Route> routes) {
    for (const Route& route : routes) handlers_.emplace(route.name_, route.call_);
  }

  // False when the table has no row for the name.
  bool route(Target& target, std::string_view name, const NetMessage& message) const {
    return route(target, name, message, [] {});
  }
  // The same, running `before` first when the table has a row for the name.
  template <class Before>
  bool route(Target& target, std::string_view name, const NetMessage& message, Before&& before) const {
    const auto row = handlers_.find(name);
    if (row == handlers_.end()) return false;
    before();
    row->second(target, message);
    return true;
  }

 private:
  std::map<std::string, std::function<void(Target&, const NetMessage&)>, std::less<>> handlers_;
};

}  // namespace parlour
