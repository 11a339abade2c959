/*
 * Checks how a view fits frames of different shapes and how it binds the children of its layout.
 * The first test resizes the stage and runs the fitting over nodes that it tags itself. The second
 * registers small views under routes of its own and opens them through UIManager, the failing ones
 * included. The last checks the scale factors alone.
 */
#include "client/app/help/WidgetUtils.h"
#include "client/packages/mvc/mvc.h"
#include "support/Journey.h"

namespace parlour::test {
namespace {

struct Showcase : ViewBase {
  Showcase() : ViewBase("kit/Showcase.layout") {}
};

using Adaptation = Journey;

Node* addTagged(Node* parent, int tag, float x) {
  Node* node = parent->add();
  node->setTag(tag);
  node->setX(x);
  node->setSize({100, 100});
  return node;
}

TEST_F(Adaptation, ScreensSpreadOutAndKeepTheirShapes) {
  const struct {
    Size frame;
    float width, left, right;
  } cases[] = {{{1024, 768}, 1334, 30, 1300}, {{2000, 1000}, 1500, 30, 1300}, {{2340, 1080}, 1625, 80, 1250}};
  launch();
  for (const auto& [frame, width, left, right] : cases) {
    stage().setFrameSize(frame);
    Showcase view;
    Node* pinned = addTagged(view.layout(), 9999, 30);
    // The walk goes on below a node tagged 9990 but not below one tagged 1: on the widest frame
    // nested moves from 1300 to 1250, while unreached stays at 30.
    Node* nested = addTagged(addTagged(view.layout(), 9990, 0), 9999, 1300);
    Node* unreached = addTagged(addTagged(view.layout(), 1, 0), 9999, 30);
    view.initdoshipei(view.layout());

    // At 2340x1080 the screen is 750 * 2340 / 1080 = 1625 wide, so bg grows by 1625 / 1334 on both
    // axes, while nested stays 100 wide.
    const Transform background = view.find("bg")->worldTransform();
    EXPECT_NEAR(background.a, width / 1334, 1e-3);
    EXPECT_NEAR(background.d, background.a, 1e-3);
    EXPECT_NEAR(nested->worldBounds().width, 100, 0.01);
    EXPECT_EQ(pinned->x(), left);
    EXPECT_EQ(nested->x(), right);
    EXPECT_EQ(unreached->x(), 30);
  }
}

struct Bound : ViewBase {
  Bound() : ViewBase("kit/Showcase.layout") {
    // The fields get their defaults before this body runs, so a pointer bound here isn't reset
    // afterwards.
    createResoueceBinding({{"bg", {.varname = &background}}, {"signIn/Button_sign", {.onTouch = [this] { ++taps; }}}});
  }
  Node* background = nullptr;
  int taps = 0;
};

struct Unbound : View {
  Unbound() { createResoueceBinding({{"bg", {}}}); }
};

struct Missing : ViewBase {
  Missing() : ViewBase("kit/Nowhere.layout") {}
};

TEST_F(Adaptation, ViewsTakeTheirChildrenByNameAndSayWhichLayoutFailed) {
  constexpr Route<> kBound{"test.Bound"}, kUnbound{"test.Unbound"}, kMissing{"test.Missing"};
  launch();
  UIManager->substitute(ViewType::of<Bound>(kBound));
  UIManager->substitute(ViewType::of<Unbound>(kUnbound));
  UIManager->substitute(ViewType::of<Missing>(kMissing));
  const auto bound = UIManager->openUI(kBound.path);
  player.tap("Button_sign");
  const auto& view = dynamic_cast<const Bound&>(*bound);
  EXPECT_EQ(view.background, view.find("bg"));
  EXPECT_EQ(view.taps, 1);

  expectError("not load resource node");
  expectError(R"(missing resource "kit/Nowhere.layout")");
  expectError(R"(load resouce node from file "kit/Nowhere.layout" failed)");
  EXPECT_FALSE(UIManager->openUI(kUnbound.path));
  EXPECT_FALSE(UIManager->openUI(kMissing.path));
}

TEST(ScreenFactors, LeaveAMarginOnlyBeyondTwoToOne) {
  const auto phone = WidgetUtils::factors({2340, 1080});
  EXPECT_NEAR(phone.offxscale, 2220.0 / 1334 / 1.44, 1e-4);
  EXPECT_NEAR(phone.cover(), 2340.0 / 1334 / 1.44, 1e-4);
  EXPECT_EQ(WidgetUtils::factors({2000, 1000}).lhWidth, 0);
  const auto tablet = WidgetUtils::factors({1024, 768});
  EXPECT_EQ(tablet.offxscale, 1);
  // One unit takes 768 / 750 = 1.024 pixels down and 1024 / 1334 = 0.7676 across; their ratio is
  // 1.334.
  EXPECT_NEAR(tablet.offyscale, 1.334, 1e-3);
}

}  // namespace
}  // namespace parlour::test
