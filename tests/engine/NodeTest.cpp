/*
 * Drives a bare stage frame by frame and checks the node tree on it: removal, cloning, drawing
 * order and coordinates, then actions, timers and armatures. The tests work through the fixture
 * from Bare.h: pass() and tap() feed time and touches to the stage, and the assertions read the
 * nodes or the vertices of screen.draw(). Logged errors collect in the fixture, whose destructor
 * expects none, so a test that provokes one has to call takeErrors() before it ends. Expected
 * positions follow from the time handed in, so frame lengths and the order of the runAction calls
 * matter.
 */
#include "Bare.h"
#include "engine/render/DrawList.h"

namespace parlour::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Nodes = Bare;
using Actions = Bare;

TEST_F(Nodes, ANodeMayRemoveItselfInsideItsOwnTapAndGoOn) {
  auto* popup = ui->add<Panel>(Size(200, 200));
  auto* label = popup->add<Text>("再见");
  const Handle<Text> handle = label;
  int lateCalls = 0;
  label->after(0, [&] { ++lateCalls; });
  label->everyFrame([&](float) { ++lateCalls; });
  // Removal empties the handles at once, but the nodes must stay readable until the handler
  // returns, since the code after it still uses popup and label. Callbacks set before the removal,
  // or on a child added after it, must not run.
  popup->onTap([&] {
    popup->removeFromParent();
    EXPECT_FALSE(handle);
    label->setText("still readable");
    popup->add()->after(0, [&] { ++lateCalls; });
  });

  tap({50, 50});
  pass(0.1);
  EXPECT_EQ(ui->childCount(), 0);
  EXPECT_EQ(lateCalls, 0);
}

TEST_F(Nodes, ADetachedNodeWaitsAndAClonedOneKeepsOnlyItsLooks) {
  auto* row = ui->add<Panel>(Size(100, 100));
  row->add<Text>("甲")->setName("title");
  int taps = 0;
  row->onTap([&] { ++taps; });
  row->runAction(act::moveTo(1, {600, 0}));
  // Half of the one-second move leaves the row at x = 300, which is where the clone is made.
  pass(0.5);

  auto* twin = ui->addChild(row->clone<Panel>());
  auto kept = row->detach();
  pass(1);
  // This lands inside the twin, which covers x 300 to 400. The count staying 0 shows that the
  // clone took no tap handler along and that the detached row gets no touches.
  tap({350, 50});
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(twin->child<Text>("title")->text(), "甲");
  EXPECT_NEAR(row->x(), 300, 0.1);

  ui->addChild(std::move(kept));
  // The second spent off the stage didn't count, so the remaining half second of the move is still
  // needed to reach 600.
  pass(0.5);
  EXPECT_EQ(row->x(), 600);
  EXPECT_NEAR(twin->x(), 300, 0.1);
}

TEST_F(Nodes, ChildrenKeepTheirArrivalOrderWithinAZOrder) {
  Node *a = ui->add(), *b = ui->add(), *c = ui->add();
  a->setZOrder(1);
  c->setZOrder(-1);
  b->setZOrder(1);
  EXPECT_THAT(ui->children(), ElementsAre(c, a, b));
}

// A node draws after its children of negative z-order and before the others. Hidden children draw nothing, nor do
// transparent ones whose opacity reaches their children; one whose opacity is its own alone still shows its children.
TEST_F(Nodes, ANodeDrawsBetweenItsChildrenBehindAndInFrontAndPassesOverHiddenOnes) {
  // The shade goes into the red channel and serves as the panel's identity when the vertices are
  // read back.
  const auto add = [](Node* parent, std::uint8_t shade, int zOrder) {
    auto* panel = parent->add<Panel>(Size(10, 10));
    panel->setFill({shade, 0, 0});
    panel->setZOrder(zOrder);
    return panel;
  };
  Panel* middle = add(ui, 1, 0);
  add(middle, 2, 1);
  add(middle, 3, -2);
  add(middle, 4, -1)->setVisible(false);
  add(middle, 5, 0)->setOpacity(0);
  Panel* faded = add(middle, 6, -1);
  faded->setOpacity(0);
  faded->setCascadeOpacity(false);
  add(faded, 7, 0);
  add(middle, 8, 0);

  std::vector<int> shades;
  for (const auto& batch : screen.draw().batches()) {
    // A quad has four vertices of one colour, so reading the first of each four gives one shade
    // per panel drawn.
    for (auto vertex = batch.vertices.begin(); vertex != batch.vertices.end(); vertex += 4)
      shades.push_back(vertex->color.r);
  }
  // 3 lies behind; 4 is hidden; 6 is transparent itself but lets its child 7 through; then comes
  // the parent 1, before 8 and 2. 5 is transparent and leaves no quad.
  EXPECT_THAT(shades, ElementsAre(3, 7, 1, 8, 2));
}

