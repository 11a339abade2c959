#pragma once

#include "client/app/Game/fish2d/FishNode.h"
#include "client/app/Game/fish2d/FishPathManager.h"
#include "client/app/Game/fish2d/GameFrame.h"
#include "client/app/Game/fish2d/ObjectPool.h"

namespace parlour::fish {

// Where the fish swim. It turns the server's records into nodes with shadows and effects, keeps the table's books of
// them, and plays their deaths.
class FishLayer : public Node {
 public:
  // `onForgotten` learns the id of each fish that is taken off the books.
  FishLayer(GameFrame& table, const FishPathManager& paths, std::function<void(int id)> onForgotten);

  // Without a move, the fish follows its path. One that already has this id leaves quietly.
  void sendFish(const FisModel& record, std::unique_ptr<Action_Bird_Move> move = nullptr);
  // Removes the fish's nodes and takes it off the books. A quiet death shows nothing.
  void fishDead(FishRecord fish, bool quiet);

  // These hold for the fish that are there now, not for later ones.
  void setDingFish(bool frozen);
  void fish_speed_up(bool fleeing);

  // The factor by which the server's positions and sizes are taken. The table uses 1; a rate not above 0 counts as 1.
  void setWorldScaleRate(float rate) { m_WorldScaleRate = rate > 0 ? rate : 1; }
  float getWorldScaleRate() const { return m_WorldScaleRate; }
  // The layer lies at the origin whatever the seat, at the table's rate of 1.
  void setWorldOriginPos(int /*chair*/) { setPosition({0, 0}); }

 private:
  ObjectPool<FishNode>& poolOf(const FisModel& fish);
  FishNode* createFish(const FisModel& fish, Node& container, int zOrder);
  void createBody(FisModel& fish, bool onPath);
  void createEffect(FisModel& fish, bool onPath);
  std::unique_ptr<Action_Bird_Move> pathMoveOf(const FisModel& fish);
  std::shared_ptr<const FishPath> placedPath(const FishPath& path, Vec2 offset);
  void showDeath(const FisModel& fish);
  void destoryFish(const FisModel& fish);

  GameFrame& table_;
  const FishPathManager& paths_;
  // Before the nodes, which leave it as they go.
  Swimmers swimmers_;
  std::function<void(int)> onForgotten_;
  float m_WorldScaleRate = 1;
  Node* batch_node1_ = add();
  Node* batch_node2_ = add();
  // By art type, and whether it is a ring.
  std::map<std::pair<int, bool>, ObjectPool<FishNode>> m_fishPool;
  // The paths as placed on the table, by path, offset and mirroring, while fish swim them: a crowd swims a few paths,
  // and one copy of each keeps the fish's nodes close together and their points in the caches.
  std::map<std::tuple<const FishPath*, std::uint32_t, std::uint32_t, bool>, std::weak_ptr<const FishPath>> placedPaths_;
  std::size_t placedPathsKept_ = 0;
};

}  // namespace parlour::fish
