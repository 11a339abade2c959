#include "engine/render/DrawList.h"

#include <gmock/gmock.h>

namespace parlour::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Batching : public testing::Test {
 protected:
  Batching() { list.begin({400, 200}, 1); }

  void draw(const Frame& frame, const Rect& box) { list.picture({}, frame, box); }
  // Each batch as the picture that it draws, 'a' or 'b', or '|' for a command, and its number of quads.
  std::vector<std::pair<char, int>> batches() const {
    std::vector<std::pair<char, int>> all;
    for (const DrawList::Batch& batch : list.batches()) {
      const char kind = batch.command != DrawList::Command::Draw ? '|' : batch.source.texture == &one ? 'a' : 'b';
      all.emplace_back(kind, static_cast<int>(batch.vertices.size() / 4));
    }
    return all;
  }

  Texture one, two, white;
  const Frame a{&one, {0, 0, 1, 1}, {1, 1}}, b{&two, {0, 0, 1, 1}, {1, 1}}, solid{&white, {0, 0, 1, 1}, {1, 1}};
  DrawList list{solid};
};

// While one batch is open its quads leave the cells unmarked; what comes after it must still be placed as though
// they had marked them.
TEST_F(Batching, AQuadJoinsTheEarliestBatchOfItsKindThatNothingItOverlapsFollows) {
  draw(a, {0, 0, 40, 40});
  draw(a, {100, 0, 40, 40});    // the one open batch
  draw(b, {100, 0, 40, 40});    // over the last, so after it
  draw(a, {110, 10, 20, 20});   // over that, so after it too
  draw(a, {300, 100, 40, 40});  // over nothing: back to the first
  draw(b, {10, 10, 20, 20});    // over the first: to the batch of its kind after it
  list.beginStencilled();       // nothing joins what came before
  draw(a, {0, 0, 40, 40});
  draw(a, {300, 100, 40, 40});  // the one open batch again
  draw(b, {0, 0, 40, 40});
  list.pushClip({0, 0, 200, 200});
  draw(a, {300, 100, 40, 40});  // outside the clip: not drawn
  draw(a, {50, 50, 40, 40});    // another clip: a batch of its own
  list.popClip();
  draw(a, {300, 100, 40, 40});  // over no b since the command

  EXPECT_THAT(batches(), ElementsAre(Pair('a', 3), Pair('b', 2), Pair('a', 1), Pair('|', 0), Pair('a', 3), Pair('b', 1),
                                     Pair('a', 1)));
}

TEST_F(Batching, APictureHasTheCornersAndTheTintOfAQuad) {
  list.picture({.transform = {0, 1, -1, 0, 200, 0}, .color = {255, 128, 0, 128}}, a, {10, 20, 30, 40});
  list.triangle({.transform = {0, 1, -1, 0, 200, 0}, .color = {255, 128, 0, 128}, .additive = true}, b,
                {10, 20, 30, 40}, {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)});
  ASSERT_EQ(list.batches().size(), 2U);
  const auto& picture = list.batches()[0].vertices;
  const auto& triangle = list.batches()[1].vertices;
  ASSERT_EQ(picture.size(), 4U);
  ASSERT_EQ(triangle.size(), 4U);
  // A quarter turn: x goes up, y goes left.
  EXPECT_EQ(picture.data()[0].position, Vec2(180, 10));
  EXPECT_EQ(picture.data()[2].position, Vec2(140, 40));
  EXPECT_EQ(picture.data()[0].uv, Vec2(0, 1));
  EXPECT_EQ(picture.data()[2].uv, Vec2(1, 0));
  EXPECT_EQ(picture.data()[0].color, (Color{128, 64, 0, 128}));
  EXPECT_EQ(triangle.data()[0].color, (Color{128, 64, 0, 0}));
  for (int corner = 0; corner < 3; ++corner) {
    EXPECT_EQ(picture.data()[corner].position, triangle.data()[corner].position);
    EXPECT_EQ(picture.data()[corner].uv, triangle.data()[corner].uv);
  }
}

}  // namespace
}  // namespace parlour::test