TEST_F(Nodes, CoordinatesConvertThroughAnchorMirrorAndClockwiseTurn) {
  Node* seat = ui->add();
  seat->setSize({100, 40});
  seat->setAnchor({0, 1});
  seat->setPosition({500, 300});
  seat->setScaleX(-2);
  seat->setRotation(90);
  // The anchor lies at (0, 40) in the node, so (10, 30) is (10, -10) from it. The mirror and scale
  // make that (-20, -10), the clockwise quarter turn (-10, 20), and the position (490, 320).
  const Vec2 world = seat->toWorld({10, 30});
  EXPECT_NEAR((world - Vec2(490, 320)).length(), 0, 1e-3);
  EXPECT_NEAR((seat->toLocal(world) - Vec2(10, 30)).length(), 0, 1e-3);
}

// Most sprites are drawn by a shorter way than the general one, which must give the same corners and tint, and give
// way to the general one while the sprite is mirrored or sliced.
TEST_F(Nodes, ASpriteDrawsItsTurnCascadedTintMirrorAndSliceAsTheyChange) {
  auto* tray = ui->add();
  tray->setPosition({100, 50});
  tray->setColor({255, 128, 0});
  tray->setCascadeColor(true);
  tray->setOpacity(128);
  auto* coin = tray->add<Sprite>("icon/coin.png");
  coin->setSize({80, 40});
  coin->setPosition({300, 200});
  coin->setRotation(30);
  const auto vertices = [&] {
    std::vector<DrawList::Vertex> all;
    for (const auto& batch : screen.draw().batches())
      all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
    return all;
  };
  const auto expectCorners = [&](const std::vector<DrawList::Vertex>& drawn, std::array<Vec2, 4> corners) {
    ASSERT_EQ(drawn.size(), 4U);
    for (int corner = 0; corner < 4; ++corner) {
      const Vec2 world = coin->toWorld(corners[corner]);
      // Nodes count y upwards and vertices count it downwards, hence 750 - y with the screen 750
      // high.
      EXPECT_NEAR((drawn[corner].position - Vec2(world.x, 750 - world.y)).length(), 0, 1e-3) << corner;
      // The tray's tint and opacity reach the coin multiplied together: 255 * 128 / 255 = 128 for
      // red and 128 * 128 / 255, about 64, for green.
      EXPECT_EQ(drawn[corner].color, (Color{128, 64, 0, 128}));
    }
  };

  expectCorners(vertices(), {Vec2(0, 0), Vec2(80, 0), Vec2(80, 40), Vec2(0, 40)});
  coin->setFlippedX(true);
  // Mirroring leaves the coin's own coordinates alone and swaps which side each vertex is drawn
  // at, so the expected corners trade their x values.
  expectCorners(vertices(), {Vec2(80, 0), Vec2(0, 0), Vec2(0, 40), Vec2(80, 40)});
  coin->setFlippedX(false);
  expectCorners(vertices(), {Vec2(0, 0), Vec2(80, 0), Vec2(80, 40), Vec2(0, 40)});
  coin->setSlice({4, 4, 4, 4});
  // A sliced sprite is a grid of three by three quads.
  EXPECT_EQ(vertices().size(), 9 * 4U);
}

