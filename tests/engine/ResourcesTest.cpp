/*
 * Feeds the resource loaders missing, broken and early requests, and the JSON reader loose and
 * broken input. Failures are expected in the log under the name of the file, node or character at
 * fault.
 */
#include "Bare.h"

namespace parlour::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using ResourceFiles = Bare;

TEST_F(ResourceFiles, WhatIsMissingOrMalformedIsLoggedByName) {
  // The text is neither JSON, XML, a font nor an image, so one content spoils all six kinds.
  for (const char* name : {"bad.layout", "bad.plist", "bad.png", "bad.TTF", "bad.fnt", "bad.json"})
    write(name, "{\x01<");
  write("odd.layout", R"({"children": [{"type": "hologram"}]})");
  write("plain.layout", R"({"children": [{"name": "main"}]})");
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"none.layout", [] { loadLayout("none.layout"); }},
      {"bad.layout", [] { loadLayout("bad.layout"); }},
      {"odd.layout: unknown node type", [] { loadLayout("odd.layout"); }},
      {"plain.layout: node \"main/ok\"", [] { loadLayout("plain.layout")->child("main/ok"); }},
      {"bad.plist", [&] { screen.resources().loadSheet("bad"); }},
      {"bad.png", [&] { ui->add<Sprite>("bad.png"); }},
      {"bad.TTF", [&] { ui->add<Text>("字", TextStyle{.font = "bad.TTF"}); }},
      {"bad.fnt", [&] { ui->add<BitmapText>("bad.fnt", "1"); }},
      {"bad.json", [&] { ui->add<Armature>("bad.json")->playIndex(0); }},
      {"none.plist", [&] { ui->add<Particles>("none.plist"); }},
      {"U+1F600", [&] { ui->add<Text>("😀"); }},
  };
  for (const auto& [name, use] : cases) {
    runProtected("the case", use);
    // Time and a drawing pass before the log is read, so that failures which surface only then
    // still count for their own case.
    pass(0.1);
    screen.draw();
    EXPECT_THAT(takeErrors(), Contains(HasSubstr(name)));
  }
}

TEST_F(ResourceFiles, FramesResolveBeforeTheirSheetHasLoadedAndAnAddedPathComesFirst) {
  bool loaded = false;
  screen.resources().loadSheetAsync("res/common/common/CommonPlist", ui, [&] { loaded = true; });
  // The frame's name is known at once, while the callback that reports the sheet as loaded has to
  // wait for time to pass.
  EXPECT_TRUE(screen.resources().hasFrame("common/common/marquee_bg.png"));
  EXPECT_FALSE(screen.resources().hasFrame("common/common/no_such.png"));
  EXPECT_FALSE(loaded);
  pass(0.1);
  EXPECT_TRUE(loaded);

  write("frames.json", "shadow");
  // The file just written must win under its res/ name.
  EXPECT_EQ(screen.resources().read("res/frames.json"), "shadow");
}

TEST(JsonValue, ReadsLooselyAndRefusesWhatIsNotJson) {
  const Json reply = *Json::parse(R"({"a": "12", "b": 3.0, "c": [1e300], "d": null})");
  EXPECT_EQ(reply["a"].integer(), 12);
  EXPECT_EQ(reply["b"].text(), "3");
  // A number beyond the range is held at the limit, and a path through missing elements ends in
  // the fallback rather than an error.
  EXPECT_EQ(reply["c"][0].int32(), std::numeric_limits<int>::max());
  EXPECT_EQ(reply["c"][5]["deep"].text("none"), "none");
  EXPECT_FALSE(reply.has("d"));
  EXPECT_EQ(Json::parse(reply.dump()), reply);
  // Empty, cut short, and nested 100000 deep, which a reader that recurses without limit could not
  // survive.
  for (const std::string& broken : {std::string(), std::string("{\"a\":"), std::string(100000, '[')}) {
    EXPECT_FALSE(Json::parse(broken));
  }
}

}  // namespace
}  // namespace parlour::test
