/*
 * Turns the short names of the fishing table's art and sounds into resource paths and puts the
 * results on stage. `loadFishingResources` loads the sheets and animations that the finders then
 * look up by name. The finders give null for a missing animation, and `loopAnimation` accepts that
 * null.
 */
#include "client/app/Game/fish2d/Effects.h"

#include "client/app/help/AudioUtils.h"
#include "engine/Engine.h"

namespace parlour::fish {
namespace {

constexpr std::string_view mGameResPre = "Fish2dGameScene";
constexpr int kLastWithoutDyingFrames = 27;

}  // namespace

void loadFishingResources() {
  for (const char* sheet : {"fish1", "fish2", "scene", "sprite/sprite", "waterAni/waterAni", "flash/jinbi/jinbi"}) {
    stage().resources().loadSheet(fmt::format("game/{}/{}.plist", mGameResPre, sheet));
  }
  for (const char* family : {"bird", "coin", "other"}) {
    stage().resources().loadAnimations(fmt::format("game/{}/animation/{}_animations.plist", mGameResPre, family));
  }
}

// An animation without frames counts as missing, so a caller may take `frames.front()` of whatever
// is not null.
const FrameAnimation* findAnimation(std::string_view name) {
  const FrameAnimation* animation = stage().resources().findAnimation(name);
  return animation && !animation->frames.empty() ? animation : nullptr;
}

const FrameAnimation* findFishAnimation(int artType) { return findAnimation(fmt::format("bird{}_move", artType)); }

// Up to type 27 a dying fish keeps its swimming animation: 27 looks for "bird27_move", 28 for
// "bird28_dead".
const FrameAnimation* findFishDeadAnimation(int artType) {
  if (artType <= kLastWithoutDyingFrames) return findFishAnimation(artType);
  return findAnimation(fmt::format("bird{}_dead", artType));
}

const FrameAnimation* findFishEffect(int type) { return findAnimation(fmt::format("BirdEffect{}", type)); }

// The node must be a `Sprite`, or the cast throws; with a null animation it is not even looked at.
void loopAnimation(Node& sprite, const FrameAnimation* animation, double speed) {
  if (!animation) return;
  dynamic_cast<Sprite&>(sprite).setImage(animation->frames.front());
  sprite.runAction(stage().resources().looping(*animation, speed));
}

// A name is matched with the file's name without folder and extension, so "a/b/frost.json" answers
// to "frost". The first match wins.
std::unique_ptr<Armature> createArmature(std::string_view name) {
  for (const Json& file : stage().resources().document("game/Fish2dGameScene/effect.plist").items()) {
    if (std::filesystem::path(file.text()).stem() == name) return std::make_unique<Armature>(file.text());
  }
  return std::make_unique<Armature>(std::string(name));  // logs that it is missing, and shows nothing
}

void particle_play(Node& parent, Vec2 position, std::string_view file, double extraLife, float scale) {
  auto* particles = parent.add<Particles>(fmt::format("{}/flash/{}", mGameResPre, file));
  particles->setPosition(position);
  particles->setScale(scale);
  particles->runAction(act::sequence({act::delay(particles->life() + extraLife), act::removeSelf()}));
}

void playSound(std::string_view file) { AudioUtils->playEffect(fmt::format("{}/sound/{}", mGameResPre, file)); }

void playMusic(std::string_view file) { AudioUtils->playMusic(fmt::format("{}/sound/{}", mGameResPre, file)); }

}  // namespace parlour::fish