TEST_F(Nodes, TheLogicalScreenIsNeverNarrowerThanTheDesign) {
  // At a height of 750, 1920x1080 would be 1333.3 wide and 1024x768 only 1000, so both are raised
  // to 1334; 2340x1080 gives 1625 and keeps it.
  for (const auto& [frame, width] : {std::pair{Size(1920, 1080), 1334}, {{2340, 1080}, 1625}, {{1024, 768}, 1334}}) {
    screen.setFrameSize(frame);
    EXPECT_EQ(screen.size(), Size(width, 750));
    EXPECT_EQ(screen.fromFrame({frame.width, 0}), Vec2(width, 750));
  }
}

TEST_F(Actions, LeftOverTimeCarriesOnAndCallsDueTogetherRunInStartingOrder) {
  std::string order;
  Node* node = ui->add();
  node->setVisible(false);
  // A delay of 0.025 s is one and a half frames. If the rest of a frame were dropped at the end of
  // a delay, each would take two frames and the hundred 3.33 s instead of 2.5. The hidden node
  // shows that visibility doesn't hold actions back.
  node->runAction(act::sequence({act::repeat(act::delay(0.025), 100), act::call([&] { order += 'a'; })}));
  ui->after(2.5, [&] { order += 'b'; });
  // This runs 149 frames; the 150th, below, is the one in which both calls fall due.
  pass(2.5 - 1.0 / 60);
  EXPECT_EQ(order, "");
  pass(1.0 / 60);
  EXPECT_EQ(order, "ab");
}

TEST_F(Actions, EveryEasingEndsExactlyOnTarget) {
  for (const char* name : {"linear", "sineInOut", "backIn", "backOut", "bounceOut", "elasticOut", "expoInOut"}) {
    Node* node = ui->add();
    // Neither 0.1 nor 0.7 has an exact binary form, so a start plus the full difference could miss
    // the target by a rounding. The comparisons below are exact and would show it.
    node->setPosition({0.1, 0.7});
    const Ease curve = ease::named(name);
    node->runAction(act::spawn({act::jumpTo(0.31, {33.3, 7.7}, 50, 2, curve), act::rotateTo(0.2, 3913, curve),
                                act::scaleTo(0, 2, curve), act::fadeOut(0.1, curve)}));
    // Outlasts the longest part, the jump of 0.31 s. The scaling has no duration at all and must
    // still reach its target.
    pass(0.4);
    EXPECT_EQ(node->position(), Vec2(33.3, 7.7)) << name;
    EXPECT_EQ(std::tuple(node->rotation(), node->scaleX(), node->opacity()), std::tuple(3913.f, 2.f, 0)) << name;
    EXPECT_FALSE(node->hasActions());
  }
}

