#include "support/Angler.h"

#include "client/app/Game/fish2d/Bullet.h"
#include "client/model/GlobalUserItem.h"
#include "client/net/AllGameManager.h"
#include "client/net/LoginNetManager.h"
#include "client/routes/TableScenes.h"
#include "proto/gameUserCmd.pb.h"
#include "standin/games/Tables.h"
#include "standin/games/fishing/Fishing.h"

namespace parlour::test {
namespace {

// Fish and bullets lie two levels down, in containers inside their layer. Nodes of other types are
// skipped. The pointers still belong to the scene, so they are good only while it keeps the nodes.
template <class T>
std::vector<T*> grandchildrenOf(const Node& layer) {
  std::vector<T*> found;
  for (const Node* container : layer.children()) {
    for (Node* node : container->children()) {
      if (auto* typed = dynamic_cast<T*>(node)) found.push_back(typed);
    }
  }
  return found;
}

}  // namespace

void Angler::calmTheSea() {
  auto& fishing = rig_.standin.area<standin::Fishing>();
  fishing.sendsFish = fishing.seatsRobot = false;
}

void Angler::sitDown(int chair) {
  // Set before the player joins, so that the table already knows the chair when he arrives.
  rig_.standin.area<standin::Tables>().playerChair = chair;
  rig_.player.logIn();
  const int serverId = rig_.standin.area<standin::RoomList>().get(standin::kinds::kFishing, standin::RoomType::Gold).id;
  const RoomEntry room = *LoginNetManager->getRoomByServerID(serverId);
  // The room is joined without the lobby's taps, so the game id has to be set by hand.
  GlobalUserItem->dwGameID = GameKindID::FISH;
  AllGameManager->joinGoldRoom(room.szServerAddr, room.wServerPort, GameSession::logonTo(GameKindID::FISH),
                               share(pb::SubGrUserChairReq_3_10()));
  rig_.player.waitForNode("Button_Add");
  rig_.player.settle();
}

void Angler::putFish(int id, int type, Vec2 point, int item) {
  pb::CMDSSendBirdLinear_200_132 spawn;
  pb::LinearBird& entry = *spawn.add_sendbirdlinear();
  entry.set_id_(id);
  entry.set_type_(type);
  entry.set_item_(item);
  // So slow that the fish practically rests. The end lies 100 to the right at the same height,
  // which gives the path a direction.
  entry.set_speed_(0.01f);
  entry.set_start_x(point.x);
  entry.set_end_x(point.x + 100);
  // Only the height is converted to the server's coordinates; x goes out as it is.
  entry.set_start_y(fish::toNetPoint(point).y);
  entry.set_end_y(entry.start_y());
  rig_.standin.game.push(spawn);
}

void Angler::reportCatch(int chair, int fishId, std::int64_t beans, bool dies) {
  pb::CatchBird_200_105 report;
  report.set_chair_id_(chair);
  report.set_bird_id_(fishId);
  // The message counts in gold, while tests count in beans.
  report.set_catch_gold_(beans * fish::kGoldPerBean);
  report.set_is_die(dies);
  rig_.standin.game.push(report);
}

Node& Angler::layer(std::string_view name) { return *getView(routes::Fish2dGameScene)->child(name); }

fish::Cannon& Angler::cannon(int chair) {
  return *static_cast<fish::CannonLayer&>(layer("cannonLayer")).getCannon(chair);
}

std::vector<fish::FishNode*> Angler::fishes() {
  auto nodes = grandchildrenOf<fish::FishNode>(layer("fishLayer"));
  // Nodes without a model are dropped, and fishWithId() relies on that when it reads the id
  // through the model.
  std::erase_if(nodes, [](const fish::FishNode* node) { return !node->model(); });
  return nodes;
}

fish::FishNode* Angler::fishWithId(int id) {
  for (fish::FishNode* node : fishes()) {
    if (node->model()->id_ == id) return node;
  }
  return nullptr;
}

std::vector<Node*> Angler::bullets() {
  const auto all = grandchildrenOf<fish::Bullet>(layer("bulletLayer"));
  // Copies into a vector of the base type, so that callers need not know the bullet class.
  return {all.begin(), all.end()};
}

}  // namespace parlour::test
