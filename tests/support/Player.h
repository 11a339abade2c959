#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/Node.h"

namespace parlour::test {

class Rig;

// A view's dotted path, given as text or as its route.
struct ViewPath {
  ViewPath(std::string_view path) : text(path) {}
  ViewPath(const char* path) : text(path) {}
  ViewPath(const std::string& path) : text(path) {}
  template <class Route>
  requires requires(const Route& route) { std::string(route.path); }
  ViewPath(const Route& route) : text(route.path) {}

  std::string text;
};

// The person in front of the screen, with one finger, a keyboard and patience in virtual time. Every touch goes through
// the engine at the place where the node is drawn. What cannot be done throws, saying why and what is on the screen,
// and so ends the test.
//
// A `name` is a node's name, or names joined by "/" of which each is somewhere below the one before; a view's node is
// named by its path. Of several visible nodes the foremost counts.
class Player {
 public:
  using Where = std::source_location;
  enum class Popups { Dismiss, Keep };

  explicit Player(Rig& rig) : rig_(rig) {}

  // Taps the first login button that the build shows and waits for the logon to complete. Unless told to keep them, it
  // then closes the popups that greet a first logon.
  void logIn(Popups popups = Popups::Dismiss, Where where = Where::current());

  // These wait a little for the node to appear and come free, scroll it into sight, and afterwards let the requests
  // that the tap caused be answered.
  void tap(std::string_view name, Where where = Where::current());
  // The node that reads exactly so, or else one that contains the text.
  void tapText(std::string_view text, Where where = Where::current());
  void tap(Node* node, Where where = Where::current());
  // Whatever is there, if anything.
  void tapAt(Vec2 point);

  void drag(Vec2 from, Vec2 to, double seconds = 0.3);
  void drag(std::string_view name, Vec2 by, double seconds = 0.3, Where where = Where::current());
  // The steps of a gesture, for one that has to look or wait in between.
  void press(Vec2 point);
  void moveTo(Vec2 point, double seconds = 0);
  void release();
  // Turns the mouse wheel over the point: a positive number of notches scrolls towards the start.
  void turnWheel(Vec2 point, float notches);

  // Taps the field, replaces its text and ends the editing.
  void type(std::string_view name, std::string_view text, Where where = Where::current());

  void wait(double seconds);
  void waitUntil(const std::function<bool()>& condition, double limit = 30, Where where = Where::current());
  void waitForText(std::string_view text, double limit = 30, Where where = Where::current());
  void waitForNode(std::string_view name, double limit = 30, Where where = Where::current());
  void waitForView(const ViewPath& view, double limit = 30, Where where = Where::current());
  // Runs frames until one passes with nothing on the network.
  void settle();

  // These look at this very moment. A text is seen when any node in sight contains it, even under a popup.
  testing::AssertionResult sees(std::string_view text);
  testing::AssertionResult seesNode(std::string_view name);
  testing::AssertionResult isOpen(const ViewPath& view);
  std::string textOf(std::string_view name, Where where = Where::current());
  Vec2 centerOf(std::string_view name, Where where = Where::current());
  // Front first.
  std::vector<Node*> findAll(std::string_view name);
  template <class T = Node>
  T* find(std::string_view name, Where where = Where::current()) {
    return &dynamic_cast<T&>(require(name, where));
  }

 private:
  using Match = std::function<bool(const Node&)>;

  Node& require(std::string_view name, Where where);
  void tapFirst(const std::vector<Match>& matches, const std::string& what, Where where);
  // Puts the finger down on a match, or else says what is in the way.
  std::string tryPress(const std::vector<Match>& matches);
  void dismissGreetings();
  void await(const std::function<bool()>& condition, double limit, const std::string& what, Where where);
  [[noreturn]] void fail(const std::string& problem, Where where);
  std::string describeScreen();

  Rig& rig_;
  Vec2 finger_;
};

}  // namespace parlour::test