TEST_F(Actions, ACallMayStopItsOwnActionAndAFailingOneStopsNothingElse) {
  int calls = 0;
  const Action count = act::call([&] { ++calls; });
  // Tag 7 is the tag of this very action, so the count that follows in its sequence must not be
  // reached.
  ui->runAction(act::sequence({act::call([&] { ui->stopActionByTag(7); }), count}), 7);
  ui->runAction(act::sequence({act::call([] { throw std::runtime_error("boom"); }), count}));
  // An endless repeat of nothing uses up no time; the frame must still come to an end.
  ui->runAction(act::forever(act::sequence({})));
  pass(0.1);
  // The one count comes from the sequence whose first call threw: the error is logged and the
  // sequence goes on.
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(Actions, LeftOverTimeCrossesTheStepsOfASequenceAndEachRunKeepsItsOwnProgress) {
  int ends = 0;
  Node* first = ui->add();
  Node* second = ui->add();
  // One action value is run on two nodes, the second time inside a speed. Progress has to be kept
  // per run, or the later start would disturb the first node.
  const Action path = act::sequence(
      {act::moveBy(0.25, {100, 0}), act::delay(0.01), act::moveBy(0.25, {0, 100}), act::call([&] { ++ends; })});
  first->runAction(path);
  screen.update(0.1);
  second->runAction(act::speed(path, 2));
  for (int frame = 0; frame < 2; ++frame) screen.update(0.1);
  // The first has spent 0.3 s: 0.25 on the first move, 0.01 resting and 0.04 on the second.
  EXPECT_EQ(first->x(), 100);
  // 0.04 of 0.25 s is a share of 0.16, so 16 of the 100.
  EXPECT_NEAR(first->y(), 16, 1e-3);
  // The second, at twice the speed, has spent 0.4 s of the same path on its own.
  EXPECT_EQ(second->x(), 100);
  // After 0.25 s of moving and 0.01 s of rest, 0.14 s are left for the second move: 0.14 / 0.25 *
  // 100 = 56.
  EXPECT_NEAR(second->y(), 56, 1e-3);
  EXPECT_EQ(ends, 0);
  // The path lasts 0.51 s. This brings the first node to 0.6 s and the second to 1.0 s, so both
  // pass the call at the end.
  screen.update(0.3);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(first->position(), Vec2(100, 100));
  EXPECT_EQ(second->position(), Vec2(100, 100));
}

// Between the frames that start or end a part, only the parts under way are stepped. They see the shares that stepping
// their holders would give them, each member of a spawn at its own speed, and the frame that ends one carries on.
TEST_F(Actions, ThePartsUnderWayOfASpawnSeeTheSharesTheirHoldersWouldGiveThem) {
  std::vector<float> slow, fast;
  std::vector<int> endedAt;
  int frame = 0;
  Node* node = ui->add();
  node->runAction(
      act::sequence({act::spawn({act::tween(0.3, [&](float share) { slow.push_back(share); }),
                                 act::speed(act::tween(0.4, [&](float share) { fast.push_back(share); }), 2)}),
                     act::call([&] { endedAt.push_back(frame); })}));
  constexpr double kFrame = 0.07;
  // At 0.07 s a frame the slow part ends on the fifth (0.35 >= 0.3) and the fast one, at 0.14 s a
  // frame, on the third (0.42 >= 0.4). The call follows the slower, also on the fifth, and the
  // sixth must add nothing.
  for (frame = 1; frame <= 6; ++frame) screen.update(kFrame);

  const auto shares = [](double duration, double factor, int frames) {
    std::vector<float> expected;
    double spent = 0;
    for (int count = 0; count < frames; ++count) {
      // Time is summed frame by frame, not multiplied out, because the shares are compared exactly
      // and the two ways can differ in the last bit.
      spent += kFrame * factor;
      expected.push_back(spent >= duration - kTimeTolerance ? 1 : static_cast<float>(spent / duration));
    }
    return expected;
  };
  EXPECT_EQ(slow, shares(0.3, 1, 5));
  EXPECT_EQ(fast, shares(0.4, 2, 3));
  EXPECT_EQ(endedAt, std::vector{5});
  EXPECT_FALSE(node->hasActions());
}

// Parts of a spawn under way together, whether they run for the same time from the same moment or differ in either,
// move the node, beside another move, as they would as actions apart.
TEST_F(Actions, PartsSideBySideMoveTheNodeAsTheyWouldApart) {
  const Action move = act::moveTo(0.5, {300, 70});
  const Action turn = act::rotateBy(0.5, 360);
  const Action lateMove = act::sequence({act::delay(0.1), act::moveBy(0.4, {-50, 20})});
  const Action lateTurn = act::sequence({act::delay(0.1), act::rotateTo(0.4, 720)});
  const std::vector<std::vector<Action>> cases = {{move, turn},
                                                  {move, act::rotateBy(0.3, 90)},
                                                  {act::moveTo(0.5, {300, 70}, ease::sineOut), turn},
                                                  {lateMove, lateTurn},
                                                  {lateMove, turn}};
  const Action drift = act::moveBy(0.7, {0, 40});
  for (std::size_t index = 0; index < cases.size(); ++index) {
    Node* together = ui->add();
    Node* apart = ui->add();
    together->runAction(act::spawn(cases[index]));
    together->runAction(drift);
    for (const Action& part : cases[index]) apart->runAction(part);
    // The drift starts last on both nodes. Sums of floats depend on their order, and the positions
    // are compared exactly.
    apart->runAction(drift);
    for (int frame = 0; frame < 50; ++frame) {
      // Uneven frames make the parts start and end at different points within a frame. Fifty of
      // them come to about 1.04 s, past the 0.7 s of the drift.
      screen.update(std::array{1.0 / 60, 0.013, 1.0 / 30}[frame % 3]);
      ASSERT_EQ(together->position(), apart->position()) << index << " " << frame;
      ASSERT_EQ(together->rotation(), apart->rotation()) << index << " " << frame;
    }
    EXPECT_FALSE(together->hasActions());
  }
}

TEST_F(Actions, ANodeRemovedInsideItsOwnActionStopsThereAndOthersGoOn) {
  int lateCalls = 0;
  Node* leaving = ui->add();
  const Handle<Node> handle = leaving;
  leaving->runAction(act::forever(act::rotateBy(0.1, 10)));
  // The removal comes in the middle of this sequence: the call after it, the endless turn and the
  // delayed call must all go with the node.
  leaving->runAction(act::sequence({act::moveBy(0.05, {10, 0}), act::removeSelf(), act::call([&] { ++lateCalls; })}));
  leaving->runAction(act::sequence({act::delay(0.1), act::call([&] { ++lateCalls; })}));
  Node* staying = ui->add();
  staying->runAction(act::moveBy(0.5, {100, 0}));
  pass(0.5);
  EXPECT_FALSE(handle);
  EXPECT_EQ(lateCalls, 0);
  EXPECT_EQ(staying->x(), 100);
  EXPECT_EQ(ui->childCount(), 1);
}

// Also when an action takes them off in the middle of a frame, before their turn, and when they start off the stage.
TEST_F(Actions, ActionsWaitWhileTheirNodeIsOffTheStageAndGoOnWhenItComesBack) {
  Node* parent = ui->add();
  std::unique_ptr<Node> kept;
  // Started before the child's move, so it has its turn first in a frame. On the third frame, at
  // 0.3 s, it takes the parent off before the child has moved.
  ui->runAction(act::sequence({act::delay(0.25), act::call([&] { kept = parent->detach(); })}));
  Node* child = parent->add();
  child->runAction(act::moveBy(1, {100, 0}));
  auto loose = std::make_unique<Node>();
  Node* later = loose.get();
  later->runAction(act::moveBy(1, {100, 0}));
  for (int frame = 0; frame < 4; ++frame) screen.update(0.1);
  ASSERT_TRUE(kept);
  // Two frames of 10 each; the third and fourth passed without the child.
  EXPECT_NEAR(child->x(), 20, 1e-3);
  EXPECT_EQ(later->x(), 0);

  ui->addChild(std::move(kept));
  ui->addChild(std::move(loose));
  screen.update(0.1);
  // One more frame adds 10 to both. Time spent off the stage isn't made up for.
  EXPECT_NEAR(child->x(), 30, 1e-3);
  EXPECT_NEAR(later->x(), 10, 1e-3);
}

TEST_F(Actions, AnActionThatStopsItsOwnNodeEndsThereAndWhatItStartsRunsFromTheNextFrame) {
  std::string order;
  Node* node = ui->add();
  node->runAction(act::sequence({act::call([&] {
                                   order += 'a';
                                   node->stopAllActions();
                                   node->runAction(act::call([&] { order += 'c'; }));
                                   // The stop took away what was there, but the action started
                                   // after it is already held, though it waits for the next frame.
                                   EXPECT_TRUE(node->hasActions());
                                 }),
                                 act::call([&] { order += 'b'; })}));
  node->runAction(act::call([&] { order += 'd'; }));
  screen.update(0.01);
  // Neither the rest of the sequence, 'b', nor the node's other action, 'd', whose turn was still
  // to come in this frame, may run.
  EXPECT_EQ(order, "a");
  screen.update(0.01);
  EXPECT_EQ(order, "ac");
  EXPECT_FALSE(node->hasActions());
}

// Many actions end together and the store closes their gaps, while the others keep their places and tags.
TEST_F(Actions, TagsAndProgressSurviveTheEndOfManyOthers) {
  std::vector<Node*> nodes;
  for (int index = 0; index < 200; ++index) {
    nodes.push_back(ui->add());
    // Every second action ends after 0.1 s and the others last 1 s, so the gaps lie between
    // survivors. Neighbours have different tags, which would show an entry that slipped by one
    // place.
    nodes.back()->runAction(act::moveBy(index % 2 == 0 ? 0.1 : 1, {60, 0}), index % 3);
  }
  pass(0.5);
  for (int index = 0; index < 200; ++index) {
    Node* node = nodes[static_cast<std::size_t>(index)];
    EXPECT_EQ(node->hasAction(index % 3), index % 2 == 1) << index;
    EXPECT_FALSE(node->hasAction(index % 3 + 1)) << index;
    if (index % 2 == 1) node->stopActionByTag(index % 3);
  }
  pass(0.5);
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    // The odd nodes were stopped by their tags halfway, at 30, and the second half second must not
    // move them on.
    EXPECT_NEAR(nodes[index]->x(), index % 2 == 0 ? 60 : 30, 0.5) << index;
  }
  EXPECT_FALSE(std::ranges::any_of(nodes, &Node::hasActions));
}

