#include <gmock/gmock.h>

#include "client/app/Game/fish2d/FishNode.h"
#include "client/app/Game/fish2d/GameFrame.h"
#include "engine/Engine.h"

namespace parlour::fish {
namespace {

constexpr float kReach = 100;
constexpr float kRadius = 10;

// Random crowds, on the field and off it, some hidden and some dead, against a walk of all the books in their order,
// which change between the crowds.
TEST(FishIndex, FindsTheSameFishAsAWalkOfTheBooks) {
  Stage screen(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../res");
  Random& random = screen.random();
  GameFrame table;
  Swimmers swimmers(table.m_fishIndex);
  std::vector<FishNode*> nodes;
  for (int id = 1; id <= 600; ++id) {
    auto record = std::make_shared<FisModel>(FisModel{.id_ = id, .type_ = random.between(0, 15)});
    auto* node = screen.uiNode()->add<FishNode>(record->type_);
    node->swim(swimmers, record, std::make_unique<Action_Bird_Move_Linear>(1.f, Vec2(), Vec2(1, 1)), {});
    record->node_ = node;
    record->live_ = random.between(0, 9) != 0;
    table.m_InViewFishs[id] = record;
    nodes.push_back(node);
  }
  const auto walk = [&](Vec2 point, const auto& hits) -> FisModel* {
    for (const auto& [id, fish] : table.m_InViewFishs) {
      const Vec2 way = fish->node_->getScenePostion() - point;
      if (std::abs(way.x) <= kReach && std::abs(way.y) <= kReach && hits(*fish)) return fish.get();
    }
    return nullptr;
  };
  const auto bullet = [](Vec2 point) {
    return [point](const FisModel& fish) {
      return fish.live_ && !fish.node_->isOutWindow() && fish.node_->touches(point, kRadius);
    };
  };
  const auto somewhere = [&] { return Vec2(random.real(-150, 1500), random.real(-150, 900)); };

  int hits = 0;
  for (int scene = 0; scene < 20; ++scene) {
    // A fish leaves the books and another takes its node, so that their count stays.
    const auto leaving = std::next(table.m_InViewFishs.begin(), random.between(0, 599));
    auto arriving = std::make_shared<FisModel>(*leaving->second);
    arriving->id_ = 1000 + scene;
    table.m_InViewFishs.erase(leaving);
    table.m_InViewFishs[arriving->id_] = arriving;
    table.m_fishIndex.noteBooksChange();
    for (FishNode* node : nodes) {
      node->setPosition(somewhere());
      node->setRotation(random.real(0, 360));
      node->setVisible(random.between(0, 9) != 0);
    }
    table.m_fishIndex.noteChange();
    for (int shot = 0; shot < 200; ++shot) {
      const Vec2 point = somewhere();
      FisModel* found = table.m_fishIndex.firstNear(table.m_InViewFishs, point, kReach, bullet(point));
      ASSERT_EQ(found, walk(point, bullet(point))) << "scene " << scene << " at " << point.x << ", " << point.y;
      hits += found != nullptr;
      // Any fish near enough, whether it can be hit or not, in the order of the books.
      const auto near = [](const FisModel& fish) { return !fish.node_->isOutWindow(); };
      ASSERT_EQ(table.m_fishIndex.firstNear(table.m_InViewFishs, point, kReach, near), walk(point, near));
    }
  }
  // The crowds are thick enough that many shots hit, and thin enough that many miss.
  EXPECT_GT(hits, 400);
  EXPECT_LT(hits, 3600);
}

}  // namespace
}  // namespace parlour::fish
