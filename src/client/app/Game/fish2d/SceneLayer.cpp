/*
 * Shows the scene's background and changes it behind a moving wave. sweepIn puts the new picture
 * on the second background, which slides in over the first behind bubbles and a cloud. When the
 * cloud arrives, set_scene moves the picture to the first background and parks the other nodes off
 * the right edge. Both ways record the scene in the shared table at once, before the slide is
 * over.
 */
#include "client/app/Game/fish2d/SceneLayer.h"

#include "client/app/Game/fish2d/Effects.h"
#include "engine/Engine.h"

namespace parlour::fish {
namespace {

constexpr float kCloudStart = kRevolutionWidth + 266;
constexpr float kParked = kRevolutionWidth + 300;

// After a second, slides the node from one x to another.
void sweep(Node& node, float from, float to, double seconds, std::function<void()> done = {}) {
  // The slides carry tag 0, so a new one replaces a slide still under way, along with its final
  // call.
  node.stopActionByTag(0);
  node.setX(from);
  node.setVisible(true);
  node.runAction(act::sequence({act::delay(1), act::moveTo(seconds, {to, node.y()}), act::call(std::move(done))}), 0);
}

}  // namespace

SceneLayer::SceneLayer(GameFrame& table)
    : table_(table),
      spr_background_(add<Sprite>("bg1.jpg")),
      spr_background2_(add<Sprite>("bg1.jpg")),
      spr_c_lizi_(add<Particles>("Fish2dGameScene/flash/scene/huantu_paopao.plist")),
      spr_cloud_(add<Sprite>("Cloud0.png")) {
  // With the anchor in the corner, x is the left edge, so the sweep ends at 0.
  spr_background_->setAnchor({0, 0});
  spr_background2_->setAnchor({0, 0});
  spr_background2_->setVisible(false);
  for (Node* wave : std::initializer_list<Node*>{spr_c_lizi_, spr_cloud_}) {
    wave->setPosition({kRevolutionWidth, kRevolutionHeight / 2});
    wave->setVisible(false);
  }
  spr_c_lizi_->stop();
  spr_cloud_->setScale(static_cast<float>(divideOr(kRevolutionHeight, spr_cloud_->height())));
  loopAnimation(*spr_cloud_, findAnimation("Cloud"));
}

// Also stores the scene in the table. Pictures count from 1: scene 2 is bg3.jpg, and scene 7 falls
// back to bg1.jpg.
std::string SceneLayer::choose(int scene) {
  table_.m_curSceneId = inRange(scene, 0, kSceneCount - 1) ? scene : 0;
  return fmt::format("bg{}.jpg", table_.m_curSceneId + 1);
}

void SceneLayer::set_scene(int scene) {
  spr_background_->setImage(choose(scene));
  for (Node* wave : std::initializer_list<Node*>{spr_c_lizi_, spr_cloud_, spr_background2_}) {
    wave->stopActionByTag(0);
    wave->setX(kParked);
    wave->setVisible(false);
  }
  spr_c_lizi_->stop();
}

void SceneLayer::sweepIn(int scene) {
  spr_background2_->setImage(choose(scene));
  spr_c_lizi_->restart();
  sweep(*spr_c_lizi_, kCloudStart - 50, -306, 8);
  // With the delay the cloud takes 9 seconds and the background 7.5, so the new picture already
  // covers the field when set_scene swaps it.
  sweep(*spr_cloud_, kCloudStart, -256, 8, [this] { set_scene(table_.m_curSceneId); });
  sweep(*spr_background2_, kCloudStart - 140, 0, 6.5);
}

}  // namespace parlour::fish