TEST_F(Actions, AFrameAnimationLooksItsPicturesUpOnceAndLogsAMissingOneThere) {
  const Action animation =
      act::forever(act::animate({{"common/common/marquee_bg.png", "common/common/no_such.png"}, 0.1}));
  // The error is there before a sprite runs the action. Taking it here also means that a second
  // report while playing would fail the fixture's last check.
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no_such.png")));
  auto* sprite = ui->add<Sprite>();
  sprite->runAction(animation);
  std::vector<std::string> shown;
  for (int frame = 0; frame < 5; ++frame) {
    screen.update(0.05);
    shown.push_back(sprite->image());
  }
  // The last share of a round shows the last picture, and the next round starts over.
  const std::string there = "common/common/marquee_bg.png", missing = "common/common/no_such.png";
  // The round lasts 0.2 s, so the shares are 0.25, 0.5, 0.75 and 1. Times two pictures, these give
  // 0, 1, 1 and 2, the last held to 1; the fifth frame is back at 0.25.
  EXPECT_THAT(shown, ElementsAre(there, missing, missing, missing, there));
  EXPECT_EQ(sprite->naturalSize(), screen.resources().frame(there)->size);
}

// Most frames of an animation only see that its picture stays; each shows the very picture that its share picks, also
// on the frames whose share lies a rounding away from the next picture.
TEST_F(Actions, AFrameAnimationShowsOnEveryFrameThePictureItsSharePicks) {
  struct Case {
    std::uint32_t pictures;
    double delay, frame, factor;
  };
  for (const auto& [pictures, delay, frame, factor] : {Case{7, 1.0 / 30, 1.0 / 240, 1}, Case{3, 0.1, 0.01, 1},
                                                       Case{8, 0.1, 1.0 / 60, 0.75}, Case{5, 0.05, 0.007, 2}}) {
    std::vector<std::string> names;
    for (std::uint32_t index = 0; index < pictures; ++index) names.push_back(fmt::format("picture{}", index));
    auto* sprite = ui->add<Sprite>();
    sprite->runAction(act::speed(act::animate({names, delay}), factor));
    const double duration = delay * pictures;
    double spent = 0;
    std::vector<std::string> shown, expected;
    while (spent < duration - kTimeTolerance) {
      screen.update(frame);
      spent += frame * factor;
      // Follows the same steps as a running action: time summed in doubles, a share of 1 within
      // the tolerance of the end, and narrowing to float last. A different order could pick
      // another picture near a boundary.
      const float share = spent >= duration - kTimeTolerance ? 1 : static_cast<float>(spent / duration);
      expected.push_back(
          names[std::min(static_cast<std::uint32_t>(share * static_cast<float>(pictures)), pictures - 1)]);
      shown.push_back(sprite->image());
    }
    EXPECT_EQ(shown, expected) << pictures << " pictures";
    EXPECT_FALSE(sprite->hasActions());
    sprite->removeFromParent();
  }
  // Discards what the made-up picture names logged, which the fixture would otherwise report as a
  // failure.
  takeErrors();
}

