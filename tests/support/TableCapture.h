#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Geometry.h"

// What a player sees of a table, and of whatever covers it, noted so that two moments can be compared.
namespace parlour::test {

// One thing drawn: a picture, a text, a button or an animation, where it stands on the screen and how it looks.
struct SeenThing {
  std::string path;  // the named ancestors and the node itself
  std::string what;  // "picture NAME", "text TEXT", "button NAME 'TITLE'", ...
  Rect place;        // on the screen, in whole points
  int opacity = 255;
  Color tint = kWhite;  // its own, which a text or picture is drawn in
  bool grey = false;
  bool disabled = false;  // a button that takes no touch
  // It or something that carries it is animating, so its place, picture and looks change by themselves. Such a thing
  // is compared by what it is and roughly where.
  bool moving = false;

  std::string describe() const;
};

struct TableCapture {
  struct Options {
    // Node names or paths (as `Player::tap` takes them) left out with everything below them, such as a clock's count.
    std::vector<std::string> ignoring;
  };

  // Everything visible on the stage that is in sight, back to front, and the paths of the views in sight.
  static TableCapture take(const Options& options);
  static TableCapture take() { return take({}); }

  // What differs, one line per thing: "- " for what only this capture shows, "+ " for what only the later shows.
  // Empty when the player could not tell the two apart.
  std::vector<std::string> differencesTo(const TableCapture& later) const;

  std::vector<std::string> views;
  std::vector<SeenThing> things;
};

// For EXPECT_TRUE: passes when the two look the same, and otherwise lists the differences.
testing::AssertionResult looksTheSame(const TableCapture& before, const TableCapture& after);

}  // namespace parlour::test