// Where a picture starts in time is where the share that the time gives first picks it, to the last bit.
TEST_F(Actions, APictureStartsAtTheFirstTimeWhoseSharePicksIt) {
  for (const auto& [count, duration] : {std::pair{8u, 0.8}, {3u, 0.3}, {7u, 7.0 / 30}, {5u, 0.25}, {12u, 1.7}}) {
    for (std::uint32_t index = 1; index < count; ++index) {
      // The share is narrowed to float, so the boundary isn't simply index * duration / count.
      // With 8 pictures over 0.8 s, times slightly below 0.1 already round to the share 0.125,
      // which picks picture 1.
      const double time = firstTimeOf(index, count, duration);
      const auto picture = [&](double at) { return pictureAt(static_cast<float>(at / duration), count); };
      EXPECT_EQ(picture(time), index) << count << " pictures over " << duration;
      // One representable step earlier must still pick the picture before, which proves that no
      // earlier time would do.
      EXPECT_EQ(picture(std::nextafter(time, 0.0)), index - 1) << count << " pictures over " << duration;
    }
  }
}

// Each animation of a row keeps to its own pictures, also where they follow another's in the plan.
TEST_F(Actions, AnimationsInARowEachShowTheirOwnPictures) {
  auto* sprite = ui->add<Sprite>();
  sprite->runAction(
      act::sequence({act::animate({{"a0", "a1"}, 0.125}), act::animate({{"b0", "b1", "b2", "b3"}, 0.125})}));
  std::vector<std::string> shown;
  for (int frame = 0; frame < 6; ++frame) {
    screen.update(0.125);
    shown.push_back(sprite->image());
  }
  // The second frame ends the first animation and, with no time left over, begins the next at
  // share 0, so b0 shows and not a1. On the fifth frame the share is 0.75 and on the sixth 1, both
  // b3.
  EXPECT_THAT(shown, ElementsAre("a1", "b0", "b1", "b2", "b3", "b3"));
  takeErrors();
}

TEST_F(Actions, TimersCancelThemselvesAndOutliveStoppedActions) {
  int ticks = 0;
  // Declared ahead of the assignment so that the callback can capture it by reference and cancel
  // it on its own third tick.
  Timer timer;
  timer = ui->every(0.5, [&] {
    if (++ticks == 3) timer.cancel();
  });
  ui->stopAllActions();
  pass(1);
  EXPECT_EQ(ticks, 2);
  // Time enough for four more ticks, of which the cancel leaves one.
  pass(2);
  EXPECT_EQ(ticks, 3);
}

// Without the fixture, whose stage would answer in place of the one that has gone.
TEST(ActionsOffStage, ANodeThatOutlivesItsStageAnswersThatItHasNoActionsAndStopsNone) {
  auto node = std::make_unique<Node>();
  {
    Stage stage(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../res");
    // The node isn't on the stage, yet its action is held there from the start; once the stage is
    // gone, the calls below must not reach for it.
    node->runAction(act::delay(5), 7);
    ASSERT_TRUE(node->hasAction(7));
  }
  EXPECT_FALSE(node->hasActions());
  EXPECT_FALSE(node->hasAction(7));
  node->stopActionByTag(7);
  node->stopAllActions();
}

TEST_F(Actions, AnArmatureQueuesMovementsReportsTheirEndAndRestoresItsPose) {
  write("wave.json", R"({"root": {"children": [{"name": "arm", "at": [10, 0]}]}, "movements": [
    {"name": "in", "duration": 1, "tracks": [{"node": "arm", "offset": [[0, [0, 0]], [1, [100, 0]]]}]},
    {"name": "idle", "duration": 1, "loop": true, "tracks": [{"node": "arm", "rotation": [[0, 0], [1, 60]]}]}]})");
  auto* armature = ui->add<Armature>("wave.json");
  const Node* arm = armature->findDescendant("arm");
  std::vector<std::string> completed;
  armature->onComplete([&](const std::string& name) { completed.push_back(name); });
  armature->setSpeed(2);
  armature->play("in");
  armature->queue("idle");

  pass(0.25);
  // At double speed 0.25 s plays half of the movement: an offset of 50 on top of the arm's own 10.
  EXPECT_NEAR(arm->x(), 60, 0.1);
  pass(1);
  EXPECT_EQ(arm->x(), 10);
  // In all, 2.5 s have been played: one of "in" and one and a half rounds of "idle", so the turn
  // is half of 60. Since "idle" has no offset track, the arm is back at its own x of 10.
  EXPECT_NEAR(arm->rotation(), 30, 0.1);
  // "idle" has gone through a full round by now, but a looping movement doesn't report its end.
  EXPECT_THAT(completed, ElementsAre("in"));
}

TEST_F(Actions, AnArmaturePlaysAMovementAgainFromItsStartAndHoldsStillOnceStopped) {
  write("slide.json", R"({"root": {"children": [{"name": "arm", "at": [10, 0]}]}, "movements": [
    {"name": "in", "duration": 1, "tracks": [{"node": "arm", "offset": [[0, [0, 0]], [1, [100, 0]]]}]}]})");
  auto* armature = ui->add<Armature>("slide.json");
  const Node* arm = armature->findDescendant("arm");
  int completions = 0;
  armature->onComplete([&](const std::string&) {
    // Played again from inside its own end, it moves on from the next frame.
    if (++completions == 1) armature->play("in", false);
  });
  armature->play("in", false);

  pass(1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(armature->playing());
  // Starting over puts the arm back at once, before a frame has moved it.
  EXPECT_EQ(arm->x(), 10);
  pass(0.5);
  EXPECT_NEAR(arm->x(), 60, 0.5);
  armature->stop();
  pass(0.25);
  EXPECT_FALSE(armature->playing());
  EXPECT_NEAR(arm->x(), 60, 0.5);
  armature->play("in", false);
  EXPECT_EQ(arm->x(), 10);
  pass(2);
  EXPECT_EQ(arm->x(), 110);
  // The second completion is the last run's; the run cut short by stop() reported nothing, and the
  // callback starts a replay on the first alone.
  EXPECT_EQ(completions, 2);
}

TEST_F(Actions, AnArmatureMovesEachKindOfPropertyBetweenItsKeys) {
  write("pose.json", R"({"root": {"children": [{"name": "arm", "type": "sprite", "at": [10, 0],
    "image": "common/common/marquee_bg.png"}]}, "movements": [{"name": "pose", "duration": 1, "tracks": [{"node": "arm",
    "at": [[0, [0, 0]], [1, [100, 50]]], "scale": [[0, 1], [1, [2, 3]]], "rotation": [[0, 0], [1, 90, "sineIn"]],
    "opacity": [[0, 255], [1, 55]], "visible": [[0, true], [0.75, false]],
    "image": [[0, "common/common/marquee_bg.png"], [0.25, "icon/gift.png"]]}]}]})");
  auto* armature = ui->add<Armature>("pose.json");
  const auto* arm = armature->findDescendant<Sprite>("arm");
  armature->play("pose", false);

  pass(0.5);
  // Keys of "at" replace the arm's own place, where those of "offset" add to it: 50 here, not 60.
  EXPECT_NEAR(arm->x(), 50, 0.1);
  EXPECT_NEAR(arm->y(), 25, 0.1);
  EXPECT_NEAR(arm->scaleX(), 1.5, 0.01);
  // The first scale key is a single number for both axes, so halfway x is between 1 and 2 and y
  // between 1 and 3.
  EXPECT_NEAR(arm->scaleY(), 2, 0.01);
  EXPECT_NEAR(arm->rotation(), 90 * ease::sineIn(0.5), 0.1);
  EXPECT_EQ(arm->opacity(), 155);
  EXPECT_TRUE(arm->visible());
  // Pictures and visibility don't blend but switch at their keys: the gift came at 0.25, and the
  // arm hides at 0.75, which the next 0.3 s pass.
  EXPECT_EQ(arm->image(), "icon/gift.png");
  pass(0.3);
  EXPECT_FALSE(arm->visible());
}

}  // namespace
}  // namespace parlour::test
